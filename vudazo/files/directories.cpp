#include "vudazo/files/dos_call.h"
#include "vudazo/files/files.h"

namespace vudazo {

namespace {

INT16 DirectoryFunction(WORD ax, SEGPTR name) {
    win16::CpuRegisters registers = DosRequest(ax, name);
    return RunDos(registers);
}

}  // namespace

INT16 SUBDIRMK(SEGPTR name) { return DirectoryFunction(0x3900, name); }
INT16 SUBDIRRM(SEGPTR name) { return DirectoryFunction(0x3A00, name); }
// Changes the current directory of the named or default drive; the default drive stays.
INT16 SUBDIRCH(SEGPTR name) { return DirectoryFunction(0x3B00, name); }

}  // namespace vudazo
