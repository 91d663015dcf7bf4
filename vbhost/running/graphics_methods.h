// The graphics methods on a drawing surface, in its scale and with its settings: Line (a line,
// or with B a box, BF filled in its colour, B alone filled by FillStyle and FillColor), Circle
// (an ellipse, an arc between two angles counter-clockwise, a radius drawn to each negative
// angle, a pie slice filled when both are), PSet, Scale, and Point, TextWidth and TextHeight.
// CurrentX and CurrentY move as Visual Basic moves them: to a line's end, a circle's centre, the
// point set. Errors are RuntimeErrors (5 for an angle beyond 2 pi or a radius below 0).
#pragma once
#include <string_view>

#include "vbhost/basic/surroundings.h"
#include "vbhost/running/drawing_surface.h"

namespace vbhost {

void DrawGraphics(DrawingSurface& surface, const basic::GraphicsCall& call);
// The colour at a point, -1 outside the surface.
int32_t PointOn(DrawingSurface& surface, double x, double y);
// In the surface's scale: the widest line's width, and the height of all the lines.
double TextWidthOn(DrawingSurface& surface, std::string_view text);
double TextHeightOn(DrawingSurface& surface, std::string_view text);

}  // namespace vbhost
