#include "win16/sound/wave_sound.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "win16/sound/square_wave.h"

namespace win16 {

namespace {

constexpr WORD kPcm = 1;

DWORD Little(std::span<const BYTE> bytes, size_t at, size_t count) {
    DWORD value = 0;
    for (size_t i = 0; i < count; ++i) value |= static_cast<DWORD>(bytes[at + i]) << (8 * i);
    return value;
}

bool Tag(std::span<const BYTE> bytes, size_t at, std::string_view tag) {
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag.data(), 4) == 0;
}

}  // namespace

std::chrono::microseconds WaveSound::Length() const {
    if (samplesPerSecond == 0) return {};
    return std::chrono::microseconds(static_cast<int64_t>(Frames()) * 1000000 / samplesPerSecond);
}

size_t WaveSound::SpeakerSamples() const {
    if (samplesPerSecond == 0) return 0;
    return static_cast<size_t>(static_cast<uint64_t>(Frames()) * kSpeakerSampleRate / samplesPerSecond);
}

int WaveSound::LevelAt(size_t sample) const {
    size_t frame = static_cast<size_t>(static_cast<uint64_t>(sample) * samplesPerSecond / kSpeakerSampleRate);
    if (frame >= Frames()) return 0;
    size_t bytes = bitsPerSample / 8u;
    int sum = 0;
    for (size_t channel = 0; channel < channels; ++channel) {
        size_t at = (frame * channels + channel) * bytes;
        // 8-bit samples are unsigned about 128, 16-bit ones signed; both as levels about 0.
        sum += bytes == 1 ? data[at] - 128 : static_cast<int16_t>(data[at] | (data[at + 1] << 8)) / 256;
    }
    return sum / channels;
}

std::optional<WaveSound> ReadWave(std::span<const BYTE> file) {
    if (!Tag(file, 0, "RIFF") || !Tag(file, 8, "WAVE")) return std::nullopt;
    WaveSound wave;
    bool formatSeen = false;
    for (size_t at = 12; at + 8 <= file.size();) {
        size_t size = Little(file, at + 4, 4);
        size_t body = at + 8;
        size_t available = std::min(size, file.size() - body);
        if (Tag(file, at, "fmt ")) {
            if (available < 16 || Little(file, body, 2) != kPcm) return std::nullopt;
            wave.channels = static_cast<WORD>(Little(file, body + 2, 2));
            wave.samplesPerSecond = Little(file, body + 4, 4);
            wave.bitsPerSample = static_cast<WORD>(Little(file, body + 14, 2));
            bool usable = (wave.channels == 1 || wave.channels == 2) &&
                          (wave.bitsPerSample == 8 || wave.bitsPerSample == 16) && wave.samplesPerSecond > 0;
            if (!usable) return std::nullopt;
            formatSeen = true;
        } else if (Tag(file, at, "data")) {
            if (!formatSeen) return std::nullopt;
            wave.data.assign(file.begin() + static_cast<std::ptrdiff_t>(body),
                             file.begin() + static_cast<std::ptrdiff_t>(body + available));
            return wave;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
        if (at < body) break;           // a size that wraps
    }
    return std::nullopt;
}

}  // namespace win16
