#include "vudazo/dates/clock.h"

#include "vudazo/frame/data_segment.h"
#include "win16/dos/dos.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

namespace {

struct DosDate {
    WORD year;
    BYTE month;
    BYTE day;
    BYTE weekday;  // 0 Sunday to 6 Saturday
};

DosDate GetDate() {
    win16::CpuRegisters registers;
    registers.set_ah(0x2A);
    win16::DOS3Call(registers);
    return {registers.cx, registers.dh(), registers.dl(), registers.al()};
}

// DOS's year counts from 1980, so its leap years are every fourth year from then on.
bool IsDosLeapYear(WORD year) { return (year - 1980) % 4 == 0; }

}  // namespace

INT16 DOSDATE(SEGPTR month, SEGPTR day, SEGPTR year) {
    const DosDate date = GetDate();
    // All three variables are checked before any is written.
    auto monthByte = win16::FarBytes(month, 1);
    auto dayByte = win16::FarBytes(day, 1);
    win16::FarBytes(year, 2);
    // Only the low bytes of the month and the day are written; their high bytes stay.
    monthByte[0] = date.month;
    dayByte[0] = date.day;
    win16::FarWriteWord(year, date.year);
    return static_cast<INT16>(date.weekday + 1);
}

void DOSTIME(SEGPTR hour, SEGPTR minute, SEGPTR second) {
    win16::CpuRegisters registers;
    registers.set_ah(0x2C);
    win16::DOS3Call(registers);
    auto hourByte = win16::FarBytes(hour, 1);
    auto minuteByte = win16::FarBytes(minute, 1);
    auto secondByte = win16::FarBytes(second, 1);
    hourByte[0] = registers.ch();
    minuteByte[0] = registers.cl();
    secondByte[0] = registers.dh();
}

INT16 DAYOFYR() {
    const DosDate date = GetDate();
    if (date.year < 1980) return -1;
    const WORD table = DataSegment::kDaysBeforeMonth;
    const WORD entry = static_cast<WORD>((IsDosLeapYear(date.year) ? 12 : 0) + date.month - 1);
    return static_cast<INT16>(ReadGlobalWord(static_cast<WORD>(table + 2 * entry)) + date.day);
}

}  // namespace vudazo
