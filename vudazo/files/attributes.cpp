#include "vudazo/files/dos_call.h"
#include "vudazo/files/files.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

using win16::CpuRegisters;

namespace {

INT16 GetAttributes(SEGPTR name, WORD& attributes) {
    CpuRegisters registers = DosRequest(0x4300, name);
    INT16 error = RunDos(registers);
    if (error == 0) attributes = registers.cx;
    return error;
}

}  // namespace

INT16 FATTRGET(SEGPTR name, SEGPTR attributes) {
    WORD value = 0;
    INT16 error = GetAttributes(name, value);
    if (error == 0) win16::FarWriteWord(attributes, value);
    return error;
}

INT16 FATTRSET(SEGPTR name, LONG attributes) {
    constexpr INT16 kFirstRefused = 0x1C;
    constexpr INT16 kVolumeLabelAlone = 0x08;
    auto wanted = static_cast<INT16>(attributes);
    // Negative values go on to DOS, which refuses those it does not accept.
    if (wanted >= kFirstRefused || wanted == kVolumeLabelAlone) return -1;
    CpuRegisters set = DosRequest(0x4301, name);
    set.cx = static_cast<WORD>(wanted);
    if (INT16 error = RunDos(set); error != 0) return error;
    WORD readBack = 0;
    if (INT16 error = GetAttributes(name, readBack); error != 0) return error;
    return readBack == static_cast<WORD>(wanted) ? INT16{0} : INT16{-2};
}

}  // namespace vudazo
