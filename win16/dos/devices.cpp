#include "win16/dos/devices.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "win16/dos/dos_errors.h"
#include "win16/dos/dos_path.h"
#include "win16/dos/dos_state.h"
#include "win16/gdi/gdi_system.h"
#include "win16/local_time.h"
#include "win16/machine.h"

namespace win16 {

namespace {

struct KnownDevice {
    std::string_view name;
    DosDevice device;
    std::string_view port;
};

constexpr std::array kDevices{
    KnownDevice{"NUL", DosDevice::Null, ""},         KnownDevice{"CON", DosDevice::Console, ""},
    KnownDevice{"PRN", DosDevice::Printer, "LPT1"},  KnownDevice{"LPT1", DosDevice::Printer, "LPT1"},
    KnownDevice{"LPT2", DosDevice::Printer, "LPT2"}, KnownDevice{"LPT3", DosDevice::Printer, "LPT3"},
    KnownDevice{"AUX", DosDevice::Serial, "COM1"},   KnownDevice{"COM1", DosDevice::Serial, "COM1"},
    KnownDevice{"COM2", DosDevice::Serial, "COM2"},  KnownDevice{"COM3", DosDevice::Serial, "COM3"},
    KnownDevice{"COM4", DosDevice::Serial, "COM4"},  KnownDevice{"CLOCK$", DosDevice::Clock, ""},
};

// The port's bytes go to a file of their own in the printer's folder; a port only read from has
// nothing to give.
WORD OpenPrinterPort(DosState& state, const DeviceName& device, BYTE access, std::shared_ptr<OpenFileEntry>& entry) {
    if ((access & 7) == OpenMode::kRead) {
        entry = DeviceEntry(HandleKind::Discard, -1, access);
        return DosError::kNone;
    }
    try {
        std::filesystem::path file = state.machine.gdi().printer().PortFile(device.port);
        UniqueFd output(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (!output) return DosError::kGeneralFailure;
        entry = DeviceEntry(HandleKind::Printer, output.get(), access);
        entry->port = std::move(output);
        return DosError::kNone;
    } catch (const std::exception&) {
        return DosError::kGeneralFailure;  // no folder for the printer's output
    }
}

}  // namespace

std::optional<DeviceName> DeviceOf(std::string_view component) {
    std::string_view base = component.substr(0, component.find('.'));
    if (base.ends_with(':')) base.remove_suffix(1);
    std::string upper(base);
    std::transform(upper.begin(), upper.end(), upper.begin(), ToUpperAscii);
    for (const KnownDevice& known : kDevices)
        if (known.name == upper) return DeviceName{known.device, std::string(known.port)};
    return std::nullopt;
}

WORD OpenDevice(DosState& state, const DeviceName& device, BYTE access, std::shared_ptr<OpenFileEntry>& entry) {
    switch (device.device) {
    case DosDevice::Null: entry = DeviceEntry(HandleKind::Discard, -1, access); return DosError::kNone;
    case DosDevice::Console: entry = state.files.Console(access); return DosError::kNone;
    case DosDevice::Printer: return OpenPrinterPort(state, device, access, entry);
    case DosDevice::Clock: entry = DeviceEntry(HandleKind::Clock, -1, access); return DosError::kNone;
    default: return DosError::kGeneralFailure;
    }
}

WORD ReadClock(DosState& state, std::span<BYTE> buffer) {
    using namespace std::chrono;
    LocalDateTime now = ToLocal(state.machine.time().Now());
    auto day = sys_days(year{now.year} / now.month / now.day) - sys_days(year{1980} / January / 1);
    auto days = static_cast<WORD>(std::max<int64_t>(day.count(), 0));
    const std::array<BYTE, 6> record{LOBYTE(days),
                                     HIBYTE(days),
                                     static_cast<BYTE>(now.minute),
                                     static_cast<BYTE>(now.hour),
                                     static_cast<BYTE>(now.hundredths),
                                     static_cast<BYTE>(now.second)};
    size_t count = std::min(buffer.size(), record.size());
    std::copy_n(record.begin(), count, buffer.begin());
    return static_cast<WORD>(count);
}

}  // namespace win16
