// FloodFill and ExtFloodFill: the area around a point, up to a border of one colour or as far as
// one colour reaches, filled with the selected brush through the raster operation.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr UINT FLOODFILLBORDER = 0;
constexpr UINT FLOODFILLSURFACE = 1;

// 0 when the point lies outside the clip, is of the border's colour, or (FLOODFILLSURFACE) is
// not of the surface's.
BOOL ExtFloodFill(HDC dc, INT16 x, INT16 y, COLORREF colour, UINT type);
BOOL FloodFill(HDC dc, INT16 x, INT16 y, COLORREF border);

}  // namespace win16
