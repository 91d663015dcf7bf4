// Waveform sounds as MMSYSTEM finds them: a .WAV file on the drives, looked for as OpenFile looks
// (a bare name in the current, the Windows and the system directory), or a system sound that
// WIN.INI's [sounds] section names.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "win16/sound/wave_sound.h"

namespace win16 {

struct LoadedWave {
    std::shared_ptr<const WaveSound> wave;
    std::string path;  // the file's full DOS name
};

// The full DOS name of the file, found as OpenFile finds it; nothing when there is none.
std::optional<std::string> FindWaveFile(std::string_view name);
// Nothing when the file cannot be read or is no PCM wave file.
std::optional<LoadedWave> ReadWaveFile(const std::string& path);
std::optional<LoadedWave> LoadWaveFile(std::string_view name);
// The file a system sound ("SystemAsterisk") is, its description after a comma left out;
// nothing when WIN.INI names no such sound.
std::optional<std::string> SystemSoundFile(std::string_view sound);

}  // namespace win16
