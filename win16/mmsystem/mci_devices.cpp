#include "win16/mmsystem/mci_devices.h"

#include <algorithm>

#include "win16/machine.h"
#include "win16/sound/sound_system.h"

namespace win16 {

namespace {

bool SameName(std::string_view first, std::string_view second) {
    return std::equal(first.begin(), first.end(), second.begin(), second.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Frames [from, to) of the wave, as a sound of their own.
std::shared_ptr<const WaveSound> Piece(const WaveSound& wave, size_t from, size_t to) {
    WaveSound piece = wave;
    size_t frameBytes = wave.channels * (wave.bitsPerSample / 8u);
    piece.data.assign(wave.data.begin() + static_cast<std::ptrdiff_t>(from * frameBytes),
                      wave.data.begin() + static_cast<std::ptrdiff_t>(to * frameBytes));
    return std::make_shared<const WaveSound>(std::move(piece));
}

}  // namespace

DWORD MciDevice::ToUnits(size_t frames) const {
    if (!sound) return 0;
    const WaveSound& wave = *sound->wave;
    switch (timeFormat) {
    case MciTimeFormat::Bytes: return static_cast<DWORD>(frames * wave.channels * (wave.bitsPerSample / 8u));
    case MciTimeFormat::Samples: return static_cast<DWORD>(frames);
    default: return static_cast<DWORD>(static_cast<uint64_t>(frames) * 1000 / wave.samplesPerSecond);
    }
}

size_t MciDevice::FromUnits(DWORD units) const {
    if (!sound) return 0;
    const WaveSound& wave = *sound->wave;
    switch (timeFormat) {
    case MciTimeFormat::Bytes: return units / (wave.channels * (wave.bitsPerSample / 8u));
    case MciTimeFormat::Samples: return units;
    default: return static_cast<size_t>(static_cast<uint64_t>(units) * wave.samplesPerSecond / 1000);
    }
}

MciDevice* MciDevices::Find(std::string_view name) {
    for (auto& device : devices_)
        if (SameName(device->name, name)) return device.get();
    return nullptr;
}

MciDevice& MciDevices::Open(std::string name, std::optional<LoadedWave> sound, bool closesWhenDone) {
    auto device = std::make_unique<MciDevice>();
    device->id = nextId_++;
    device->name = std::move(name);
    device->sound = std::move(sound);
    device->closesWhenDone = closesWhenDone;
    devices_.push_back(std::move(device));
    return *devices_.back();
}

void MciDevices::Close(MciDevice& device) {
    Stop(device);
    std::erase_if(devices_, [&device](const auto& open) { return open.get() == &device; });
}

void MciDevices::CloseAll() {
    while (!devices_.empty()) Close(*devices_.back());
}

size_t MciDevices::PlayedFrames(const MciDevice& device) const {
    auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(machine_.time().Now() - device.startedAt);
    auto frames =
        static_cast<uint64_t>(std::max<int64_t>(elapsed.count(), 0)) * device.sound->wave->samplesPerSecond / 1000000;
    return std::min<size_t>(device.playFrom + frames, device.playTo);
}

void MciDevices::Play(MciDevice& device, size_t from, size_t to, bool wait) {
    Sound& speaker = machine_.sound();
    Stop(device);
    device.paused = false;
    device.position = from;
    if (from >= to) return;
    device.playFrom = from;
    device.playTo = to;
    device.playing = Piece(*device.sound->wave, from, to);
    device.startedAt = machine_.time().Now();
    speaker.PlayWave(device.playing, device.sound->path, false);
    if (wait) speaker.Wait(device.startedAt + device.playing->Length());
    Settle();
}

void MciDevices::Stop(MciDevice& device) {
    if (device.playing == nullptr) return;
    device.position = PlayedFrames(device);
    if (machine_.sound().PlayingWave() == device.playing.get()) machine_.sound().StopWaves();
    device.playing = nullptr;
}

void MciDevices::Pause(MciDevice& device) {
    bool wasPlaying = device.playing != nullptr;
    Stop(device);
    device.paused = wasPlaying;
}

void MciDevices::Settle() {
    std::vector<MciDevice*> done;
    for (auto& device : devices_) {
        if (device->playing == nullptr) continue;
        size_t at = PlayedFrames(*device);
        if (at < device->playTo && machine_.sound().PlayingWave() == device->playing.get()) continue;
        device->position = at;
        device->playing = nullptr;
        if (device->closesWhenDone) done.push_back(device.get());
    }
    for (MciDevice* device : done) Close(*device);
}

std::string MciDevices::Mode(const MciDevice& device) const {
    if (device.playing != nullptr) return "playing";
    return device.paused ? "paused" : "stopped";
}

}  // namespace win16
