// The processor registers that interrupt services take and give.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr WORD kCarryFlag = 0x0001;

struct CpuRegisters {
    WORD ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, ds = 0, es = 0, flags = 0;

    static BYTE High(WORD word) { return static_cast<BYTE>(word >> 8); }
    static BYTE Low(WORD word) { return static_cast<BYTE>(word); }
    static void SetHigh(WORD& word, BYTE value) { word = static_cast<WORD>((word & 0x00FF) | (value << 8)); }
    static void SetLow(WORD& word, BYTE value) { word = static_cast<WORD>((word & 0xFF00) | value); }

    BYTE ah() const { return High(ax); }
    BYTE al() const { return Low(ax); }
    BYTE bh() const { return High(bx); }
    BYTE bl() const { return Low(bx); }
    BYTE ch() const { return High(cx); }
    BYTE cl() const { return Low(cx); }
    BYTE dh() const { return High(dx); }
    BYTE dl() const { return Low(dx); }
    void set_ah(BYTE value) { SetHigh(ax, value); }
    void set_al(BYTE value) { SetLow(ax, value); }
    void set_bh(BYTE value) { SetHigh(bx, value); }
    void set_bl(BYTE value) { SetLow(bx, value); }
    void set_ch(BYTE value) { SetHigh(cx, value); }
    void set_cl(BYTE value) { SetLow(cx, value); }
    void set_dh(BYTE value) { SetHigh(dx, value); }
    void set_dl(BYTE value) { SetLow(dx, value); }
    bool carry() const { return (flags & kCarryFlag) != 0; }
    void set_carry(bool on) { flags = static_cast<WORD>(on ? flags | kCarryFlag : flags & ~kCarryFlag); }
};

}  // namespace win16
