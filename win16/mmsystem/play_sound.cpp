#include "win16/mmsystem/play_sound.h"

#include <string>

#include "win16/kernel/lstr.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/mmsystem/wave_files.h"
#include "win16/sound/sound_system.h"
#include "win16/user/system_facts.h"

namespace win16 {

namespace {

// A wave file's image in memory: "RIFF", its size, and that many bytes more.
std::optional<LoadedWave> WaveInMemory(SEGPTR image) {
    DWORD size = FarReadDword(FarAdvance(image, 4));
    auto bytes = FarBytes(image, size + 8);
    std::optional<WaveSound> wave = ReadWave(bytes);
    if (!wave) return std::nullopt;
    return LoadedWave{std::make_shared<const WaveSound>(std::move(*wave)), ""};
}

std::optional<LoadedWave> NamedWave(std::string_view name) {
    if (std::optional<std::string> file = SystemSoundFile(name)) return LoadWaveFile(*file);
    return LoadWaveFile(name);
}

void Play(const LoadedWave& sound, UINT flags) {
    Sound& speaker = Machine::Current().sound();
    bool async = (flags & SND_ASYNC) != 0;
    speaker.PlayWave(sound.wave, sound.path, async && (flags & SND_LOOP) != 0);
    if (!async) speaker.Wait(Machine::Current().time().Now() + sound.wave->Length());
}

}  // namespace

BOOL sndPlaySound(SEGPTR sound, UINT flags) {
    Sound& speaker = Machine::Current().sound();
    if (sound == 0) {
        speaker.StopWaves();
        return 1;
    }
    if ((flags & SND_NOSTOP) && speaker.WaveEnds()) return 0;
    std::optional<LoadedWave> wave;
    if (flags & SND_MEMORY) {
        wave = WaveInMemory(sound);
    } else {
        auto name = TerminatedText(sound);
        wave = NamedWave(std::string(name.begin(), name.end()));
    }
    if (wave) {
        Play(*wave, flags);
        return 1;
    }
    if ((flags & SND_NODEFAULT) == 0)
        if (std::optional<LoadedWave> fallback = NamedWave("SystemDefault")) Play(*fallback, flags & ~SND_LOOP);
    return 0;
}

UINT waveOutGetNumDevs() { return 1; }
UINT waveInGetNumDevs() { return 0; }
UINT midiOutGetNumDevs() { return 0; }
UINT midiInGetNumDevs() { return 0; }
UINT auxGetNumDevs() { return 0; }
UINT joyGetNumDevs() { return 0; }
WORD mmsystemGetVersion() { return 0x0101; }
DWORD timeGetTime() { return GetTickCount(); }

}  // namespace win16
