// What the display reports about itself (GetDeviceCaps).
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr INT16 DRIVERVERSION = 0;
constexpr INT16 TECHNOLOGY = 2;
constexpr INT16 HORZSIZE = 4;
constexpr INT16 VERTSIZE = 6;
constexpr INT16 HORZRES = 8;
constexpr INT16 VERTRES = 10;
constexpr INT16 BITSPIXEL = 12;
constexpr INT16 PLANES = 14;
constexpr INT16 NUMBRUSHES = 16;
constexpr INT16 NUMPENS = 18;
constexpr INT16 NUMFONTS = 22;
constexpr INT16 NUMCOLORS = 24;
constexpr INT16 ASPECTX = 40;
constexpr INT16 ASPECTY = 42;
constexpr INT16 ASPECTXY = 44;
constexpr INT16 LOGPIXELSX = 88;
constexpr INT16 LOGPIXELSY = 90;
constexpr INT16 SIZEPALETTE = 104;
constexpr INT16 NUMRESERVED = 106;
constexpr INT16 COLORRES = 108;

constexpr INT16 DT_RASDISPLAY = 1;

// 0 for an unknown device context or an index the display does not answer.
INT16 GetDeviceCaps(HDC dc, INT16 index);
// The colour the device shows for the one asked for: every colour, on a true-colour display or
// a printer; kInvalidColour for an unknown device context.
COLORREF GetNearestColor(HDC dc, COLORREF colour);

}  // namespace win16
