// Functions 2Ah to 2Dh: the date and time from the machine's one clock, in local time. The
// machine's clock is the host's, so DOS may not set it.
#include "win16/dos/dos_functions.h"
#include "win16/local_time.h"
#include "win16/machine.h"

namespace win16::DosFunctions {

namespace {
constexpr BYTE kRefused = 0xFF;
}  // namespace

WORD GetDate(DosState& state, CpuRegisters& registers) {
    LocalDateTime now = ToLocal(state.machine.time().Now());
    registers.cx = static_cast<WORD>(now.year);
    registers.set_dh(static_cast<BYTE>(now.month));
    registers.set_dl(static_cast<BYTE>(now.day));
    registers.set_al(static_cast<BYTE>(now.weekday));
    return 0;
}

WORD SetDate(DosState&, CpuRegisters& registers) {
    registers.set_al(kRefused);
    return 0;
}

WORD GetTime(DosState& state, CpuRegisters& registers) {
    LocalDateTime now = ToLocal(state.machine.time().Now());
    registers.set_ch(static_cast<BYTE>(now.hour));
    registers.set_cl(static_cast<BYTE>(now.minute));
    registers.set_dh(static_cast<BYTE>(now.second));
    registers.set_dl(static_cast<BYTE>(now.hundredths));
    return 0;
}

WORD SetTime(DosState&, CpuRegisters& registers) {
    registers.set_al(kRefused);
    return 0;
}

}  // namespace win16::DosFunctions
