#include "vbhost/running/control_methods.h"

#include <algorithm>
#include <array>
#include <vector>

#include "vbapi/host_interface.h"
#include "vbhost/basic/run_time_error.h"
#include "vbhost/running/far_text.h"
#include "vbhost/running/form_printing.h"
#include "vbhost/running/list_controls.h"
#include "vbhost/source_text.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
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

bool TakesListMethods(const Control& control) {
    return control.controlClass->custom &&
           (control.controlClass->custom->classFlags & vbapi::kClassTakesListMethods) != 0;
}

// A custom control's list methods go to its control procedure, whose error the statement fails with.
void CallListMethod(Control& control, vbapi::ListMethod method, Arguments arguments) {
    const size_t most = method == vbapi::ListMethod::AddItem ? 2 : method == vbapi::ListMethod::RemoveItem ? 1 : 0;
    ExpectArguments(arguments, std::min<size_t>(most, 1), most);
    FarText item(method == vbapi::ListMethod::AddItem ? basic::ToText(arguments[0]) : std::string());
    vbapi::ListMethodArguments given{static_cast<win16::WORD>(arguments.size()), item.address(), 0};
    const Scalar* index = method == vbapi::ListMethod::AddItem ? (arguments.size() == 2 ? &arguments[1] : nullptr)
                                                               : (arguments.empty() ? nullptr : &arguments[0]);
    if (index != nullptr) given.index = basic::ToInteger(*index);
    win16::StackLocal block(sizeof(vbapi::ListMethodArguments));
    win16::FarWriteRecord(block.address(), given);
    const win16::LRESULT error =
        win16::SendMessage(control.window, vbapi::kListMethodMessage, static_cast<win16::WPARAM>(method),
                           static_cast<win16::LPARAM>(block.address()));
    if (error != 0) basic::Raise(static_cast<int16_t>(error));
}

void AddItem(Forms&, Control& control, Arguments arguments) {
    if (TakesListMethods(control)) return CallListMethod(control, vbapi::ListMethod::AddItem, arguments);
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
    control.newIndex = static_cast<int16_t>(result);
}

void RemoveItem(Forms&, Control& control, Arguments arguments) {
    if (TakesListMethods(control)) return CallListMethod(control, vbapi::ListMethod::RemoveItem, arguments);
    ExpectArguments(arguments, 1, 1);
    const int16_t index = basic::ToInteger(arguments[0]);
    if (index < 0 || index >= ItemCount(control)) basic::Raise(basic::ErrorNumber::kIllegalFunctionCall);
    SendToList(control, win16::LB_DELETESTRING, win16::CB_DELETESTRING, static_cast<win16::WPARAM>(index));
    control.newIndex = -1;
}

void Clear(Forms&, Control& control, Arguments arguments) {
    if (TakesListMethods(control)) return CallListMethod(control, vbapi::ListMethod::Clear, arguments);
    ExpectArguments(arguments, 0, 0);
    SendToList(control, win16::LB_RESETCONTENT, win16::CB_RESETCONTENT);
    control.newIndex = -1;
}

// The arguments left out keep the control where it is.
void Move(Forms& forms, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 1, 4);
    std::vector<int32_t> place;
    for (const Scalar& argument : arguments) place.push_back(basic::ToLong(argument));
    forms.Move(control, place);
}

// A graphical control is drawn again by its container.
void Refresh(Forms&, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 0, 0);
    if (control.controlClass->IsGraphical()) {
        win16::InvalidateRect(control.container->window, control.drawnArea, 1);
        win16::UpdateWindow(control.container->window);
        return;
    }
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

// 0 or none: above its siblings; 1: below them.
void ZOrder(Forms& forms, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 0, 1);
    const int16_t position = arguments.empty() ? int16_t{0} : basic::ToInteger(arguments[0]);
    if (position != 0 && position != 1) basic::Raise(basic::ErrorNumber::kIllegalFunctionCall);
    forms.ZOrder(control, position);
}

// 1 or none: the control follows the mouse; 0 cancels that, 2 drops it.
void Drag(Forms& forms, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 0, 1);
    const int16_t action = arguments.empty() ? int16_t{1} : basic::ToInteger(arguments[0]);
    if (action < 0 || action > 2) basic::Raise(basic::ErrorNumber::kIllegalFunctionCall);
    forms.Drag(control, action);
}

void Cls(Forms& forms, Control& control, Arguments arguments) {
    ExpectArguments(arguments, 0, 0);
    ClearDrawing(*SurfaceOf(forms, control));
}

bool AnyControl(const Control&) { return true; }
bool Windowed(const Control& control) { return !control.controlClass->IsGraphical(); }
// A Line has its ends in place of a place.
bool Placed(const Control& control) { return control.controlClass->kind != IntrinsicKind::Line; }
bool IsListOrTakesListMethods(const Control& control) { return IsList(control) || TakesListMethods(control); }
bool DrawsPrint(const Control& control) { return control.IsForm() || control.controlClass->name == "PictureBox"; }
bool Drags(const Control& control) { return !control.IsForm() && control.controlClass->FindProperty("DragMode"); }

struct Method {
    std::string_view name;
    bool (*has)(const Control& control);
    void (*call)(Forms& forms, Control& control, Arguments arguments);
};

constexpr std::array kMethods{
    Method{"AddItem", &IsListOrTakesListMethods, &AddItem},
    Method{"RemoveItem", &IsListOrTakesListMethods, &RemoveItem},
    Method{"Clear", &IsListOrTakesListMethods, &Clear},
    Method{"Move", &Placed, &Move},
    Method{"Refresh", &AnyControl, &Refresh},
    Method{"SetFocus", &Windowed, &SetFocus},
    Method{"Cls", &DrawsPrint, &Cls},
    Method{"ZOrder", &AnyControl, &ZOrder},
    Method{"Drag", &Drags, &Drag},
};

// PrintForm, PopupMenu and Arrange are the program's surroundings' (the printer's, the menus', an
// MDI form's).
constexpr std::array<std::string_view, 10> kFormMethods{"Show", "Hide",      "Move",      "Refresh", "SetFocus",
                                                        "Cls",  "PrintForm", "PopupMenu", "ZOrder",  "Arrange"};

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
