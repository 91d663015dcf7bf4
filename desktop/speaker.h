// The machine's speaker on the desktop's audio device: every note, beep and waveform sound that
// SOUND starts is played as the WAV file has it. The device is held only while something sounds, so
// that a quiet machine costs nothing; without an audio device the speaker says so once and
// stays quiet.
#pragma once
#include <chrono>
#include <iosfwd>
#include <memory>
#include <optional>

namespace win16 {
class Sound;
}

namespace desktop {

class Speaker {
public:
    Speaker(win16::Sound& sound, std::ostream& err);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // The machine moment from which the device can be let go; none while it is not held.
    std::optional<std::chrono::system_clock::time_point> QuietFrom() const;
    void LetGoWhenQuiet(std::chrono::system_clock::time_point now);

private:
    struct Device;
    // Shared with SOUND's listener, which outlives the speaker.
    std::shared_ptr<Device> device_;
};

}  // namespace desktop
