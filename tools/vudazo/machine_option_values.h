// The values of the options that set up the machine. Each throws UsageError for a value it cannot
// take.
#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "win16/machine.h"

namespace cli {

// C=PATH[,label=TEXT][,remote][,capacity=BYTES]
void AddDrive(win16::DosConfiguration& dos, const std::string& value);
// MAJOR.MINOR, the minor as a decimal fraction: 6.22, 3.3 (= 3.30), 5.0.
void SetDosVersion(win16::DosConfiguration& dos, const std::string& value);
void SetCommandTail(win16::DosConfiguration& dos, const std::string& value);
// 0xHHHH or decimal.
win16::WORD ParseEquipment(const std::string& value);
// A=TYPE or B=TYPE, TYPE one of 360K, 720K, 1.2M, 1.44M, none.
void SetFloppy(win16::BiosConfiguration& bios, const std::string& value);
// YYYY-MM-DDTHH:MM:SS in the local time zone.
std::chrono::system_clock::time_point ParseLocalMoment(const std::string& value);

// MAJOR.MINOR as for DOS: 3.1 (= 3.10), 3.0, 3.11.
void SetWindowsVersion(win16::WindowsConfiguration& windows, const std::string& value);
// real, standard or enhanced: the mode bits of GetWinFlags; the processor bits stay.
void SetWindowsMode(win16::WindowsConfiguration& windows, const std::string& value);
// A text of at most `longest` characters (the room the library's buffer leaves it).
std::string ParseLimitedText(const std::string& value, size_t longest, const std::string& option);
// A decimal number of bytes that fits 32 bits.
win16::DWORD ParseByteCount(const std::string& value, const std::string& option);
// Lock key names, comma separated, any of CapsLock, NumLock, ScrollLock and Insert (any case);
// empty for none.
std::vector<win16::BYTE> ParseLockKeys(const std::string& value);
// A decimal count from 0 on.
int ParseCount(const std::string& value, const std::string& option);
// N=DEVICE: COM N (1 to 4) is the host's serial device or pseudo-terminal DEVICE.
void SetSerialPort(win16::CommConfiguration& comm, const std::string& value);
// The Windows directory must lie on one of the machine's drives (it may be missing there: the
// first profile written makes it).
void CheckWindowsDirectory(const win16::MachineConfiguration& configuration);

}  // namespace cli
