// The properties a control has only while the program runs, which its window holds: hWnd; the
// items of a list box or combo box (List(i), ItemData(i), ListCount, ListIndex, and a list box's
// Text, the selected item); a text box's selection (SelStart, SelLength, SelText); where a form's
// or picture box's next Print or graphics method goes (CurrentX, CurrentY, in its scale). Errors
// are RuntimeErrors: 381 for an item that is not in the list, 383 for an
// assignment to a property that cannot take one.
#pragma once
#include <span>
#include <string_view>

#include "vbhost/basic/scalar.h"
#include "vbhost/forms/control.h"

namespace vbhost {

struct RunTimeProperty {
    std::string_view name;
    bool (*has)(const Control& control);
    basic::Scalar (*get)(Control& control, std::span<const basic::Scalar> indexes);
    // nullptr: it cannot be assigned.
    void (*set)(Control& control, std::span<const basic::Scalar> indexes, const basic::Scalar& value);
    // The number of indexes it takes (List takes one).
    size_t indexes = 0;
};

// None when the control's class has no such run-time property.
const RunTimeProperty* FindRunTimeProperty(const Control& control, std::string_view name);
// Those a form has, which its code may use without "Me.".
std::span<const std::string_view> FormRunTimeProperties();

}  // namespace vbhost
