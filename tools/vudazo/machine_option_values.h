// The values of the options that set up the machine. Each throws UsageError for a value it cannot
// take.
#pragma once
#include <chrono>
#include <string>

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

}  // namespace cli
