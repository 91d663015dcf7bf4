#include "win16/kernel/file_handles.h"

#include "win16/cpu_registers.h"
#include "win16/dos/dos.h"

namespace win16 {

namespace {

constexpr UINT kFailedCount = 0xFFFF;

// Function `ax` with DS:DX at `pointer`; carry set on failure, AX the result.
CpuRegisters CallDos(WORD ax, SEGPTR pointer, WORD bx = 0, WORD cx = 0) {
    CpuRegisters registers;
    registers.ax = ax;
    registers.bx = bx;
    registers.cx = cx;
    registers.ds = SELECTOROF(pointer);
    registers.dx = OFFSETOF(pointer);
    DOS3Call(registers);
    return registers;
}

}  // namespace

HFILE _lopen(SEGPTR fileName, INT16 mode) {
    CpuRegisters registers = CallDos(static_cast<WORD>(0x3D00 | (mode & 0xFF)), fileName);
    return registers.carry() ? HFILE_ERROR : static_cast<HFILE>(registers.ax);
}

HFILE _lcreat(SEGPTR fileName, INT16 attributes) {
    CpuRegisters registers = CallDos(0x3C00, fileName, 0, static_cast<WORD>(attributes));
    return registers.carry() ? HFILE_ERROR : static_cast<HFILE>(registers.ax);
}

UINT _lread(HFILE file, SEGPTR buffer, UINT count) {
    CpuRegisters registers = CallDos(0x3F00, buffer, static_cast<WORD>(file), count);
    return registers.carry() ? kFailedCount : registers.ax;
}

UINT _lwrite(HFILE file, SEGPTR buffer, UINT count) {
    CpuRegisters registers = CallDos(0x4000, buffer, static_cast<WORD>(file), count);
    return registers.carry() ? kFailedCount : registers.ax;
}

LONG _llseek(HFILE file, LONG offset, INT16 origin) {
    CpuRegisters registers;
    registers.ax = static_cast<WORD>(0x4200 | (origin & 0xFF));
    registers.bx = static_cast<WORD>(file);
    registers.cx = HIWORD(static_cast<DWORD>(offset));
    registers.dx = LOWORD(static_cast<DWORD>(offset));
    DOS3Call(registers);
    return registers.carry() ? -1 : static_cast<LONG>(MAKELONG(registers.ax, registers.dx));
}

HFILE _lclose(HFILE file) {
    CpuRegisters registers = CallDos(0x3E00, 0, static_cast<WORD>(file));
    return registers.carry() ? HFILE_ERROR : 0;
}

}  // namespace win16
