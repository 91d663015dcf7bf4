// What the drive, folder and file lists read of the machine's MS-DOS, asked through int 21h as a
// program would ask it: the drives, their labels and current folders, and the entries of a
// folder that match a pattern. The program's own search (Dir$) is left where it was.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vbhost/basic/dos_calls.h"
#include "win16/types.h"

namespace win16 {
class Machine;
}

namespace vbhost {

struct DosEntry {
    std::string name;  // as MS-DOS gives it: upper case, 8.3
    win16::BYTE attributes = 0;
};

enum class DriveKind { Floppy, Fixed, Remote };

struct DosDrive {
    char letter;  // upper case
    DriveKind kind;
};

class DosListing {
public:
    explicit DosListing(win16::Machine& machine);

    char CurrentDrive();
    // The machine's floppy drives and the drives MS-DOS has, from A: on.
    std::vector<DosDrive> Drives();
    // The drive's volume label ("" for none); none when the drive cannot be read.
    std::optional<std::string> Label(char drive);
    // "C:\LEDGER"; none when the drive cannot be read.
    std::optional<std::string> CurrentFolder(char drive);
    // The entries a pattern ("C:\LEDGER\*.*") finds with the attributes asked for (as function 4Eh
    // takes them); none when its folder is not there.
    std::optional<std::vector<DosEntry>> Entries(std::string_view pattern, win16::WORD attributes);

private:
    win16::Machine& machine_;
    basic::DosCalls dos_;
};

// MS-DOS's attribute bits.
constexpr win16::BYTE kReadOnlyAttribute = 0x01;
constexpr win16::BYTE kHiddenAttribute = 0x02;
constexpr win16::BYTE kSystemAttribute = 0x04;
constexpr win16::BYTE kVolumeAttribute = 0x08;
constexpr win16::BYTE kFolderAttribute = 0x10;
constexpr win16::BYTE kArchiveAttribute = 0x20;

}  // namespace vbhost
