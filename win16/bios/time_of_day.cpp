// The timer tick count of the data area and interrupt 1Ah, both from the machine's one clock.
#include "win16/bios/bios.h"

#include <algorithm>

#include "win16/local_time.h"
#include "win16/machine.h"

namespace win16 {

namespace {

// The timer interrupt's rate: the 1,193,180 Hz timer clock divided by 65,536.
constexpr int64_t kTimerHertz = 1193180;
constexpr int64_t kTimerDivisor = 65536;
// The BIOS sets the count back to 0 when it reaches 1800B0h, so no later count is ever seen (a
// day that clocks go back on is an hour longer than the count).
constexpr int64_t kLastTickOfDay = 0x1800AF;

DWORD TicksSinceMidnight(std::chrono::system_clock::time_point now) {
    const int64_t milliseconds = MillisecondsSinceLocalMidnight(now);
    return static_cast<DWORD>(std::min(milliseconds * kTimerHertz / (kTimerDivisor * 1000), kLastTickOfDay));
}

void PutDword(std::span<BYTE> bytes, DWORD value) {
    for (size_t i = 0; i < 4; ++i) bytes[i] = static_cast<BYTE>(value >> (8 * i));
}

}  // namespace

Bios::LocalDay Bios::LocalDayOf(std::chrono::system_clock::time_point moment) {
    const LocalDateTime local = ToLocal(moment);
    return {local.year, local.month, local.day};
}

void Bios::RefreshTickCount(std::span<BYTE> lowMemory) {
    const auto now = machine_.time().Now();
    const LocalDay today = LocalDayOf(now);
    // The timer interrupt that rolls the count over at midnight raises the flag.
    if (today > lastDaySeen_) lowMemory[BiosDataArea::kMidnightFlag] = 1;
    lastDaySeen_ = today;
    PutDword(lowMemory.subspan(BiosDataArea::kTickCount, 4), TicksSinceMidnight(now));
}

void Bios::TimeOfDay(CpuRegisters& registers) {
    if (registers.ah() != 0x00) {
        registers.set_carry(true);
        return;
    }
    auto count = LowMemory(BiosDataArea::kTickCount, 5);
    registers.dx = static_cast<WORD>(count[0] | (count[1] << 8));
    registers.cx = static_cast<WORD>(count[2] | (count[3] << 8));
    // Reading the count takes the midnight flag with it.
    registers.set_al(count[4]);
    count[4] = 0;
}

}  // namespace win16
