// The Forms and Controls collections, the active form and control, and an object's class.
#include "vbhost/basic/run_time_error.h"
#include "vbhost/running/program_surroundings.h"
#include "win16/user/keyboard.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

using basic::ObjectName;

ObjectName NameOf(const Control& control) {
    if (control.IsForm()) return {control.name, "", std::nullopt, control.form->instance};
    return {control.form->self().name, control.name, control.index, control.form->instance};
}

void CheckIndex(int16_t index, size_t count) {
    if (index < 0 || static_cast<size_t>(index) >= count) basic::Raise(basic::ErrorNumber::kSubscriptOutOfRange);
}

}  // namespace

int16_t ProgramSurroundings::FormCount() { return static_cast<int16_t>(forms_.forms().size()); }

ObjectName ProgramSurroundings::FormAt(int16_t index) {
    CheckIndex(index, forms_.forms().size());
    return NameOf(forms_.forms()[static_cast<size_t>(index)]->self());
}

int16_t ProgramSurroundings::ControlCount(const ObjectName& form) {
    return static_cast<int16_t>(programForms_.Loaded(form.form, form.instance).controls.size() - 1);
}

ObjectName ProgramSurroundings::ControlAt(const ObjectName& form, int16_t index) {
    Form& loaded = programForms_.Loaded(form.form, form.instance);
    CheckIndex(index, loaded.controls.size() - 1);
    return NameOf(*loaded.controls[static_cast<size_t>(index) + 1]);
}

// Of an MDI form that is active (or the one named), its active child.
ObjectName ProgramSurroundings::ActiveForm(const ObjectName& mdiForm) {
    if (!mdiForm.form.empty()) {
        Form& frame = programForms_.Loaded(mdiForm.form, mdiForm.instance);
        Form* child = IsMdiFrame(frame) ? forms_.ActiveChild(frame) : nullptr;
        return child != nullptr ? NameOf(child->self()) : ObjectName{};
    }
    Control* active = forms_.FromWindow(win16::GetActiveWindow());
    if (active == nullptr || !active->IsForm()) return ObjectName{};
    if (Form* child = IsMdiFrame(*active->form) ? forms_.ActiveChild(*active->form) : nullptr)
        return NameOf(child->self());
    return NameOf(*active);
}

// The control with the focus, or the one a form gives the focus back to when it is activated.
ObjectName ProgramSurroundings::ActiveControl(const ObjectName& form) {
    Form* of = form.form.empty() ? nullptr : &programForms_.Loaded(form.form, form.instance);
    win16::HWND window = win16::GetFocus();
    if (of != nullptr && win16::GetActiveWindow() != of->self().window) window = of->lastFocus;
    for (; window != 0; window = win16::GetParent(window)) {
        Control* control = forms_.FromWindow(window);
        if (control == nullptr) continue;
        if (control->IsForm() || (of != nullptr && control->form != of)) break;
        return NameOf(*control);
    }
    return {};
}

ObjectName ProgramSurroundings::ObjectOf(vbapi::ControlHandle handle) {
    Control* control = forms_.FromHandle(handle);
    if (control == nullptr) basic::Raise(basic::ErrorNumber::kObjectRequired);
    return NameOf(*control);
}

std::string ProgramSurroundings::ClassOf(const ObjectName& object) { return ControlOf(object).controlClass->name; }

}  // namespace vbhost
