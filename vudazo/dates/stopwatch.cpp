#include "vudazo/dates/clock.h"

#include "vudazo/frame/data_segment.h"
#include "win16/bios/bios.h"
#include "win16/kernel/low_memory.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

namespace {

constexpr INT16 kSlotCount = 6;
constexpr WORD kSlotSize = 8;
constexpr WORD kStopOffset = 4;

bool IsSlot(INT16 slot) { return slot >= 1 && slot <= kSlotCount; }

WORD SlotOffset(INT16 slot) { return static_cast<WORD>(DataSegment::kStopwatchSlots + (slot - 1) * kSlotSize); }

}  // namespace

LONG SYSTICKS() {
    // Both words in one read, so that the count cannot move on between them.
    return static_cast<LONG>(
        win16::FarReadDword(win16::MAKESEGPTR(win16::Selector0000H(), win16::BiosDataArea::kTickCount)));
}

void TIMERTOGGLE(INT16 slot, INT16 start) {
    win16::CpuRegisters registers;
    registers.set_ah(0x00);
    win16::BiosInterrupt(0x1A, registers);
    if (!IsSlot(slot)) return;
    const DWORD count = win16::MAKELONG(registers.dx, registers.cx);
    WriteGlobalDword(static_cast<WORD>(SlotOffset(slot) + (start != 0 ? 0 : kStopOffset)), count);
}

LONG TIMERELAPSED(INT16 slot) {
    // There is no slot outside 1 to 6, so no time has elapsed on it.
    if (!IsSlot(slot)) return 0;
    const DWORD startCount = ReadGlobalDword(SlotOffset(slot));
    const DWORD stopCount = ReadGlobalDword(static_cast<WORD>(SlotOffset(slot) + kStopOffset));
    return static_cast<LONG>(stopCount - startCount);
}

}  // namespace vudazo
