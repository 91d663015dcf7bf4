#include "desktop/speaker.h"

#include <SDL2/SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "desktop/note_mixer.h"
#include "win16/sound/sound_system.h"
#include "win16/sound/square_wave.h"

namespace desktop {

namespace {

// What the device may still have to play when the last note has been mixed.
constexpr std::chrono::milliseconds kDeviceLatency{250};
constexpr Uint16 kSamplesPerCallback = 512;

void MixInto(void* mixer, Uint8* stream, int bytes) {
    static_cast<NoteMixer*>(mixer)->Render({stream, static_cast<size_t>(bytes)});
}

// What the sound libraries print on standard error while they look for a device (eight lines of
// ALSA's on a machine without one) is noise to a person: it goes nowhere while they look.
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nothing >= 0) dup2(nothing, STDERR_FILENO);
        if (nothing >= 0) close(nothing);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

}  // namespace

struct Speaker::Device {
    SDL_AudioDeviceID id = 0;
    NoteMixer mixer;  // the audio thread's while the device is held
    std::chrono::system_clock::time_point soundsUntil;

    bool Open() {
        QuietStandardError quiet;
        SDL_AudioSpec wanted{};
        wanted.freq = static_cast<int>(win16::kSpeakerSampleRate);
        wanted.format = AUDIO_U8;
        wanted.channels = 1;
        wanted.samples = kSamplesPerCallback;
        wanted.callback = &MixInto;
        wanted.userdata = &mixer;
        id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        return id != 0;
    }
    void Close() {
        if (id == 0) return;
        SDL_CloseAudioDevice(id);
        id = 0;
        mixer = NoteMixer();
    }
    void Play(const win16::SoundedNote& note) {
        if (id == 0 && !Open()) return;
        SDL_LockAudioDevice(id);
        mixer.Add(note);
        SDL_UnlockAudioDevice(id);
        SDL_PauseAudioDevice(id, 0);
        // A wave that loops holds the device until it is cut off.
        soundsUntil =
            note.loops ? std::chrono::system_clock::time_point::max() : std::max(soundsUntil, note.start + note.length);
    }
    void Cut(std::chrono::system_clock::time_point from, bool waves) {
        if (id == 0) return;
        SDL_LockAudioDevice(id);
        mixer.Cut(waves);
        SDL_UnlockAudioDevice(id);
        if (soundsUntil > from) soundsUntil = from;
    }
};

Speaker::Speaker(win16::Sound& sound, std::ostream& err) {
    // A first opening finds out whether there is a device at all.
    auto device = std::make_shared<Device>();
    bool initialised = false;
    {
        QuietStandardError quiet;
        initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!initialised || !device->Open()) {
        err << "vudazo: no sound: there is no audio device to play it on (--mute does not look for one)\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device->Close();
    device_ = device;
    sound.AddListener([held = std::weak_ptr<Device>(device_)](const win16::SoundedNote& note) {
        if (auto device = held.lock()) device->Play(note);
    });
    sound.AddCutListener([held = std::weak_ptr<Device>(device_)](auto from, bool waves) {
        if (auto device = held.lock()) device->Cut(from, waves);
    });
}

Speaker::~Speaker() {
    if (!device_) return;
    device_->Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<std::chrono::system_clock::time_point> Speaker::QuietFrom() const {
    if (!device_ || device_->id == 0) return std::nullopt;
    if (device_->soundsUntil == std::chrono::system_clock::time_point::max()) return device_->soundsUntil;
    return device_->soundsUntil + kDeviceLatency;
}

void Speaker::LetGoWhenQuiet(std::chrono::system_clock::time_point now) {
    std::optional<std::chrono::system_clock::time_point> quiet = QuietFrom();
    if (quiet && now >= *quiet) device_->Close();
}

}  // namespace desktop
