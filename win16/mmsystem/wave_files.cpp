#include "win16/mmsystem/wave_files.h"

#include <algorithm>

#include "win16/dos/dos.h"
#include "win16/kernel/caller_stack.h"
#include "win16/kernel/open_file.h"
#include "win16/kernel/profiles.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

std::optional<std::string> FindWaveFile(std::string_view name) {
    if (name.empty() || name.size() >= kOfstructMaxPath) return std::nullopt;
    StackLocal text(kOfstructMaxPath);
    StackLocal record(kOfstructSize);
    auto bytes = FarBytes(text.address(), static_cast<DWORD>(name.size() + 1));
    std::copy(name.begin(), name.end(), bytes.begin());
    bytes[name.size()] = 0;
    if (OpenFile(text.address(), record.address(), OF_EXIST | OF_READ | OF_SHARE_DENY_NONE) == HFILE_ERROR)
        return std::nullopt;
    auto path = FarBytes(FarAdvance(record.address(), Ofstruct::szPathName), kOfstructMaxPath);
    return std::string(path.begin(), std::find(path.begin(), path.end(), BYTE{0}));
}

std::optional<LoadedWave> ReadWaveFile(const std::string& path) {
    std::string contents;
    if (Machine::Current().dos().ReadWholeFile(path, contents) != 0) return std::nullopt;
    std::optional<WaveSound> wave = ReadWave({reinterpret_cast<const BYTE*>(contents.data()), contents.size()});
    if (!wave) return std::nullopt;
    return LoadedWave{std::make_shared<const WaveSound>(std::move(*wave)), path};
}

std::optional<LoadedWave> LoadWaveFile(std::string_view name) {
    std::optional<std::string> path = FindWaveFile(name);
    return path ? ReadWaveFile(*path) : std::nullopt;
}

std::optional<std::string> SystemSoundFile(std::string_view sound) {
    std::optional<std::string> value = WinIniValue("sounds", sound);
    if (!value) return std::nullopt;
    std::string file = value->substr(0, value->find(','));
    file.erase(file.find_last_not_of(" \t") + 1);
    if (file.empty()) return std::nullopt;
    return file;
}

}  // namespace win16
