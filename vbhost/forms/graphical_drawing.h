// How the graphical controls look, each drawn on its container's device context: an Image's
// picture (stretched to its size, or at its own in its top left corner) inside its border, a
// Shape's figure and a Line, with their borders and fills through the DrawMode.
#pragma once
#include "vbhost/forms/control.h"
#include "vbhost/forms/pictures.h"

namespace vbhost {

// `place`: the control's rectangle in pixels of the device context.
void DrawImage(const Control& image, win16::HDC dc, const win16::RECT& place, const Pictures& pictures);
void DrawShape(const Control& shape, win16::HDC dc, const win16::RECT& place);
void DrawLine(const Control& line, win16::HDC dc, win16::POINT from, win16::POINT to);

// The figure of Shape 1, 3 and 5 is as wide as it is high, in the middle of the control.
win16::RECT ShapeFigure(const Control& shape, const win16::RECT& place);

}  // namespace vbhost
