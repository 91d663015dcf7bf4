#include "win16/sound/sound_system.h"

#include <algorithm>

#include "win16/machine.h"

namespace win16 {

namespace {

// A clock tick of the PC's timer: 65536 periods of its 1.193182 MHz input.
std::chrono::microseconds TicksToTime(INT16 ticks) {
    return std::chrono::microseconds(int64_t{ticks} * 65536 * 1000000 / 1193182);
}

}  // namespace

Sound::Sound(Machine& machine) : machine_(machine), refusalsLeft_(machine.configuration().sound.refusedOpenAttempts) {}
Sound::~Sound() = default;

INT16 Sound::Open() {
    ++openAttempts_;
    if (refusalsLeft_ > 0) {
        --refusalsLeft_;
        return S_SERDVNA;
    }
    if (!open_) {
        open_ = true;
        voices_.assign(static_cast<size_t>(machine_.configuration().sound.voices), Voice{});
    }
    return static_cast<INT16>(voices_.size());
}

void Sound::Close() {
    if (!open_) return;
    Stop();
    open_ = false;
    voices_.clear();
}

bool Sound::IsVoice(INT16 voice) const { return open_ && voice >= 1 && static_cast<size_t>(voice) <= voices_.size(); }

Sound::Voice* Sound::Find(INT16 voice) { return IsVoice(voice) ? &voices_[static_cast<size_t>(voice - 1)] : nullptr; }

bool Sound::MusicActive() const {
    auto now = machine_.time().Now();
    return started_ &&
           std::any_of(voices_.begin(), voices_.end(), [now](const Voice& v) { return v.playsUntil > now; });
}

INT16 Sound::SetVoiceQueueSize(INT16 voice, INT16 bytes) {
    Voice* found = Find(voice);
    if (found == nullptr) return S_SERDVNA;
    // Asking again for the size the queue has changes nothing, so it is allowed while notes
    // sound: a program can start note after note, each joining the ones still playing.
    if (bytes == found->queueBytes) return 0;
    if (MusicActive()) return S_SERMACT;
    if (bytes < 0) return S_SEROFM;
    // A new queue of that size replaces the old one and what it held.
    found->queueBytes = bytes;
    found->queue.clear();
    return 0;
}

INT16 Sound::SetVoiceSound(INT16 voice, DWORD frequency, INT16 duration) {
    Voice* found = Find(voice);
    if (found == nullptr) return S_SERDVNA;
    if (duration < 0) return S_SERDDR;
    if (started_) {
        Play(voice, {frequency, duration});
        return 0;
    }
    if ((found->queue.size() + 1) * kVoiceQueueEntryBytes > static_cast<size_t>(found->queueBytes)) return S_SERQFUL;
    found->queue.push_back({frequency, duration});
    return 0;
}

void Sound::Play(INT16 voice, const QueuedNote& note) {
    Voice& playing = voices_[static_cast<size_t>(voice - 1)];
    auto start = std::max(machine_.time().Now(), playing.playsUntil);
    auto length = TicksToTime(note.duration);
    playing.playsUntil = start + length;
    Sounded({voice, note.frequency, note.duration, start, length});
}

void Sound::Sounded(const SoundedNote& note) {
    sounded_.push_back(note);
    for (const NoteListener& listener : listeners_) listener(note);
}

void Sound::Beep() {
    if (!machine_.configuration().sound.beepsSound) return;
    constexpr DWORD kBeepHertz = 880;
    constexpr INT16 kBeepTicks = 2;
    Sounded({1, kBeepHertz << 16, kBeepTicks, machine_.time().Now(), TicksToTime(kBeepTicks), true});
}

INT16 Sound::Start() {
    if (!open_) return S_SERDVNA;
    started_ = true;
    for (size_t i = 0; i < voices_.size(); ++i) {
        for (const QueuedNote& note : voices_[i].queue) Play(static_cast<INT16>(i + 1), note);
        voices_[i].queue.clear();
    }
    return 0;
}

void Sound::Cut(std::chrono::system_clock::time_point now, bool waves) {
    auto cut = [waves](const SoundedNote& note) { return (note.wave != nullptr) == waves; };
    // A note queued for now has not sounded; a wave is started at once, and has.
    std::erase_if(sounded_,
                  [&](const SoundedNote& note) { return cut(note) && (waves ? note.start > now : note.start >= now); });
    for (SoundedNote& note : sounded_) {
        if (!cut(note)) continue;
        auto played = std::chrono::duration_cast<std::chrono::microseconds>(now - note.start);
        note.length = note.loops ? played : std::min(note.length, played);
        note.loops = false;
    }
    for (const CutListener& listener : cutListeners_) listener(now, waves);
}

void Sound::PlayWave(std::shared_ptr<const WaveSound> wave, std::string name, bool loops) {
    auto now = machine_.time().Now();
    StopWaves();
    auto length = wave->Length();
    Sounded({1, 0, 0, now, length, false, std::move(wave), std::move(name), loops});
}

void Sound::StopWaves() {
    auto now = machine_.time().Now();
    if (WaveEnds() && *WaveEnds() > now) Cut(now, true);
}

const WaveSound* Sound::PlayingWave() const {
    auto now = machine_.time().Now();
    for (const SoundedNote& note : sounded_)
        if (note.wave != nullptr && (note.loops || note.start + note.length > now)) return note.wave.get();
    return nullptr;
}

std::optional<std::chrono::system_clock::time_point> Sound::WaveEnds() const {
    auto now = machine_.time().Now();
    for (const SoundedNote& note : sounded_) {
        if (note.wave == nullptr) continue;
        if (note.loops) return std::chrono::system_clock::time_point::max();
        if (note.start + note.length > now) return note.start + note.length;
    }
    return std::nullopt;
}

void Sound::Wait(std::chrono::system_clock::time_point moment) {
    if (waitUntil_ && moment > machine_.time().Now()) waitUntil_(moment);
}

INT16 Sound::Stop() {
    if (!open_) return S_SERDVNA;
    auto now = machine_.time().Now();
    Cut(now, false);
    for (Voice& voice : voices_) {
        voice.queue.clear();
        voice.playsUntil = std::min(voice.playsUntil, now);
    }
    started_ = false;
    return 0;
}

size_t Sound::QueuedNotes(INT16 voice) const {
    return IsVoice(voice) ? voices_[static_cast<size_t>(voice - 1)].queue.size() : 0;
}

INT16 OpenSound() { return Machine::Current().sound().Open(); }
void CloseSound() { Machine::Current().sound().Close(); }
INT16 SetVoiceQueueSize(INT16 voice, INT16 bytes) { return Machine::Current().sound().SetVoiceQueueSize(voice, bytes); }
INT16 SetVoiceSound(INT16 voice, DWORD frequency, INT16 duration) {
    return Machine::Current().sound().SetVoiceSound(voice, frequency, duration);
}
INT16 StartSound() { return Machine::Current().sound().Start(); }
INT16 StopSound() { return Machine::Current().sound().Stop(); }

}  // namespace win16
