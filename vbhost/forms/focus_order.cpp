// Which control has the focus when a form shows, and where Tab takes it: the controls that take
// the keyboard (intrinsic ones that are tab stops, custom ones with a TabIndex) and whose TabStop
// is not False, visible and enabled, in TabIndex order and then in the order of the form file.
#include <algorithm>
#include <vector>

#include "vbhost/forms/forms.h"
#include "win16/user/keyboard.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

namespace vbhost {

using win16::HWND;

namespace {

bool TakesTheKeyboard(const Control& control) {
    if (control.IsForm() || control.window == 0) return false;
    if (win16::IsWindowVisible(control.window) == 0 || win16::IsWindowEnabled(control.window) == 0) return false;
    // TabStop False: Tab passes it by, though a click or SetFocus still gives it the focus.
    if (control.controlClass->FindProperty("TabStop") && StoredNumber(control, "TabStop") == 0) return false;
    if (control.controlClass->custom) return control.controlClass->FindProperty("TabIndex").has_value();
    return (static_cast<win16::DWORD>(win16::GetWindowLong(control.window, win16::GWL_STYLE)) & win16::WS_TABSTOP) != 0;
}

std::vector<Control*> TabOrder(Form& form) {
    std::vector<Control*> order;
    for (const auto& control : form.controls)
        if (TakesTheKeyboard(*control)) order.push_back(control.get());
    std::ranges::stable_sort(order, {}, [](const Control* control) { return StoredNumber(*control, "TabIndex"); });
    return order;
}

}  // namespace

// Activate comes before the focus arrives, Deactivate after the form has let it go (both from
// version 2.00 on); the focused control is kept for when the form is activated again.
void Forms::OnActivate(Control& self, bool active) {
    Form& form = *self.form;
    const HWND window = self.window;
    const bool raises = form.version != "1.00";
    if (!active) {
        form.lastFocus = 0;
        for (HWND focus = win16::GetFocus(); focus != 0 && focus != window; focus = win16::GetParent(focus))
            form.lastFocus = focus;
        if (raises) RaiseEvent(self, "Deactivate");
        return;
    }
    if (raises) RaiseEvent(self, "Activate");
    if (FromWindow(window) == nullptr || win16::IsIconic(window) != 0) return;
    // An MDI form passes the keyboard on to its active child.
    if (Form* child = IsMdiFrame(form) ? ActiveChild(form) : nullptr) {
        OnActivate(child->self(), true);
        return;
    }
    for (HWND focus = win16::GetFocus(); focus != 0; focus = win16::GetParent(focus))
        if (focus == window) return;
    if (form.lastFocus != 0 && win16::IsWindow(form.lastFocus) != 0 && win16::IsWindowVisible(form.lastFocus) != 0 &&
        win16::IsWindowEnabled(form.lastFocus) != 0)
        win16::SetFocus(form.lastFocus);
    else FocusFirst(form);
}

void Forms::FocusFirst(Form& form) {
    std::vector<Control*> order = TabOrder(form);
    win16::SetFocus(order.empty() ? form.self().window : order.front()->window);
}

void Forms::FocusAfter(const Control& control) {
    const int32_t after = StoredNumber(control, "TabIndex");
    for (Control* next : TabOrder(*control.form))
        if (StoredNumber(*next, "TabIndex") > after) {
            win16::SetFocus(next->window);
            return;
        }
}

void Forms::MoveFocus(Control& from, bool backwards) {
    std::vector<Control*> order = TabOrder(*from.form);
    if (order.empty()) return;
    auto at = std::ranges::find(order, &from);
    size_t next = 0;
    if (at != order.end()) {
        const auto position = static_cast<size_t>(at - order.begin());
        next = (position + (backwards ? order.size() - 1 : 1)) % order.size();
    }
    win16::SetFocus(order[next]->window);
}

}  // namespace vbhost
