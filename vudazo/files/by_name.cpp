#include "vudazo/files/dos_call.h"
#include "vudazo/files/files.h"
#include "win16/kernel/open_file.h"

namespace vudazo {

namespace {

// Read-only, hidden, system and archive files; not directories nor the volume label.
constexpr WORD kAnyFile = 0x27;

bool FileMatches(SEGPTR name) {
    DirectorySearch search;
    return search.First(name, kAnyFile);
}

}  // namespace

LONG FSIZEN(SEGPTR name) {
    WORD handle = 0;
    // The error code comes back in the place of the size, as a small positive number.
    if (INT16 error = OpenByName(name, win16::OF_READ | win16::OF_SHARE_EXCLUSIVE, handle); error != 0) return error;
    DWORD size = 0;
    DosSeek(handle, kFromEnd, 0, size);
    DosClose(handle);
    return static_cast<LONG>(size);
}

INT16 FEXISTS(SEGPTR name) { return FileMatches(name) ? kTrue : kFalse; }

INT16 FILEDNE(SEGPTR name) { return FileMatches(name) ? kFalse : kTrue; }

INT16 FDELETE(SEGPTR name) { return DosDelete(name); }

INT16 FRENAME(SEGPTR oldName, SEGPTR newName) {
    win16::CpuRegisters registers = DosRequest(0x5600, oldName);
    registers.es = win16::SELECTOROF(newName);
    registers.di = win16::OFFSETOF(newName);
    return RunDos(registers);
}

}  // namespace vudazo
