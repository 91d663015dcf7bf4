#include "vudazo/files/dos_call.h"

#include "win16/dos/dos.h"
#include "win16/kernel/open_file.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

using win16::CpuRegisters;

CpuRegisters DosRequest(WORD ax, SEGPTR data) {
    CpuRegisters registers;
    registers.ax = ax;
    registers.ds = win16::SELECTOROF(data);
    registers.dx = win16::OFFSETOF(data);
    return registers;
}

INT16 RunDos(CpuRegisters& registers) {
    registers.set_carry(false);
    win16::DOS3Call(registers);
    return registers.carry() ? static_cast<INT16>(registers.ax) : INT16{0};
}

INT16 OpenByName(SEGPTR name, WORD style, WORD& handle) {
    // OpenFile resolves the name by its own rules and, when asked to, prompts for it itself.
    win16::StackLocal ofstruct(win16::kOfstructSize);
    win16::HFILE opened = win16::OpenFile(name, ofstruct.address(), style);
    if (opened == win16::HFILE_ERROR)
        return static_cast<INT16>(win16::FarReadWord(win16::FarAdvance(ofstruct.address(), win16::Ofstruct::nErrCode)));
    handle = static_cast<WORD>(opened);
    return 0;
}

INT16 DosClose(WORD handle) {
    CpuRegisters registers = DosRequest(0x3E00);
    registers.bx = handle;
    return RunDos(registers);
}

namespace {

INT16 Transfer(WORD ax, WORD handle, SEGPTR buffer, WORD count, WORD& moved) {
    CpuRegisters registers = DosRequest(ax, buffer);
    registers.bx = handle;
    registers.cx = count;
    INT16 error = RunDos(registers);
    moved = error == 0 ? registers.ax : WORD{0};
    return error;
}

}  // namespace

INT16 DosRead(WORD handle, SEGPTR buffer, WORD count, WORD& moved) {
    return Transfer(0x3F00, handle, buffer, count, moved);
}

INT16 DosWrite(WORD handle, SEGPTR buffer, WORD count, WORD& moved) {
    return Transfer(0x4000, handle, buffer, count, moved);
}

INT16 DosSeek(WORD handle, BYTE origin, DWORD offset, DWORD& position) {
    CpuRegisters registers = DosRequest(static_cast<WORD>(0x4200 | origin));
    registers.bx = handle;
    registers.cx = win16::HIWORD(offset);
    registers.dx = win16::LOWORD(offset);
    INT16 error = RunDos(registers);
    if (error == 0) position = win16::MAKELONG(registers.ax, registers.dx);
    return error;
}

INT16 DosDelete(SEGPTR name) {
    CpuRegisters registers = DosRequest(0x4100, name);
    return RunDos(registers);
}

INT16 DosGetStamp(WORD handle, WORD& time, WORD& date) {
    CpuRegisters registers = DosRequest(0x5700);
    registers.bx = handle;
    INT16 error = RunDos(registers);
    if (error == 0) {
        time = registers.cx;
        date = registers.dx;
    }
    return error;
}

INT16 DosSetStamp(WORD handle, WORD time, WORD date) {
    CpuRegisters registers = DosRequest(0x5701);
    registers.bx = handle;
    registers.cx = time;
    registers.dx = date;
    return RunDos(registers);
}

TransferArea::TransferArea(SEGPTR area) {
    CpuRegisters current = DosRequest(0x2F00);
    RunDos(current);
    saved_ = win16::MAKESEGPTR(current.es, current.bx);
    CpuRegisters set = DosRequest(0x1A00, area);
    RunDos(set);
}

TransferArea::~TransferArea() {
    CpuRegisters set = DosRequest(0x1A00, saved_);
    RunDos(set);
}

bool DirectorySearch::First(SEGPTR pattern, WORD attributeMask) {
    CpuRegisters registers = DosRequest(0x4E00, pattern);
    registers.cx = attributeMask;
    return RunDos(registers) == 0;
}

bool DirectorySearch::Next() {
    CpuRegisters registers = DosRequest(0x4F00);
    return RunDos(registers) == 0;
}

BYTE DirectorySearch::attribute() const {
    return win16::FarReadByte(win16::FarAdvance(record_.address(), kAttributeOffset));
}

}  // namespace vudazo
