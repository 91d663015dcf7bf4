// The sounded notes rendered as the speaker would play them: square waves and waveform sounds,
// mixed, into an 8-bit mono PCM WAV file.
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "win16/sound/sound_system.h"
#include "win16/sound/square_wave.h"

namespace win16 {

namespace {

int LevelOf(const SoundedNote& note, size_t sample) {
    if (note.wave == nullptr) return SquareWaveLevel(note.frequency, sample);
    size_t pass = note.wave->SpeakerSamples();
    return note.wave->LevelAt(pass == 0 ? sample : sample % pass);  // a loop plays from its start again
}

std::vector<BYTE> Render(const std::vector<SoundedNote>& notes) {
    if (notes.empty()) return {};
    auto first =
        std::min_element(notes.begin(), notes.end(), [](auto& a, auto& b) { return a.start < b.start; })->start;
    auto last = first;
    for (const SoundedNote& note : notes) last = std::max(last, note.start + note.length);
    auto SampleAt = [first](std::chrono::system_clock::time_point moment) {
        auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(moment - first).count();
        return static_cast<size_t>(elapsed * kSpeakerSampleRate / 1000000);
    };
    std::vector<int> mixed(SampleAt(last), 0);
    for (const SoundedNote& note : notes) {
        size_t begin = SampleAt(note.start);
        size_t end = std::min(SampleAt(note.start + note.length), mixed.size());
        for (size_t sample = begin; sample < end; ++sample) mixed[sample] += LevelOf(note, sample - begin);
    }
    std::vector<BYTE> samples(mixed.size());
    std::transform(mixed.begin(), mixed.end(), samples.begin(), SpeakerSample);
    return samples;
}

void PutLittleEndian(std::string& out, DWORD value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string WavHeader(DWORD dataBytes) {
    std::string header = "RIFF";
    PutLittleEndian(header, 36 + dataBytes, 4);
    header += "WAVEfmt ";
    PutLittleEndian(header, 16, 4);                  // format chunk size
    PutLittleEndian(header, 1, 2);                   // PCM
    PutLittleEndian(header, 1, 2);                   // mono
    PutLittleEndian(header, kSpeakerSampleRate, 4);  // samples per second
    PutLittleEndian(header, kSpeakerSampleRate, 4);  // bytes per second
    PutLittleEndian(header, 1, 2);                   // block alignment
    PutLittleEndian(header, 8, 2);                   // bits per sample
    header += "data";
    PutLittleEndian(header, dataBytes, 4);
    return header;
}

}  // namespace

void Sound::WriteWav(const std::filesystem::path& path) const {
    std::vector<BYTE> samples = Render(sounded_);
    std::ofstream file(path, std::ios::binary);
    std::string header = WavHeader(static_cast<DWORD>(samples.size()));
    file.write(header.data(), static_cast<std::streamsize>(header.size()));
    file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size()));
    if (!file) throw std::runtime_error("cannot write the sound file " + path.string());
}

}  // namespace win16
