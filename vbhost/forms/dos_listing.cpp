#include "vbhost/forms/dos_listing.h"

#include <algorithm>

#include "win16/bios/bios.h"
#include "win16/cpu_registers.h"
#include "win16/dos/dos_errors.h"
#include "win16/machine.h"

namespace vbhost {

namespace {

using win16::WORD;

constexpr WORD kFolderBuffer = 0x100;  // 64 bytes for function 47h
constexpr WORD kDta = 0x200;           // the find functions' record
constexpr WORD kDtaAttribute = 0x15;
constexpr WORD kDtaName = 0x1E;
constexpr WORD kRemoteBit = 0x1000;

win16::CpuRegisters Function(WORD ax) {
    win16::CpuRegisters registers;
    registers.ax = ax;
    return registers;
}

}  // namespace

DosListing::DosListing(win16::Machine& machine) : machine_(machine), dos_(machine.selectors()) {}

char DosListing::CurrentDrive() {
    win16::CpuRegisters registers = Function(0x1900);
    dos_.TryRun(registers);
    return static_cast<char>('A' + registers.al());
}

std::vector<DosDrive> DosListing::Drives() {
    std::vector<DosDrive> drives;
    const auto& floppies = machine_.configuration().bios.floppies;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        win16::CpuRegisters registers = Function(0x4409);
        registers.bx = static_cast<WORD>(letter - 'A' + 1);
        const bool known = dos_.TryRun(registers);
        const size_t floppy = static_cast<size_t>(letter - 'A');
        if (floppy < floppies.size() && floppies[floppy] != win16::FloppyDrive::None)
            drives.push_back({letter, DriveKind::Floppy});
        else if (known)
            drives.push_back({letter, (registers.dx & kRemoteBit) != 0 ? DriveKind::Remote : DriveKind::Fixed});
    }
    return drives;
}

std::optional<std::string> DosListing::Label(char drive) {
    std::optional<std::vector<DosEntry>> entries = Entries(std::string(1, drive) + ":\\*.*", kVolumeAttribute);
    if (!entries) return std::nullopt;
    for (const DosEntry& entry : *entries)
        if ((entry.attributes & kVolumeAttribute) != 0) {
            std::string label = entry.name;
            std::erase(label, '.');
            return label;
        }
    return std::string();
}

std::optional<std::string> DosListing::CurrentFolder(char drive) {
    win16::CpuRegisters registers = Function(0x4700);
    registers.dx = static_cast<WORD>(drive - 'A' + 1);
    registers.ds = win16::SELECTOROF(dos_.Buffer());
    registers.si = kFolderBuffer;
    if (!dos_.TryRun(registers)) return std::nullopt;
    return std::string(1, drive) + ":\\" + dos_.TextAt(kFolderBuffer);
}

// The program's transfer area is put back afterwards, so that its own Dir$ goes on.
std::optional<std::vector<DosEntry>> DosListing::Entries(std::string_view pattern, WORD attributes) {
    win16::CpuRegisters asked = Function(0x2F00);
    dos_.TryRun(asked);
    win16::CpuRegisters ours = Function(0x1A00);
    ours.ds = win16::SELECTOROF(dos_.Buffer());
    ours.dx = kDta;
    dos_.TryRun(ours);
    std::vector<DosEntry> entries;
    win16::CpuRegisters find = dos_.WithName(0x4E00, pattern);
    find.cx = attributes;
    bool found = dos_.TryRun(find);
    // No match is an empty list; a folder that is not there, none.
    const bool missing =
        !found && find.ax != win16::DosError::kNoMoreFiles && find.ax != win16::DosError::kFileNotFound;
    for (; found; found = [&] {
             win16::CpuRegisters next = Function(0x4F00);
             return dos_.TryRun(next);
         }()) {
        const auto attribute = static_cast<win16::BYTE>(dos_.BufferBytes(kDta + kDtaAttribute, 1)[0]);
        entries.push_back({dos_.TextAt(kDta + kDtaName), attribute});
    }
    win16::CpuRegisters back = Function(0x1A00);
    back.ds = asked.es;
    back.dx = asked.bx;
    dos_.TryRun(back);
    if (missing) return std::nullopt;
    return entries;
}

}  // namespace vbhost
