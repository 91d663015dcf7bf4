// The methods a program calls on its controls by name: AddItem item[, index], RemoveItem index
// and Clear of list boxes and combo boxes; Move left[, top[, width[, height]]], Refresh and
// SetFocus of any control; Cls of forms and picture boxes. A form's Show and Hide belong to the
// program's forms. Errors are RuntimeErrors (421 for a method the control lacks, 450 for the
// wrong number of arguments, 5 for an index outside the list).
#pragma once
#include <span>
#include <string_view>

#include "vbhost/basic/scalar.h"
#include "vbhost/forms/forms.h"

namespace vbhost {

void CallControlMethod(Forms& forms, Control& control, std::string_view name, std::span<const basic::Scalar> arguments);

// The methods a form's code may call without "Me.".
std::span<const std::string_view> FormMethods();

}  // namespace vbhost
