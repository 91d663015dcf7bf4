#include "win16/user/cursors.h"

#include <algorithm>
#include <array>

#include "win16/machine.h"
#include "win16/user/messages.h"
#include "win16/user/non_client.h"
#include "win16/user/user_system.h"
#include "win16/user/window_classes.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

constexpr std::array kStockCursors{IDC_ARROW, IDC_IBEAM,    IDC_WAIT,     IDC_CROSS,  IDC_UPARROW, IDC_SIZE,
                                   IDC_ICON,  IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS,  IDC_NO};

// The sizing arrow of a border, from HTLEFT to HTBOTTOMRIGHT.
HCURSOR SizingCursor(UINT hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT: return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM: return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return IDC_SIZENESW;
    default: return IDC_ARROW;
    }
}

HCURSOR ClassCursor(HWND window) {
    User& user = Machine::Current().user();
    const Window* found = user.windows().Find(window);
    const WindowClass* windowClass = found != nullptr ? user.classes().Find(found->classAtom) : nullptr;
    return windowClass != nullptr ? windowClass->cursor : 0;
}

}  // namespace

HCURSOR LoadCursor(HINSTANCE instance, SEGPTR name) {
    const auto number = static_cast<WORD>(name & 0xFFFF);
    if (instance != 0 || (name >> 16) != 0) return 0;
    return std::ranges::find(kStockCursors, number) != kStockCursors.end() ? number : 0;
}

HCURSOR SetCursor(HCURSOR cursor) { return Machine::Current().user().mouse().SetShape(cursor); }

HCURSOR GetCursor() { return Machine::Current().user().mouse().shape(); }

void AskForCursor(HWND window, UINT hit, UINT mouseMessage) {
    SendMessage(window, WM_SETCURSOR, window, static_cast<LPARAM>(MAKELONG(static_cast<WORD>(hit), mouseMessage)));
}

LRESULT DefaultSetCursor(HWND window, WPARAM wParam, LPARAM lParam) {
    const HWND parent = GetParent(window);
    const bool child = (GetWindowLong(window, GWL_STYLE) & WS_CHILD) != 0;
    if (parent != 0 && child && SendMessage(parent, WM_SETCURSOR, wParam, lParam) != 0) return 1;
    const UINT hit = LOWORD(static_cast<DWORD>(lParam));
    if (hit != HTCLIENT) {
        SetCursor(SizingCursor(hit));
        return 0;
    }
    // Only the window the mouse is over shows its class's cursor; its parents were asked.
    if (static_cast<HWND>(wParam) == window) SetCursor(ClassCursor(window) != 0 ? ClassCursor(window) : IDC_ARROW);
    return 0;
}

}  // namespace win16
