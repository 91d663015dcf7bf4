#include "win16/user/window_states.h"

#include <algorithm>
#include <string>

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/machine.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/keyboard.h"
#include "win16/user/mdi_client.h"
#include "win16/user/menu_bar.h"
#include "win16/user/messages.h"
#include "win16/user/non_client.h"
#include "win16/user/painting.h"
#include "win16/user/system_facts.h"
#include "win16/user/user_system.h"
#include "win16/user/window_classes.h"
#include "win16/user/window_procedures.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

constexpr std::string_view kIconTitleClass = "#32772";
// The icon title's window word: the minimized window it names.
constexpr INT16 kTitledWindowWord = 0;
constexpr INT16 kIconTitleGap = 2;

INT16 Narrow(int value) { return static_cast<INT16>(value); }

WindowTree& Windows() { return Machine::Current().user().windows(); }

enum class Placement { Normal, Minimized, Maximized };

Placement PlacementOf(DWORD style) {
    if ((style & WS_MINIMIZE) != 0) return Placement::Minimized;
    if ((style & WS_MAXIMIZE) != 0) return Placement::Maximized;
    return Placement::Normal;
}

std::optional<Placement> Wanted(INT16 command) {
    switch (command) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: return Placement::Minimized;
    case SW_MAXIMIZE: return Placement::Maximized;
    case SW_RESTORE:
    case SW_SHOWNORMAL: return Placement::Normal;
    default: return std::nullopt;
    }
}

// The area a window minimizes and maximizes within, in its parent's client coordinates.
RECT Room(const Window& window) {
    if (window.parent != 0) return GetClientRect(window.parent);
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// Icons line up along the bottom from the left, a spacing apart, each in the first free place.
RECT IconPlace(const Window& window) {
    const RECT room = Room(window);
    const INT16 spacing = GetSystemMetrics(SM_CXICONSPACING);
    const INT16 rowHeight = GetSystemMetrics(SM_CYICONSPACING);
    const INT16 icon = GetSystemMetrics(SM_CXICON);
    const WindowList& siblings = window.parent != 0 ? Windows().Find(window.parent)->children : Windows().topLevel();
    const int perRow = std::max(1, (room.right - room.left) / spacing);
    for (int slot = 0;; ++slot) {
        const int x = room.left + (slot % perRow) * spacing + (spacing - icon) / 2;
        const int y = room.bottom - (slot / perRow + 1) * rowHeight + (rowHeight - icon) / 4;
        const RECT place{Narrow(x), Narrow(y), Narrow(x + icon), Narrow(y + icon)};
        const bool taken = std::ranges::any_of(siblings, [&](HWND other) {
            const Window* each = Windows().Find(other);
            return other != window.handle && (each->style & WS_MINIMIZE) != 0 && (each->style & WS_VISIBLE) != 0 &&
                   each->rect == place;
        });
        if (!taken) return place;
    }
}

// Filled to the room's edges, the frame lying beyond them.
RECT MaximizedPlace(const Window& window) {
    const RECT room = Room(window);
    Window framed = window;
    framed.style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    framed.menuBarHeight = 0;
    const RECT inside = Windows().AreaInsideFrame(framed);
    const INT16 sides = inside.left;
    return {Narrow(room.left - sides), Narrow(room.top - sides), Narrow(room.right + sides),
            Narrow(room.bottom + sides)};
}

// The title lies beside the icon among the same windows: on the screen, or in an MDI client.
HWND IconTitleOf(HWND window) {
    const HWND parent = GetParent(window);
    const bool child = (GetWindowLong(window, GWL_STYLE) & WS_CHILD) != 0;
    const Window* holder = child ? Windows().Find(parent) : nullptr;
    for (HWND each : holder != nullptr ? holder->children : Windows().topLevel())
        if (GetClassName(each) == kIconTitleClass && GetWindowWord(each, kTitledWindowWord) == window) return each;
    return 0;
}

// Centred under the icon, as wide as its text.
RECT IconTitlePlace(HWND window) {
    const Window* found = Windows().Find(window);
    const RECT icon = found->rect;
    HDC dc = GetDC(0);
    HGDIOBJ previous = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    const INT16 width = Narrow(TextWidth(dc, GetWindowText(window)) + 4);
    const INT16 height = LineHeight(dc);
    SelectObject(dc, previous);
    ReleaseDC(0, dc);
    const auto left = Narrow((icon.left + icon.right - width) / 2);
    const auto top = Narrow(icon.bottom + kIconTitleGap);
    return {left, top, Narrow(left + width), Narrow(top + height)};
}

// The title under an icon: the desktop's colour, or the active caption's while its window is the
// active one, in a small font.
void PaintIconTitle(HWND title) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(title, paint);
    const HWND titled = GetWindowWord(title, kTitledWindowWord);
    const bool active = GetActiveWindow() == titled;
    FillSolid(dc, GetClientRect(title), GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_BACKGROUND));
    HGDIOBJ previous = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
    RECT text = GetClientRect(title);
    DrawText(dc, GetWindowText(titled), text, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    EndPaint(title, paint);
}

LRESULT IconTitleProcedure(HWND title, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: PaintIconTitle(title); return 0;
    case WM_ERASEBKGND: return 1;
    default: return DefWindowProc(title, message, wParam, lParam);
    }
}

void ShowIconTitle(HWND window) {
    if (!GetClassInfo(kIconTitleClass)) {
        WindowClass titleClass;
        titleClass.name = std::string(kIconTitleClass);
        titleClass.procedure = MakeWindowProcedure(&IconTitleProcedure);
        titleClass.windowExtra = 2;
        RegisterClass(titleClass);
    }
    const bool child = (GetWindowLong(window, GWL_STYLE) & WS_CHILD) != 0;
    const RECT place = IconTitlePlace(window);
    HWND title = CreateWindow(std::string(kIconTitleClass), "", child ? WS_CHILD : WS_POPUP, place.left, place.top,
                              Narrow(place.right - place.left), Narrow(place.bottom - place.top),
                              child ? GetParent(window) : HWND{0}, 0);
    SetWindowWord(title, kTitledWindowWord, window);
    ShowWindow(title, SW_SHOWNA);
}

}  // namespace

void DestroyIconTitle(HWND window) {
    if (HWND title = IconTitleOf(window); title != 0) DestroyWindow(title);
}

void MoveIconTitle(HWND window) {
    const HWND title = IconTitleOf(window);
    if (title == 0) return;
    const RECT place = IconTitlePlace(window);
    MoveWindow(title, place.left, place.top, Narrow(place.right - place.left), Narrow(place.bottom - place.top), 1);
}

BOOL IsIconic(HWND window) { return (GetWindowLong(window, GWL_STYLE) & WS_MINIMIZE) != 0 ? 1 : 0; }

BOOL IsZoomed(HWND window) { return (GetWindowLong(window, GWL_STYLE) & WS_MAXIMIZE) != 0 ? 1 : 0; }

void ApplyPlacement(HWND handle, INT16 command) {
    Window* window = Windows().Find(handle);
    const std::optional<Placement> wanted = Wanted(command);
    if (window == nullptr || !wanted) return;
    const Placement now = PlacementOf(window->style);
    if (*wanted == now) return;
    if (now == Placement::Normal) window->normalRect = window->rect;
    const bool visible = Windows().IsVisible(handle);
    const RECT before = window->rect;
    DWORD style = window->style & ~(WS_MINIMIZE | WS_MAXIMIZE);
    if (*wanted == Placement::Minimized) style |= WS_MINIMIZE;
    if (*wanted == Placement::Maximized) style |= WS_MAXIMIZE;
    Windows().SetStyle(*window, style);
    const RECT after = *wanted == Placement::Minimized   ? IconPlace(*window)
                       : *wanted == Placement::Maximized ? MaximizedPlace(*window)
                                                         : window->normalRect;
    Windows().SetRect(*window, after);
    window->menuBarHeight = MenuBarHeight(*window);
    Windows().SetRect(*window, after);
    if (now == Placement::Minimized) DestroyIconTitle(handle);
    // A minimized window keeps the activation but not the keyboard.
    if (*wanted == Placement::Minimized && GetFocus() != 0) {
        for (HWND focus = GetFocus(); focus != 0; focus = GetParent(focus))
            if (focus == handle) {
                SetFocus(0);
                break;
            }
    }
    if (visible) {
        ExposeArea(window->parent, before);
        InvalidateWholeWindow(handle);
        if (*wanted == Placement::Minimized) ShowIconTitle(handle);
    }
    const WPARAM kind = *wanted == Placement::Minimized   ? SIZE_MINIMIZED
                        : *wanted == Placement::Maximized ? SIZE_MAXIMIZED
                                                          : SIZE_RESTORED;
    SendMessage(handle, WM_SIZE, kind, ClientSizeParameter(handle));
    if (const Window* still = Windows().Find(handle)) SendMessage(handle, WM_MOVE, 0, ClientPositionParameter(*still));
    if (*wanted != Placement::Minimized && GetActiveWindow() == handle && GetFocus() == 0) SetFocus(handle);
}

void ShowActivation(HWND window) {
    if (!Windows().IsVisible(window)) return;
    if (IsIconic(window) != 0) {
        if (HWND title = IconTitleOf(window); title != 0) InvalidateRect(title, 0, 0);
        return;
    }
    PaintFrame(window);
    // A frame's active document window shows the frame's look.
    if (const Window* found = Windows().Find(window))
        for (HWND child : found->children)
            if (HWND document = MdiActiveChild(child); document != 0 && IsIconic(document) == 0) PaintFrame(document);
}

}  // namespace win16
