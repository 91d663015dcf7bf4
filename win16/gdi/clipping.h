// A device context's clipping narrowed by the program: the clip rectangle cut down to a rectangle
// in logical coordinates. What it answers is the kind of region left.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr INT16 NULLREGION = 1;
constexpr INT16 SIMPLEREGION = 2;
constexpr INT16 COMPLEXREGION = 3;

// 0 (ERROR) for an unknown device context.
INT16 IntersectClipRect(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom);

}  // namespace win16
