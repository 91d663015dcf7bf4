// KERNEL's profile functions: WIN.INI in the Windows directory, and private profile files
// anywhere on the drives (a name without a folder lies in the Windows directory). Every call
// reads the file afresh, and every write replaces it whole on the drive before it returns.
// Texts are far pointers to zero-terminated characters; a null section, key or value selects
// the forms that list or delete.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "win16/types.h"

namespace win16 {

// Copies the value (or, for a null key, every key of the section, each ending in a zero, the
// list in a second one), or else the default, into the buffer, cut to size - 1 characters and
// its zero (a list cut short ends in two). Returns the characters copied without the last
// zero: size - 1 (size - 2 for a list) when they were cut.
INT16 GetProfileString(SEGPTR section, SEGPTR key, SEGPTR defaultText, SEGPTR buffer, INT16 size);
INT16 GetPrivateProfileString(SEGPTR section, SEGPTR key, SEGPTR defaultText, SEGPTR buffer, INT16 size,
                              SEGPTR fileName);
// The value's leading number (blanks, a sign, digits; 0 when it has no digit), or the default
// when there is no such key.
UINT GetProfileInt(SEGPTR section, SEGPTR key, INT16 defaultValue);
UINT GetPrivateProfileInt(SEGPTR section, SEGPTR key, INT16 defaultValue, SEGPTR fileName);
// Sets the key; a null value deletes it, a null key the whole section, and a null section
// changes nothing (what flushes Windows' cache). 0 when the file could not be written.
BOOL WriteProfileString(SEGPTR section, SEGPTR key, SEGPTR value);
BOOL WritePrivateProfileString(SEGPTR section, SEGPTR key, SEGPTR value, SEGPTR fileName);
// Every write is on the drive already.
void WriteOutProfiles();

// For Windows' own use: a value of WIN.INI, as GetProfileString finds it and WriteProfileString
// writes it (false when the file could not be written).
std::optional<std::string> WinIniValue(std::string_view section, std::string_view key);
bool WriteWinIniValue(std::string_view section, std::string_view key, std::string_view value);

}  // namespace win16
