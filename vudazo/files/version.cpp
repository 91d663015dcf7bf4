#include "vudazo/files/dos_call.h"
#include "vudazo/files/files.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

using win16::CpuRegisters;

// Only the low byte of a variable that receives a byte is written; its high byte keeps its value.

INT16 DOSVER(SEGPTR major, SEGPTR minor) {
    CpuRegisters registers = DosRequest(0x3000);
    RunDos(registers);
    win16::FarWriteByte(major, registers.al());
    win16::FarWriteByte(minor, registers.ah());
    // BL: the high 8 bits of the 24-bit user serial number.
    return registers.bl();
}

INT16 DOSVERTRUE(SEGPTR version, SEGPTR revision, SEGPTR flags) {
    constexpr BYTE kNotSupported = 0xFF;
    CpuRegisters registers = DosRequest(0x3306);
    RunDos(registers);
    BYTE majorVersion = registers.bl();
    BYTE minorVersion = registers.bh();
    BYTE revisionByte = registers.dl();
    BYTE flagsByte = registers.dh();
    INT16 result = 0;
    if (registers.al() == kNotSupported) {
        CpuRegisters plain = DosRequest(0x3000);
        RunDos(plain);
        majorVersion = plain.al();
        minorVersion = plain.ah();
        revisionByte = 0;
        flagsByte = 0;
        result = -1;
    }
    win16::FarWriteByte(revision, revisionByte);
    win16::FarWriteByte(flags, flagsByte);
    win16::FarWriteWord(version, static_cast<WORD>(majorVersion * 100 + minorVersion));
    return result;
}

}  // namespace vudazo
