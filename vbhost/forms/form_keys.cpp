// The keys a form answers before its controls see them, as Visual Basic's forms do: a menu's
// shortcut; Tab and Shift+Tab through the tab order; Enter on a focused command button clicks it,
// elsewhere it clicks the Default button, and Escape the Cancel button; the arrows move among the
// option buttons of a group, choosing each; Alt and a letter is the access key of the control
// whose caption marks it with &: a button, check box or option button is clicked, a label or
// frame sends the focus to the control after it in the tab order. An access key no control has
// goes on to the menus.
#include <algorithm>
#include <cctype>

#include "vbhost/forms/forms.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/keyboard.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/windows.h"

namespace vbhost {

using win16::HWND;
using win16::UINT;
using win16::WPARAM;

namespace {

bool IsClass(const Control& control, std::string_view name) { return control.controlClass->name == name; }

bool Usable(const Control& control) {
    return control.window != 0 && win16::IsWindowVisible(control.window) != 0 &&
           win16::IsWindowEnabled(control.window) != 0;
}

bool Held(win16::BYTE key) { return (win16::GetKeyState(key) & 0x8000) != 0; }

// The letter after the caption's first single &, in lower case; 0 for none.
char AccessKeyOf(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

// The character a key makes: the WM_CHAR or WM_SYSCHAR that TranslateMessage posted for it is
// taken away with the key.
void DropCharacterOf(HWND window, UINT message) {
    const UINT made = message == win16::WM_SYSKEYDOWN ? win16::WM_SYSCHAR : win16::WM_CHAR;
    win16::MSG character;
    win16::PeekMessage(character, window, made, made, win16::PM_REMOVE);
}

}  // namespace

// As the button itself tells its parent when it is clicked.
void Forms::ClickButton(Control& button) {
    const HWND parent = win16::GetParent(button.window);
    win16::SendMessage(parent, win16::WM_COMMAND,
                       static_cast<WPARAM>(win16::GetWindowWord(button.window, win16::GWW_ID)),
                       static_cast<win16::LPARAM>(win16::MAKELONG(button.window, win16::BN_CLICKED)));
}

// Value = True clicks a command button, which is False again once its Click has run.
void Forms::PressFromCode(Control& button) {
    int32_t& value = button.values[*button.controlClass->FindProperty("Value")].number;
    if (value == 0) return;
    ClickButton(button);
    if (Control* still = FromHandle(button.handle))
        still->values[*still->controlClass->FindProperty("Value")].number = 0;
}

// A form has one Default button: the one made it, the others not.
void Forms::MakeTheOnlyDefault(Control& button) {
    for (const auto& other : button.form->controls)
        if (other.get() != &button && IsClass(*other, "CommandButton"))
            other->values[*other->controlClass->FindProperty("Default")].number = 0;
    ShowDefaultButton(*button.form);
}

Control* Forms::ButtonMarked(Form& form, std::string_view property) {
    for (const auto& control : form.controls)
        if (IsClass(*control, "CommandButton") && StoredNumber(*control, property) != 0 && Usable(*control))
            return control.get();
    return nullptr;
}

// The command button with the focus shows the heavier frame; with the focus elsewhere the
// Default button does.
void Forms::ShowDefaultButton(Form& form) {
    Control* focused = FromWindow(win16::GetFocus());
    const bool onButton = focused != nullptr && focused->form == &form && IsClass(*focused, "CommandButton");
    for (const auto& control : form.controls) {
        if (!IsClass(*control, "CommandButton") || control->window == 0) continue;
        const bool heavy = onButton ? control.get() == focused : StoredNumber(*control, "Default") != 0;
        const auto style = static_cast<win16::DWORD>(win16::GetWindowLong(control->window, win16::GWL_STYLE));
        const win16::DWORD wanted =
            (style & ~win16::DWORD{0x000F}) | (heavy ? win16::BS_DEFPUSHBUTTON : win16::BS_PUSHBUTTON);
        if (wanted == style) continue;
        win16::SetWindowLong(control->window, win16::GWL_STYLE, static_cast<win16::LONG>(wanted));
        win16::InvalidateRect(control->window, 0, 0);
    }
}

bool Forms::TakeFormKey(Control& control, UINT message, WPARAM wParam) {
    if (TakeShortcut(control, message, wParam) || TakeChildKey(control, message, wParam)) return true;
    const bool tab = (message == win16::WM_KEYDOWN || message == win16::WM_KEYUP) && wParam == win16::VK_TAB;
    if (tab || (message == win16::WM_CHAR && wParam == '\t')) {
        if (message == win16::WM_KEYDOWN) MoveFocus(control, Held(win16::VK_SHIFT));
        return true;
    }
    if (message == win16::WM_SYSCHAR) return TakeAccessKey(*control.form, static_cast<char>(wParam));
    if (message != win16::WM_KEYDOWN || Held(win16::VK_MENU)) return false;
    Form& form = *control.form;
    switch (wParam) {
    case win16::VK_RETURN: {
        if (control.controlClass->kind == IntrinsicKind::FolderList) {
            OpenSelectedFolder(control);
            return true;
        }
        Control* button = IsClass(control, "CommandButton") ? &control : ButtonMarked(form, "Default");
        if (button == nullptr) return false;
        DropCharacterOf(control.window, message);
        ClickButton(*button);
        return true;
    }
    case win16::VK_ESCAPE: {
        Control* button = ButtonMarked(form, "Cancel");
        if (button == nullptr) return false;
        DropCharacterOf(control.window, message);
        ClickButton(*button);
        return true;
    }
    case win16::VK_LEFT:
    case win16::VK_UP:
    case win16::VK_RIGHT:
    case win16::VK_DOWN:
        if (control.controlClass->kind != IntrinsicKind::OptionButton) return false;
        StepOption(control, wParam == win16::VK_LEFT || wParam == win16::VK_UP);
        return true;
    default: return false;
    }
}

// The option buttons of one container in tab order, round from the last to the first.
void Forms::StepOption(Control& option, bool backwards) {
    std::vector<Control*> group;
    for (const auto& each : option.form->controls)
        if (each->container == option.container && each->controlClass->kind == IntrinsicKind::OptionButton &&
            Usable(*each))
            group.push_back(each.get());
    std::ranges::stable_sort(group, {}, [](const Control* each) { return StoredNumber(*each, "TabIndex"); });
    auto at = std::ranges::find(group, &option);
    if (at == group.end() || group.size() < 2) return;
    const auto position = static_cast<size_t>(at - group.begin());
    Control& next = *group[(position + (backwards ? group.size() - 1 : 1)) % group.size()];
    win16::SetFocus(next.window);
    ClickButton(next);
}

bool Forms::TakeAccessKey(Form& form, char typed) {
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(typed)));
    for (const auto& control : form.controls) {
        const std::string& caption = StoredText(*control, "Caption");
        if (control->IsForm() || !control->controlClass->FindProperty("Caption") || AccessKeyOf(caption) != letter ||
            !Usable(*control))
            continue;
        if (IsClass(*control, "Label") || IsClass(*control, "Frame")) FocusAfter(*control);
        else if (control->window != 0 && win16::GetClassName(control->window) == "button") {
            win16::SetFocus(control->window);
            ClickButton(*control);
        } else win16::SetFocus(control->window);
        return true;
    }
    return false;
}

}  // namespace vbhost
