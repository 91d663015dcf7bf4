#include "vudazo/system/system.h"
#include "win16/dos/dos.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

namespace {

// The DosRegisters record: nine words.
namespace Field {
constexpr WORD kAx = 0, kBx = 2, kCx = 4, kDx = 6, kSi = 8, kDi = 10, kEs = 12, kDs = 14, kFlags = 16;
constexpr WORD kRecordSize = 18;
}  // namespace Field

constexpr WORD kOwnSegment = 0xFFFF;

WORD Read(SEGPTR record, WORD field) { return win16::FarReadWord(win16::FarAdvance(record, field)); }
void Write(SEGPTR record, WORD field, WORD value) { win16::FarWriteWord(win16::FarAdvance(record, field), value); }

WORD SegmentField(SEGPTR record, WORD field) {
    const WORD value = Read(record, field);
    return value == kOwnSegment ? win16::SELECTOROF(record) : value;
}

}  // namespace

INT16 DOSINT(SEGPTR record) {
    win16::FarBytes(record, Field::kRecordSize);  // the whole record, before DOS is called
    win16::CpuRegisters registers;
    registers.ax = Read(record, Field::kAx);
    registers.bx = Read(record, Field::kBx);
    registers.cx = Read(record, Field::kCx);
    registers.dx = Read(record, Field::kDx);
    registers.si = Read(record, Field::kSi);
    registers.di = Read(record, Field::kDi);
    registers.es = SegmentField(record, Field::kEs);
    registers.ds = SegmentField(record, Field::kDs);
    win16::DOS3Call(registers);
    Write(record, Field::kAx, registers.ax);
    Write(record, Field::kBx, registers.bx);
    Write(record, Field::kCx, registers.cx);
    Write(record, Field::kDx, registers.dx);
    Write(record, Field::kDi, registers.di);
    Write(record, Field::kEs, registers.es);
    Write(record, Field::kFlags, registers.flags);
    Write(record, Field::kSi, registers.si);
    Write(record, Field::kDs, registers.ds);
    return static_cast<INT16>(registers.ax);
}

}  // namespace vudazo
