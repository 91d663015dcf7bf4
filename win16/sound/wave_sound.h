// A waveform sound as a .WAV file holds it (RIFF, WAVE, PCM of 8 or 16 bits, mono or stereo, at
// any rate), and what it adds to the speaker's mix at each of the speaker's samples.
#pragma once
#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "win16/types.h"

namespace win16 {

struct WaveSound {
    WORD channels = 1;
    DWORD samplesPerSecond = 0;
    WORD bitsPerSample = 8;
    std::vector<BYTE> data;  // the samples, interleaved, little-endian

    size_t Frames() const { return data.size() / (channels * (bitsPerSample / 8u)); }
    std::chrono::microseconds Length() const;
    // How many of the speaker's samples it lasts.
    size_t SpeakerSamples() const;
    // The level (as SquareWaveLevel gives one) at the speaker's `sample`-th sample from the
    // start: the nearest frame, its channels averaged.
    int LevelAt(size_t sample) const;
};

// Nothing for bytes that are no PCM wave file.
std::optional<WaveSound> ReadWave(std::span<const BYTE> file);

}  // namespace win16
