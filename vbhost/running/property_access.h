// A control's properties by name, as a program reads and assigns them: the run-time ones its
// window holds, or those of its class's list, converted between the program's values and the
// host's (a number of the property's width, a text). An empty name is the control's default
// property. Errors are RuntimeErrors, or PropertyErrors of the forms (380 for a value that does
// not fit, 422 for a property the class lacks).
#pragma once
#include <span>
#include <string_view>

#include "vbhost/basic/scalar.h"
#include "vbhost/basic/surroundings.h"
#include "vbhost/forms/forms.h"

namespace vbhost {

basic::Scalar ReadProperty(Forms& forms, Control& control, std::string_view name,
                           std::span<const basic::Scalar> indexes);
// 13 for a text given to a number or the other way round (a Variant's value converts as a
// Variant does); 382 for a property only a form file sets; 383 for one nothing sets.
void AssignProperty(Forms& forms, Control& control, std::string_view name, std::span<const basic::Scalar> indexes,
                    const basic::Scalar& value, basic::Conversion conversion);

}  // namespace vbhost
