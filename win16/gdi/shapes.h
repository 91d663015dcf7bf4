// Shapes drawn with the selected pen around an inside filled with the selected brush, both
// through the raster operation and each pixel once: rectangles, ellipses, arcs, pies, chords and
// polygons. A bounding rectangle covers its left column and top row and stops short of its right
// column and bottom row; a wide pen of PS_INSIDEFRAME keeps within it. Arcs run counter-clockwise from where the line from the centre to the
// first point meets the ellipse to where the line to the second one does.
#pragma once
#include <span>

#include "win16/types.h"

namespace win16 {

constexpr INT16 ALTERNATE = 1;
constexpr INT16 WINDING = 2;

BOOL Rectangle(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom);
BOOL Ellipse(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom);
// A rectangle whose corners are quarters of an ellipse of the corner width and height.
BOOL RoundRect(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom, INT16 cornerWidth, INT16 cornerHeight);
BOOL Arc(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom, INT16 startX, INT16 startY, INT16 endX, INT16 endY);
BOOL Pie(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom, INT16 startX, INT16 startY, INT16 endX, INT16 endY);
BOOL Chord(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom, INT16 startX, INT16 startY, INT16 endX,
           INT16 endY);
BOOL Polygon(HDC dc, std::span<const POINT> points);
BOOL Polyline(HDC dc, std::span<const POINT> points);
// `points`: a far pointer to `count` POINTs.
BOOL Polygon(HDC dc, SEGPTR points, INT16 count);
BOOL Polyline(HDC dc, SEGPTR points, INT16 count);
// ALTERNATE or WINDING; the previous mode, 0 for an unknown device context or mode.
INT16 SetPolyFillMode(HDC dc, INT16 mode);

}  // namespace win16
