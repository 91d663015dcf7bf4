#include "vbhost/running/control_methods.h"

#include <array>
#include <vector>

#include "vbhost/basic/run_time_error.h"
#include "vbhost/running/far_text.h"
#include "vbhost/running/form_printing.h"
#include "vbhost/running/list_controls.h"
#include "vbhost/source_text.h"
#include "win16/user/controls/combobox.h"
#include "win16/user/controls/listbox.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

using basic::Scalar;
using win16::UINT;

using Arguments = std::span<const Scalar>;

void ExpectArguments(Arguments arguments, size_t fewest, size_t most) {
    if (arguments.size() < fewest || arguments.size() > most) basic::Raise(basic::ErrorNumber::kWrongNumberOfArguments);
}

void AddItem(Forms&, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 1, 2);
    FarText item(basic::ToText(arguments[0]));
    win16::LRESULT result;
    if (arguments.size() == 2) {
        const int16_t index = basic::ToInteger(arguments[1]);
        if (index < 0 || index > ItemCount(control)) basic::Raise(basic::ErrorNumber::kIllegalFunctionCall);
        result = SendToList(control, win16::LB_INSERTSTRING, win16::CB_INSERTSTRING, static_cast<win16::WPARAM>(index),
                            static_cast<win16::LPARAM>(item.address()));
    } else {
        result = SendToList(control, win16::LB_ADDSTRING, win16::CB_ADDSTRING, 0,
                            static_cast<win16::LPARAM>(item.address()));
    }
    if (result < 0) basic::Raise(basic::ErrorNumber::kOutOfMemory);
}

void RemoveItem(Forms&, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 1, 1);
    const int16_t index = basic::ToInteger(arguments[0]);
    if (index < 0 || index >= ItemCount(control)) basic::Raise(basic::ErrorNumber::kIllegalFunctionCall);
    SendToList(control, win16::LB_DELETESTRING, win16::CB_DELETESTRING, static_cast<win16::WPARAM>(index));
}

void Clear(Forms&, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 0, 0);
    SendToList(control, win16::LB_RESETCONTENT, win16::CB_RESETCONTENT);
}

// A custom control answers its list methods itself: the item as a text, an index as a number.
void CallCustom(Forms& forms, Control& control, vbapi::ControlMethod method, Arguments arguments) {
    std::vector<PropertyValue> values;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (method == vbapi::ControlMethod::AddItem && i == 0) values.emplace_back(basic::ToText(arguments[i]));
        else values.emplace_back(static_cast<int32_t>(basic::ToInteger(arguments[i])));
    }
    forms.CallCustomMethod(control, method, values);
}

void CustomAddItem(Forms& forms, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 1, 2);
    CallCustom(forms, control, vbapi::ControlMethod::AddItem, arguments);
}

void CustomRemoveItem(Forms& forms, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 1, 1);
    CallCustom(forms, control, vbapi::ControlMethod::RemoveItem, arguments);
}

void CustomClear(Forms& forms, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 0, 0);
    CallCustom(forms, control, vbapi::ControlMethod::Clear, arguments);
}

// The arguments left out keep the control where it is.
void Move(Forms& forms, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 1, 4);
    std::vector<int32_t> place;
    for (const Scalar& argument : arguments) place.push_back(basic::ToLong(argument));
    forms.Move(control, place);
}

void Refresh(Forms&, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 0, 0);
    win16::InvalidateRect(control.window, 0, 1);
    win16::UpdateWindow(control.window);
}

// Only a control that can be seen and used takes the focus.
void SetFocus(Forms&, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 0, 0);
    if (win16::IsWindowVisible(control.window) == 0 || win16::IsWindowEnabled(control.window) == 0)
        basic::Raise(basic::ErrorNumber::kIllegalFunctionCall);
    win16::SetFocus(control.window);
}

void Cls(Forms& forms, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 0, 0);
    ClearDrawing(*SurfaceOf(forms, control));
}

bool AnyControl(const Control&) { return true; }
bool IsCustom(const Control& control) { return control.controlClass->custom.has_value(); }
bool DrawsPrint(const Control& control) { return control.IsForm() || control.controlClass->name == "PictureBox"; }

struct Method {
    std::string_view name;
    bool (*has)(const Control& control);
    void (*call)(Forms& forms, Control& control, Arguments arguments);
};

constexpr std::array kMethods{
    Method{"AddItem", &IsList, &AddItem},
    Method{"RemoveItem", &IsList, &RemoveItem},
    Method{"Clear", &IsList, &Clear},
    Method{"AddItem", &IsCustom, &CustomAddItem},
    Method{"RemoveItem", &IsCustom, &CustomRemoveItem},
    Method{"Clear", &IsCustom, &CustomClear},
    Method{"Move", &AnyControl, &Move},
    Method{"Refresh", &AnyControl, &Refresh},
    Method{"SetFocus", &AnyControl, &SetFocus},
    Method{"Cls", &DrawsPrint, &Cls},
};

// PrintForm and PopupMenu are the program's surroundings' (the printer's, the menus').
constexpr std::array<std::string_view, 8> kFormMethods{"Show",     "Hide", "Move",      "Refresh",
                                                       "SetFocus", "Cls",  "PrintForm", "PopupMenu"};

}  // namespace

void CallControlMethod(Forms& forms, Control& control, std::string_view name, Arguments arguments) {
    for (const Method& method : kMethods)
        if (SameName(method.name, name) && method.has(control)) {
            method.call(forms, control, arguments);
            return;
        }
    basic::Raise(basic::ErrorNumber::kMethodNotApplicable);
}

std::span<const std::string_view> FormMethods() { return kFormMethods; }

}  // namespace vbhost
