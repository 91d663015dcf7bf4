// MS-DOS's character devices: NUL, CON, PRN and LPT1 to LPT3, AUX and COM1 to COM4, CLOCK$. Each
// is found by its name in every folder, with or without an extension (NUL.TXT, SUB\NUL) or a
// colon (PRN:), so that no host file of that name is ever made or read.
#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "win16/types.h"

namespace win16 {

struct DosState;
struct OpenFileEntry;

enum class DosDevice {
    Null,     // reads nothing, takes every write
    Console,  // the program's standard input and output
    Printer,  // the printer's port: the bytes go to a file beside its pages
    Serial,   // no serial port is there: an open fails as a device unavailable
    Clock,    // reads the date and time as six bytes
};

struct DeviceName {
    DosDevice device;
    std::string port;  // LPT1 for PRN
};

// The device that the last component of a path names, if any.
std::optional<DeviceName> DeviceOf(std::string_view component);

// Opens the device for `access` (the low bits of function 3Dh's mode): 0 and the entry, or a
// DOS error.
WORD OpenDevice(DosState& state, const DeviceName& device, BYTE access, std::shared_ptr<OpenFileEntry>& entry);

// What a read of CLOCK$ gives: days since 1980 (a word), minutes, hours, hundredths, seconds.
WORD ReadClock(DosState& state, std::span<BYTE> buffer);

}  // namespace win16
