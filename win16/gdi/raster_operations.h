// Raster operations: how a pen or brush colour (P) and a source pixel (S) combine with the pixel
// already there (D). A binary operation (SetROP2, R2_*) is a truth table of P and D, a ternary one
// (BitBlt's, the high word of a ROP3 code) a truth table of P, S and D; both act bit by bit.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr INT16 R2_BLACK = 1;
constexpr INT16 R2_NOTMERGEPEN = 2;
constexpr INT16 R2_MASKNOTPEN = 3;
constexpr INT16 R2_NOTCOPYPEN = 4;
constexpr INT16 R2_MASKPENNOT = 5;
constexpr INT16 R2_NOT = 6;
constexpr INT16 R2_XORPEN = 7;
constexpr INT16 R2_NOTMASKPEN = 8;
constexpr INT16 R2_MASKPEN = 9;
constexpr INT16 R2_NOTXORPEN = 10;
constexpr INT16 R2_NOP = 11;
constexpr INT16 R2_MERGENOTPEN = 12;
constexpr INT16 R2_COPYPEN = 13;
constexpr INT16 R2_MERGEPENNOT = 14;
constexpr INT16 R2_MERGEPEN = 15;
constexpr INT16 R2_WHITE = 16;

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// `rop2` outside 1 to 16 acts as R2_COPYPEN.
COLORREF MixBinary(INT16 rop2, COLORREF pen, COLORREF destination);
COLORREF MixTernary(DWORD rop3, COLORREF pattern, COLORREF source, COLORREF destination);

// Whether a ternary operation reads the source or the pattern at all.
bool UsesSource(DWORD rop3);
bool UsesPattern(DWORD rop3);

}  // namespace win16
