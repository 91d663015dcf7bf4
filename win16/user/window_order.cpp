#include "win16/user/window_order.h"

#include <string>

#include "win16/kernel/lstr.h"
#include "win16/machine.h"
#include "win16/user/painting.h"
#include "win16/user/user_system.h"
#include "win16/user/window_classes.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

WindowTree& Windows() { return Machine::Current().user().windows(); }

bool SameText(std::string_view first, std::string_view second) {
    return first.size() == second.size() && std::equal(first.begin(), first.end(), second.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           });
}

// Changes the window's place in the order, repainting what that uncovers or covers.
void Reorder(Window& window, HWND insertAfter) {
    Window* parent = Windows().Find(window.parent);
    const WindowList& siblings = parent != nullptr ? parent->children : Windows().topLevel();
    if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        if (parent != nullptr) return;
        window.exStyle = insertAfter == HWND_TOPMOST ? window.exStyle | WS_EX_TOPMOST : window.exStyle & ~WS_EX_TOPMOST;
        Windows().BringToTop(window);
    } else if (insertAfter == HWND_TOP) {
        Windows().BringToTop(window);
    } else if (insertAfter == HWND_BOTTOM) {
        Windows().PlaceAbove(window, 0);
    } else {
        // Just below the window named, among the siblings.
        auto at = std::find(siblings.begin(), siblings.end(), insertAfter);
        if (at == siblings.end()) return;
        Windows().PlaceAbove(window, at == siblings.begin() ? 0 : *(at - 1));
    }
    if (Windows().IsVisible(window.handle)) ExposeArea(window.parent, window.rect);
}

}  // namespace

BOOL SetWindowPos(HWND window, HWND insertAfter, INT16 x, INT16 y, INT16 width, INT16 height, UINT flags) {
    Window* found = Windows().Find(window);
    if (found == nullptr) return 0;
    const RECT now = found->rect;
    if ((flags & SWP_NOMOVE) == 0 || (flags & SWP_NOSIZE) == 0) {
        INT16 left = flags & SWP_NOMOVE ? now.left : x;
        INT16 top = flags & SWP_NOMOVE ? now.top : y;
        INT16 across = flags & SWP_NOSIZE ? static_cast<INT16>(now.right - now.left) : width;
        INT16 down = flags & SWP_NOSIZE ? static_cast<INT16>(now.bottom - now.top) : height;
        MoveWindow(window, left, top, across, down, (flags & SWP_NOREDRAW) == 0);
    }
    if ((found = Windows().Find(window)) == nullptr) return 1;
    if ((flags & SWP_NOZORDER) == 0) Reorder(*found, insertAfter);
    if (flags & SWP_SHOWWINDOW) ShowWindow(window, SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW) ShowWindow(window, SW_HIDE);
    if ((flags & SWP_NOACTIVATE) == 0 && found->parent == 0 && IsWindowVisible(window)) SetActiveWindow(window);
    return 1;
}

void BringWindowToTop(HWND window) { SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

HWND FindWindow(SEGPTR className, SEGPTR title) {
    std::optional<std::string> wantedClass = className != 0 ? std::optional(TextAt(className)) : std::nullopt;
    std::optional<std::string> wantedTitle = title != 0 ? std::optional(TextAt(title)) : std::nullopt;
    const WindowList& topLevel = Windows().topLevel();
    for (auto at = topLevel.rbegin(); at != topLevel.rend(); ++at) {
        if (wantedClass && !SameText(GetClassName(*at), *wantedClass)) continue;
        if (wantedTitle && !SameText(Windows().Find(*at)->text, *wantedTitle)) continue;
        return *at;
    }
    return 0;
}

HWND GetDesktopWindow() { return kDesktopWindow; }

BOOL IsChild(HWND parent, HWND window) {
    for (const Window* found = Windows().Find(window); found != nullptr; found = Windows().Find(found->parent))
        if (found->parent == parent && parent != 0) return 1;
    return 0;
}

INT16 GetDlgCtrlID(HWND window) {
    const Window* found = Windows().Find(window);
    return found != nullptr && found->parent != 0 ? static_cast<INT16>(found->id) : 0;
}

HWND GetTopWindow(HWND window) { return GetWindow(window == 0 ? kDesktopWindow : window, GW_CHILD); }

HWND GetNextWindow(HWND window, UINT direction) {
    return direction == GW_HWNDNEXT || direction == GW_HWNDPREV ? GetWindow(window, static_cast<WORD>(direction)) : 0;
}

}  // namespace win16
