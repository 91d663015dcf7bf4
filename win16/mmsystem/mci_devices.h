// MCI's open devices: waveform audio over .WAV files, each known by its alias (or the file as it
// was named), with its time format and position, playing through the machine's speaker. A
// device's state is brought up to the clock whenever it is asked about.
#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/mmsystem/wave_files.h"
#include "win16/types.h"

namespace win16 {

class Machine;

enum class MciTimeFormat { Milliseconds, Bytes, Samples };

struct MciDevice {
    WORD id = 0;
    std::string name;
    std::optional<LoadedWave> sound;  // none for the device opened without a file
    MciTimeFormat timeFormat = MciTimeFormat::Milliseconds;
    size_t position = 0;  // frames
    bool paused = false;
    bool closesWhenDone = false;  // opened by the command that plays it
    // While it plays: the frames it plays, the piece handed to the speaker, and when.
    size_t playFrom = 0;
    size_t playTo = 0;
    std::shared_ptr<const WaveSound> playing;
    std::chrono::system_clock::time_point startedAt;

    size_t Frames() const { return sound ? sound->wave->Frames() : 0; }
    DWORD ToUnits(size_t frames) const;
    size_t FromUnits(DWORD units) const;
};

class MciDevices {
public:
    explicit MciDevices(Machine& machine) : machine_(machine) {}

    // By name, in any case; null when none is open.
    MciDevice* Find(std::string_view name);
    MciDevice& Open(std::string name, std::optional<LoadedWave> sound, bool closesWhenDone);
    void Close(MciDevice& device);
    void CloseAll();
    const std::vector<std::unique_ptr<MciDevice>>& devices() const { return devices_; }

    // Plays frames [from, to), after the speaker has played to the end when `wait` says so.
    void Play(MciDevice& device, size_t from, size_t to, bool wait);
    void Stop(MciDevice& device);
    void Pause(MciDevice& device);
    // What has happened by now: a device that has played to its end stops there (and one
    // opened to play closes); one whose sound another cut off stops where it was.
    void Settle();
    std::string Mode(const MciDevice& device) const;

private:
    size_t PlayedFrames(const MciDevice& device) const;

    Machine& machine_;
    std::vector<std::unique_ptr<MciDevice>> devices_;
    WORD nextId_ = 1;
};

}  // namespace win16
