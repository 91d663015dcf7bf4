// MDI forms as Visual Basic 2.0 and 3.0 have them: an MDIForm whose client area (below and above
// the picture boxes aligned to its top and bottom) holds the forms whose MDIChild is True, each
// placed a step below and right of the one before; the active child's menus on the MDI form's
// bar in place of the MDI form's own while it has any; a menu with WindowList listing the
// children; Arrange cascading, tiling or lining up the icons; Ctrl+F4 closing a child and Ctrl+F6
// going to the next.
#include <algorithm>

#include "vbhost/forms/forms.h"
#include "win16/user/keyboard.h"
#include "win16/user/mdi_client.h"
#include "win16/user/menus.h"
#include "win16/user/messages.h"
#include "win16/user/system_facts.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

namespace vbhost {

using win16::HWND;
using win16::INT16;

namespace {

constexpr int32_t kAlignTop = 1;
constexpr int32_t kAlignBottom = 2;

INT16 Narrow(int value) { return static_cast<INT16>(value); }

}  // namespace

bool IsMdiFrame(const Form& form) {
    return !form.controls.empty() && form.controls.front()->controlClass->kind == IntrinsicKind::MdiFrame;
}

void Forms::MakeMdiClient(Form& frame) {
    frame.mdiClient = win16::CreateMdiClient(frame.self().window, win16::GetClientRect(frame.self().window));
    LayOutFrame(frame);
}

// The aligned picture boxes take the top and bottom, the full width; the client area the rest.
void Forms::LayOutFrame(Form& frame) {
    if (frame.mdiClient == 0) return;
    const win16::RECT client = win16::GetClientRect(frame.self().window);
    int top = 0;
    int bottom = client.bottom;
    for (const auto& control : frame.controls) {
        const int32_t align = StoredNumber(*control, "Align");
        if (control->window == 0 || control->container != &frame.self() ||
            (align != kAlignTop && align != kAlignBottom))
            continue;
        const int height = win16::GetWindowRect(control->window).bottom - win16::GetWindowRect(control->window).top;
        const int y = align == kAlignTop ? top : bottom - height;
        win16::MoveWindow(control->window, 0, Narrow(y), client.right, Narrow(height), 1);
        if (align == kAlignTop) top += height;
        else bottom -= height;
    }
    win16::MoveWindow(frame.mdiClient, 0, Narrow(top), client.right, Narrow(std::max(0, bottom - top)), 1);
}

// A step (a caption's height) below and right of the children already there, three quarters of
// the client area in size, as Windows places a new document window.
void Forms::PlaceNewChild(Form& child) {
    Form& frame = *child.mdiFrame;
    const win16::RECT area = win16::GetClientRect(frame.mdiClient);
    int children = 0;
    for (const auto& form : forms_)
        if (form->mdiFrame == &frame && form.get() != &child) ++children;
    const int step = win16::GetSystemMetrics(win16::SM_CYCAPTION) + win16::GetSystemMetrics(win16::SM_CYFRAME);
    const int offset = (children * step) % std::max(step, area.bottom / 2);
    const int32_t twips = 1440 / PixelsPerInch();
    Control& self = child.self();
    const std::pair<std::string_view, int32_t> place[] = {{"Left", offset * twips},
                                                          {"Top", offset * twips},
                                                          {"Width", area.right * 3 / 4 * twips},
                                                          {"Height", area.bottom * 3 / 4 * twips}};
    for (const auto& [name, value] : place) self.values[*self.controlClass->FindProperty(name)].number = value;
    MoveToStoredPlace(self);
}

Form* Forms::ActiveChild(Form& frame) {
    Control* child = FromWindow(win16::MdiActiveChild(frame.mdiClient));
    return child != nullptr && child->IsForm() ? child->form : nullptr;
}

// The active child's menus, while it has any to show, else the MDI form's own.
void Forms::ShowFrameMenus(Form& frame) {
    Form* child = ActiveChild(frame);
    Form* shown =
        child != nullptr && child->menuBar != 0 && win16::GetMenuItemCount(child->menuBar) > 0 ? child : &frame;
    frame.menusShownFrom = shown;
    if (shown->menuBar != 0) FillMenu(*shown, shown->menuBar, &shown->self());  // its window list as it is now
    const HWND window = frame.self().window;
    const bool any = shown->menuBar != 0 && win16::GetMenuItemCount(shown->menuBar) > 0;
    win16::SetMenu(window, any ? shown->menuBar : win16::WORD{0});
    win16::DrawMenuBar(window);
}

void Forms::Arrange(Form& frame, int how) {
    constexpr int kCascade = 0;
    constexpr int kTileHorizontal = 1;
    constexpr int kTileVertical = 2;
    switch (how) {
    case kCascade: win16::MdiCascade(frame.mdiClient); break;
    case kTileHorizontal: win16::MdiTile(frame.mdiClient, true); break;
    case kTileVertical: win16::MdiTile(frame.mdiClient, false); break;
    default: win16::MdiArrangeIcons(frame.mdiClient); break;
    }
}

void Forms::ActivateChild(Form& child) {
    if (child.mdiFrame == nullptr) return;
    win16::MdiActivate(child.mdiFrame->mdiClient, child.self().window);
}

// Ctrl+F4 and Ctrl+F6 in a child, before its controls see them.
bool Forms::TakeChildKey(Control& control, win16::UINT message, win16::WPARAM key) {
    Form& form = *control.form;
    if (form.mdiFrame == nullptr || message != win16::WM_KEYDOWN ||
        (win16::GetKeyState(win16::VK_CONTROL) & 0x8000) == 0)
        return false;
    if (key == win16::VK_F4) {
        win16::PostMessage(form.self().window, win16::WM_CLOSE, 0, 0);
        return true;
    }
    if (key == win16::VK_F1 + 5) {
        win16::MdiNext(form.mdiFrame->mdiClient);
        return true;
    }
    return false;
}

}  // namespace vbhost
