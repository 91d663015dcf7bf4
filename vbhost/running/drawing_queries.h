// What a form or picture box answers about its drawing as a program reads it: Point(x, y),
// TextWidth(text), TextHeight(text), hDC, the device context a program draws on through the
// functions it declares, and Image, the handle of AutoRedraw's persistent bitmap (of forms from
// Visual Basic 2.0 on, and of their picture boxes).
#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "vbhost/basic/scalar.h"
#include "vbhost/forms/forms.h"

namespace vbhost {

// None when `name` is none of these for the control.
std::optional<basic::Scalar> DrawingQuery(Forms& forms, Control& control, std::string_view name,
                                          std::span<const basic::Scalar> indexes);

}  // namespace vbhost
