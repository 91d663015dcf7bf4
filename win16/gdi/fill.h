// Filling rectangles with brushes. A rectangle covers its left column and top row and stops
// short of its right column and bottom row.
#pragma once
#include "win16/types.h"

namespace win16 {

// `rect`: a far pointer to a RECT in logical coordinates. A brush of 0, a hollow brush or an
// unknown one fills nothing.
INT16 FillRect(HDC dc, SEGPTR rect, HBRUSH brush);
INT16 FillRect(HDC dc, const RECT& rect, HBRUSH brush);
// A one-pixel frame just inside the rectangle, in the brush's colour.
INT16 FrameRect(HDC dc, const RECT& rect, HBRUSH brush);
// Every colour in the rectangle turned to its opposite.
void InvertRect(HDC dc, const RECT& rect);

}  // namespace win16
