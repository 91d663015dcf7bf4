// A form's Menu controls on its menu bar, as Visual Basic shows them: the top-level menus are the
// bar's titles, a menu's own menus drop from it, a caption "-" is a separator, a checked menu has
// its check mark, a disabled one is greyed, an invisible one is left out (with all below it), and
// a Shortcut shows after its caption and clicks it from any control of the form. A menu's Click
// comes when it is chosen, and for a title or a menu that drops others when its menu drops, so
// that the program can ready the items first.
#include <algorithm>
#include <cctype>

#include "vbhost/forms/forms.h"
#include "vbhost/forms/menu_shortcuts.h"
#include "vbhost/forms/property_error.h"
#include "win16/user/keyboard.h"
#include "win16/user/menu_mode.h"
#include "win16/user/menus.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

namespace vbhost {

using win16::HWND;
using win16::WORD;

namespace {

bool IsMenu(const Control& control) { return control.controlClass->kind == IntrinsicKind::Menu; }

bool Shows(const Control& menu) { return StoredNumber(menu, "Visible") != 0; }

std::vector<Control*> MenusIn(Form& form, const Control* parent) {
    std::vector<Control*> menus;
    for (const auto& control : form.controls)
        if (IsMenu(*control) && control->container == parent) menus.push_back(control.get());
    return menus;
}

bool DropsMenus(Form& form, const Control& menu) {
    for (const Control* child : MenusIn(form, &menu))
        if (Shows(*child)) return true;
    return false;
}

// Reachable: the menu and every menu above it shown and enabled.
bool Reachable(const Control& menu) {
    for (const Control* each = &menu; each != nullptr && IsMenu(*each); each = each->container)
        if (!Shows(*each) || StoredNumber(*each, "Enabled") == 0) return false;
    return true;
}

// A WindowList menu of an MDI form or of one of its children, while there are children.
Form* FrameOf(Form& form) { return IsMdiFrame(form) ? &form : form.mdiFrame; }

constexpr WORD kFirstWindowCommand = 0xFF00;

}  // namespace

bool Forms::ListsWindows(Form& form, const Control& menu) {
    Form* frame = FrameOf(form);
    if (frame == nullptr || StoredNumber(menu, "WindowList") == 0) return false;
    return std::ranges::any_of(forms_, [&](const auto& each) { return each->mdiFrame == frame; });
}

// "&1 Ledger", "&2 Cash" ... after a separator, the active child checked.
void Forms::AddWindowList(Form& form, WORD menu) {
    Form* frame = FrameOf(form);
    Form* active = ActiveChild(*frame);
    if (win16::GetMenuItemCount(menu) > 0) win16::AppendMenu(menu, win16::MF_SEPARATOR, 0, std::string_view());
    WORD number = 0;
    for (const auto& each : forms_) {
        if (each->mdiFrame != frame || each->self().window == 0 || win16::IsWindowVisible(each->self().window) == 0)
            continue;
        const std::string text = "&" + std::to_string(number + 1) + " " + win16::GetWindowText(each->self().window);
        const win16::UINT flags = each.get() == active ? win16::MF_CHECKED : win16::MF_STRING;
        win16::AppendMenu(menu, flags, static_cast<WORD>(kFirstWindowCommand + number), text);
        ++number;
    }
}

void Forms::FillMenu(Form& form, WORD menu, const Control* parent) {
    while (win16::GetMenuItemCount(menu) > 0) win16::RemoveMenu(menu, 0, win16::MF_BYPOSITION);
    const bool onBar = parent != nullptr && parent->IsForm();
    for (Control* child : MenusIn(form, parent)) {
        if (!Shows(*child)) continue;
        const std::string& caption = StoredText(*child, "Caption");
        if (caption == "-") {
            win16::AppendMenu(menu, win16::MF_SEPARATOR, 0, std::string_view());
            continue;
        }
        win16::UINT flags = win16::MF_STRING;
        if (StoredNumber(*child, "Checked") != 0 && !onBar) flags |= win16::MF_CHECKED;
        if (StoredNumber(*child, "Enabled") == 0) flags |= win16::MF_GRAYED;
        if (DropsMenus(form, *child) || ListsWindows(form, *child)) {
            if (child->menuPopup == 0) child->menuPopup = win16::CreatePopupMenu();
            FillMenu(form, child->menuPopup, child);
            if (ListsWindows(form, *child)) AddWindowList(form, child->menuPopup);
            win16::AppendMenu(menu, static_cast<win16::UINT>(flags | win16::MF_POPUP), child->menuPopup, caption);
            continue;
        }
        std::string text = caption;
        if (std::optional<ShortcutKey> key = ParseShortcut(StoredText(*child, "Shortcut")); key && !onBar)
            text += "\t" + ShortcutText(*key);
        win16::AppendMenu(menu, flags, child->menuId, text);
    }
}

// An MDI form's bar shows its active child's menus or its own.
void Forms::ShowMenus(Form& form) {
    Form* frame = IsMdiFrame(form) ? &form : form.mdiFrame;
    if (form.self().window == 0) return;
    if (!MenusIn(form, &form.self()).empty()) {
        if (form.menuBar == 0) form.menuBar = win16::CreateMenu();
        FillMenu(form, form.menuBar, &form.self());
    }
    if (frame != nullptr) {
        ShowFrameMenus(*frame);
        return;
    }
    if (form.menuBar == 0) return;
    const HWND window = form.self().window;
    win16::SetMenu(window, win16::GetMenuItemCount(form.menuBar) > 0 ? form.menuBar : WORD{0});
    win16::DrawMenuBar(window);
}

// Before the window goes, the menus that no bar holds now are destroyed with the bar.
void Forms::DestroyMenus(Form& form) {
    if (form.menuBar == 0) return;
    if (form.self().window != 0) win16::SetMenu(form.self().window, 0);
    for (const auto& control : form.controls)
        if (IsMenu(*control) && control->menuPopup != 0) {
            while (win16::GetMenuItemCount(control->menuPopup) > 0)
                win16::RemoveMenu(control->menuPopup, 0, win16::MF_BYPOSITION);
        }
    while (win16::GetMenuItemCount(form.menuBar) > 0) win16::RemoveMenu(form.menuBar, 0, win16::MF_BYPOSITION);
    for (const auto& control : form.controls)
        if (control->menuPopup != 0) win16::DestroyMenu(std::exchange(control->menuPopup, 0));
    win16::DestroyMenu(std::exchange(form.menuBar, 0));
}

// An MDI form's bar may show a child's menus, and its window list.
void Forms::OnMenuCommand(Form& shown, WORD id) {
    Form& form = IsMdiFrame(shown) && shown.menusShownFrom != nullptr ? *shown.menusShownFrom : shown;
    if (id >= kFirstWindowCommand && FrameOf(form) != nullptr) {
        WORD number = kFirstWindowCommand;
        for (const auto& each : forms_)
            if (each->mdiFrame == FrameOf(form) && win16::IsWindowVisible(each->self().window) != 0 && number++ == id) {
                if (win16::IsIconic(each->self().window) != 0)
                    win16::ShowWindow(each->self().window, win16::SW_RESTORE);
                ActivateChild(*each);
                return;
            }
        return;
    }
    for (const auto& control : form.controls)
        if (IsMenu(*control) && control->menuId == id) {
            RaiseEvent(*control, "Click");
            return;
        }
}

void Forms::OnMenuDrops(Form& shown, WORD popup) {
    Form& form = IsMdiFrame(shown) && shown.menusShownFrom != nullptr ? *shown.menusShownFrom : shown;
    for (const auto& control : form.controls)
        if (IsMenu(*control) && control->menuPopup == popup) {
            RaiseEvent(*control, "Click");
            return;
        }
}

void Forms::PopupMenu(Control& menu, std::optional<win16::POINT> at, win16::UINT flags) {
    Form& form = *menu.form;
    if (!IsMenu(menu) || form.self().window == 0) throw PropertyError(kInvalidPropertyValue, "PopupMenu takes a menu");
    if (!DropsMenus(form, menu)) return;
    if (menu.menuPopup == 0) menu.menuPopup = win16::CreatePopupMenu();
    FillMenu(form, menu.menuPopup, &menu);
    const win16::POINT screen = at ? win16::ClientToScreen(form.self().window, *at) : win16::GetCursorPos();
    const HWND window = form.self().window;
    win16::TrackPopupMenu(menu.menuPopup, flags, screen.x, screen.y, 0, window, 0);
    win16::MSG chosen;
    if (win16::IsWindow(window) != 0 &&
        win16::PeekMessage(chosen, window, win16::WM_COMMAND, win16::WM_COMMAND, win16::PM_REMOVE) != 0)
        win16::DispatchMessage(chosen);
}

// The key goes to the menu and no further: the control with the focus sees neither it nor the
// character it makes.
bool Forms::TakeShortcut(Control& control, win16::UINT message, win16::WPARAM key) {
    if (message != win16::WM_KEYDOWN && message != win16::WM_SYSKEYDOWN) return false;
    const ShortcutKey pressed{static_cast<win16::BYTE>(key), (win16::GetKeyState(win16::VK_SHIFT) & 0x8000) != 0,
                              (win16::GetKeyState(win16::VK_CONTROL) & 0x8000) != 0,
                              (win16::GetKeyState(win16::VK_MENU) & 0x8000) != 0};
    // A child's controls take the MDI form's shortcuts too.
    std::vector<Control*> menus;
    for (Form* form : {control.form, control.form->mdiFrame})
        if (form != nullptr)
            for (const auto& each : form->controls) menus.push_back(each.get());
    for (Control* each : menus) {
        if (!IsMenu(*each)) continue;
        std::optional<ShortcutKey> shortcut = ParseShortcut(StoredText(*each, "Shortcut"));
        if (!shortcut || *shortcut != pressed || !Reachable(*each)) continue;
        win16::MSG character;
        const win16::UINT made = message == win16::WM_KEYDOWN ? win16::WM_CHAR : win16::WM_SYSCHAR;
        win16::PeekMessage(character, control.window, made, made, win16::PM_REMOVE);
        RaiseEvent(*each, "Click");
        return true;
    }
    return false;
}

}  // namespace vbhost
