#include "win16/gdi/raster_operations.h"

namespace win16 {

namespace {

constexpr COLORREF kColourBits = 0x00FFFFFF;

// All ones where the truth table's entry is set.
COLORREF Where(unsigned table, unsigned entry) { return ((table >> entry) & 1U) != 0 ? kColourBits : 0; }

}  // namespace

COLORREF MixBinary(INT16 rop2, COLORREF pen, COLORREF destination) {
    if (rop2 < R2_BLACK || rop2 > R2_WHITE) rop2 = R2_COPYPEN;
    const auto table = static_cast<unsigned>(rop2 - 1);
    const COLORREF p = pen & kColourBits;
    const COLORREF d = destination & kColourBits;
    // Entry (P << 1) | D.
    return (Where(table, 0) & ~p & ~d) | (Where(table, 1) & ~p & d) | (Where(table, 2) & p & ~d) |
           (Where(table, 3) & p & d);
}

COLORREF MixTernary(DWORD rop3, COLORREF pattern, COLORREF source, COLORREF destination) {
    const auto table = static_cast<unsigned>((rop3 >> 16) & 0xFF);
    const COLORREF p = pattern & kColourBits;
    const COLORREF s = source & kColourBits;
    const COLORREF d = destination & kColourBits;
    COLORREF result = 0;
    // Entry (P << 2) | (S << 1) | D.
    for (unsigned entry = 0; entry < 8; ++entry) {
        const COLORREF pBits = (entry & 4U) != 0 ? p : ~p;
        const COLORREF sBits = (entry & 2U) != 0 ? s : ~s;
        const COLORREF dBits = (entry & 1U) != 0 ? d : ~d;
        result |= Where(table, entry) & pBits & sBits & dBits;
    }
    return result & kColourBits;
}

// A table that gives the same answer whatever the source (or pattern) bit is ignores it.
bool UsesSource(DWORD rop3) {
    const auto table = static_cast<unsigned>((rop3 >> 16) & 0xFF);
    return ((table >> 2) & 0x33U) != (table & 0x33U);
}

bool UsesPattern(DWORD rop3) {
    const auto table = static_cast<unsigned>((rop3 >> 16) & 0xFF);
    return ((table >> 4) & 0x0FU) != (table & 0x0FU);
}

}  // namespace win16
