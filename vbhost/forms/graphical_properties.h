// The properties of the graphical controls of Visual Basic 2.0 and 3.0 (Image, Shape and Line)
// that no other class has in this form: the Image's BorderStyle and Stretch, the Shape's Shape,
// the border of a Shape or Line and the Line's ends. Their FillColor, FillStyle and DrawMode are
// drawing's, BackStyle the later versions'.
#pragma once
#include <span>

#include "vbhost/forms/standard_properties.h"

namespace vbhost {

std::span<const StandardProperty> ImageProperties();
// BorderColor, BorderStyle (0 Transparent to 6 Inside Solid), BorderWidth in pixels, Shape (0
// Rectangle to 5 Rounded Square), and X1, Y1, X2, Y2 in twips of the container's client area.
std::span<const StandardProperty> ShapeAndLineProperties();

}  // namespace vbhost
