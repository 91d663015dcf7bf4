// The machine's notes and waveform sounds, told as they start, mixed into a stream of speaker
// samples as an audio device asks for them. Machine time maps onto the stream from the first
// note's start; a note that comes after the stream has passed its start moves later, and every
// note after it with it, so that a tune keeps its rhythm. What SOUND cuts off stops at once.
#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "win16/sound/sound_system.h"
#include "win16/types.h"

namespace desktop {

class NoteMixer {
public:
    void Add(const win16::SoundedNote& note);
    // The waves, or the notes, stop sounding from now on.
    void Cut(bool waves);
    // The next samples of the stream.
    void Render(std::span<win16::BYTE> samples);

private:
    struct Scheduled {
        win16::DWORD frequency;
        std::shared_ptr<const win16::WaveSound> wave;
        size_t begin;  // samples of the stream
        size_t end;    // none for a wave that loops until cut
        size_t pass;   // a wave's samples from its start to its end
    };
    size_t SampleAt(std::chrono::system_clock::time_point moment) const;

    std::optional<std::chrono::system_clock::time_point> origin_;
    size_t rendered_ = 0;
    size_t delay_ = 0;
    std::vector<Scheduled> notes_;
};

}  // namespace desktop
