// Single pixels and the raster operation that pens and brushes draw through.
#pragma once
#include "win16/types.h"

namespace win16 {

// The colour set, or kInvalidColour outside the clip or for an unknown device context. The
// raster operation does not apply.
COLORREF SetPixel(HDC dc, INT16 x, INT16 y, COLORREF colour);
COLORREF GetPixel(HDC dc, INT16 x, INT16 y);
// R2_BLACK to R2_WHITE; the previous one, or 0 for an unknown device context or mode.
INT16 SetROP2(HDC dc, INT16 mode);
INT16 GetROP2(HDC dc);

}  // namespace win16
