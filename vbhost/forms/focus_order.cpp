// Which control has the focus when a form shows, and where Tab takes it: the controls that take
// the keyboard (intrinsic ones that are tab stops, custom ones with a TabIndex), visible and
// enabled, in TabIndex order and then in the order of the form file.
#include <algorithm>
#include <vector>

#include "vbhost/forms/forms.h"
#include "win16/user/keyboard.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

bool TakesTheKeyboard(const Control& control) {
    if (control.IsForm() || control.window == 0) return false;
    if (win16::IsWindowVisible(control.window) == 0 || win16::IsWindowEnabled(control.window) == 0) return false;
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

void Forms::FocusFirst(Form& form) {
    std::vector<Control*> order = TabOrder(form);
    win16::SetFocus(order.empty() ? form.self().window : order.front()->window);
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
