#include "desktop/note_mixer.h"

#include <algorithm>
#include <limits>

#include "win16/sound/square_wave.h"

namespace desktop {

size_t NoteMixer::SampleAt(std::chrono::system_clock::time_point moment) const {
    auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(moment - *origin_).count();
    return elapsed <= 0 ? 0 : static_cast<size_t>(elapsed * win16::kSpeakerSampleRate / 1000000);
}

void NoteMixer::Add(const win16::SoundedNote& note) {
    if (!origin_) origin_ = note.start;
    size_t begin = SampleAt(note.start) + delay_;
    if (begin < rendered_) {
        delay_ += rendered_ - begin;
        begin = rendered_;
    }
    size_t end = note.loops ? std::numeric_limits<size_t>::max() : SampleAt(note.start + note.length) + delay_;
    size_t pass = note.wave ? note.wave->SpeakerSamples() : 0;
    if (end > begin) notes_.push_back({note.frequency, note.wave, begin, end, pass});
}

void NoteMixer::Cut(bool waves) {
    for (Scheduled& note : notes_)
        if ((note.wave != nullptr) == waves) note.end = std::min(note.end, rendered_);
    std::erase_if(notes_, [this](const Scheduled& note) { return note.end <= rendered_; });
}

void NoteMixer::Render(std::span<win16::BYTE> samples) {
    for (size_t i = 0; i < samples.size(); ++i) {
        size_t at = rendered_ + i;
        int level = 0;
        for (const Scheduled& note : notes_) {
            if (at < note.begin || at >= note.end) continue;
            size_t sample = at - note.begin;
            level += note.wave ? note.wave->LevelAt(note.pass == 0 ? sample : sample % note.pass)
                               : win16::SquareWaveLevel(note.frequency, sample);
        }
        samples[i] = win16::SpeakerSample(level);
    }
    rendered_ += samples.size();
    std::erase_if(notes_, [this](const Scheduled& note) { return note.end <= rendered_; });
}

}  // namespace desktop
