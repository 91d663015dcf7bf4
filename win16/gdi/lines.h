// Lines drawn with the selected pen from the current position. A line covers its start point and
// not its end point, so lines joined end to start draw each pixel once.
#pragma once
#include "win16/gdi/device_contexts.h"
#include "win16/gdi/objects.h"
#include "win16/types.h"

namespace win16 {

// Draws from `from` towards `to`, leaving `to` out, through the raster operation. Wider pens draw a square of their width
// around each point; dashed and dotted styles apply to one-pixel pens, their gaps filled with
// the background colour in OPAQUE mode.
void DrawLine(Canvas& canvas, const DeviceContext& context, const Pen& pen, POINT from, POINT to);

// The previous position: x in the low word, y in the high word; 0 for an unknown device context.
DWORD MoveTo(HDC dc, INT16 x, INT16 y);
BOOL LineTo(HDC dc, INT16 x, INT16 y);

}  // namespace win16
