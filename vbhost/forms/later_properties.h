// The intrinsic controls' properties that forms of Visual Basic 2.0 and 3.0 carry beyond those of
// 1.0 and of drawing, and those whose value is of another kind there: FontSize in fractions of a
// point, DragIcon a picture. No class record names them.
#pragma once
#include <span>
#include <string_view>

#include "vbhost/forms/standard_properties.h"

namespace vbhost {

// nullptr when the intrinsic controls have none of that name here.
const StandardProperty* LaterPropertyNamed(std::string_view name);

// A form's own, whose values differ from the controls' of the same name (LinkMode).
std::span<const StandardProperty> LaterFormProperties();
// A check box's or option button's Alignment: the box left or right of its caption.
std::span<const StandardProperty> ChoiceProperties();

}  // namespace vbhost
