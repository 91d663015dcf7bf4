#include "win16/user/windows.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "win16/gdi/device_contexts.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/menu_bar.h"
#include "win16/user/messages.h"
#include "win16/user/non_client.h"
#include "win16/user/painting.h"
#include "win16/user/user_system.h"
#include "win16/user/window_states.h"

namespace win16 {

namespace {

WindowTree& Windows() { return Machine::Current().user().windows(); }

POINT ReadPoint(SEGPTR at) {
    FarBytes(at, 4);
    return {static_cast<INT16>(FarReadWord(at)), static_cast<INT16>(FarReadWord(FarAdvance(at, 2)))};
}

void WritePoint(SEGPTR at, POINT point) {
    FarWriteWord(at, static_cast<WORD>(point.x));
    FarWriteWord(FarAdvance(at, 2), static_cast<WORD>(point.y));
}

// The extra bytes a positive index reaches, or null when they lie outside the window's.
BYTE* ExtraBytes(Window& window, INT16 index, size_t width) {
    if (index < 0 || static_cast<size_t>(index) + width > window.extra.size()) return nullptr;
    return window.extra.data() + index;
}

// A window's text on its way to or from the window procedure, in a segment of USER's own: a long
// one would not fit on the caller's stack.
class TextSegment {
public:
    explicit TextSegment(DWORD size) : selector_(Machine::Current().selectors().Allocate(size, "window text")) {
        if (selector_ == 0) throw std::length_error("a window's text of " + std::to_string(size - 1) + " bytes");
    }
    ~TextSegment() { Machine::Current().selectors().Free(selector_); }
    TextSegment(const TextSegment&) = delete;
    TextSegment& operator=(const TextSegment&) = delete;

    SEGPTR address() const { return MAKESEGPTR(selector_, 0); }

private:
    WORD selector_;
};

bool Activates(INT16 command) { return command != SW_SHOWNOACTIVATE && command != SW_SHOWNA; }

// A window that comes to the top repaints what the windows above it covered.
void BringToTop(HWND window) {
    Window* found = Windows().Find(window);
    if (found == nullptr) return;
    bool covered = false;
    const RECT place = Windows().WindowRectOnScreen(*found);
    for (const RECT& over : Windows().CoveringRects(*found, false))
        covered = covered || !RectIsEmpty(IntersectRects(over, place));
    Windows().BringToTop(*found);
    if (covered) InvalidateWholeWindow(window);
}

// The window comes to the top, the caption of the window that was active takes the inactive look,
// and both are told (WM_ACTIVATE: 0 for the one that loses it, 1 for the one that gains it).
HWND Activate(HWND window) {
    HWND previous = Windows().active();
    BringToTop(window);
    if (previous == window) return previous;
    Windows().SetActive(window);
    ShowActivation(previous);
    if (IsWindow(previous) != 0) SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(window));
    if (IsWindow(window) != 0 && Windows().active() == window)
        SendMessage(window, WM_ACTIVATE, WA_ACTIVE, static_cast<LPARAM>(previous));
    return previous;
}

}  // namespace

void ActivateTheNextWindow(HWND leaving) {
    if (Windows().active() != leaving) return;
    const WindowList& tops = Windows().topLevel();
    for (auto each = tops.rbegin(); each != tops.rend(); ++each) {
        const Window* window = Windows().Find(*each);
        if (*each == leaving || window->destroying || (window->style & WS_VISIBLE) == 0 ||
            (window->style & WS_DISABLED) != 0 || (window->style & WS_CAPTION) == 0)
            continue;
        SetActiveWindow(*each);
        return;
    }
    Windows().SetActive(0);
}

LPARAM ClientSizeParameter(HWND window) {
    RECT client = GetClientRect(window);
    return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
}

LPARAM ClientPositionParameter(const Window& window) {
    RECT client = Windows().ClientArea(window);
    return static_cast<LPARAM>(
        MAKELONG(static_cast<WORD>(window.rect.left + client.left), static_cast<WORD>(window.rect.top + client.top)));
}

BOOL IsWindow(HWND window) { return window == kDesktopWindow || Windows().Find(window) != nullptr ? 1 : 0; }

HWND GetParent(HWND window) {
    const Window* found = Windows().Find(window);
    if (found == nullptr) return 0;
    return found->parent != 0 ? found->parent : found->owner;
}

HWND GetDlgItem(HWND parent, INT16 id) {
    const Window* found = Windows().Find(parent);
    if (found == nullptr) return 0;
    for (HWND child : found->children)
        if (Windows().Find(child)->id == static_cast<WORD>(id)) return child;
    return 0;
}

HWND GetWindow(HWND window, WORD relation) {
    const WindowList& topLevel = Windows().topLevel();
    if (window == kDesktopWindow) return relation == GW_CHILD && !topLevel.empty() ? topLevel.back() : 0;
    const Window* found = Windows().Find(window);
    if (found == nullptr) return 0;
    if (relation == GW_CHILD) return found->children.empty() ? 0 : found->children.back();
    if (relation == GW_OWNER) return found->owner;
    const Window* parent = Windows().Find(found->parent);
    const WindowList& siblings = parent != nullptr ? parent->children : topLevel;
    auto at = std::find(siblings.begin(), siblings.end(), window);
    switch (relation) {
    case GW_HWNDFIRST: return siblings.back();
    case GW_HWNDLAST: return siblings.front();
    case GW_HWNDNEXT: return at == siblings.begin() || at == siblings.end() ? 0 : *(at - 1);
    case GW_HWNDPREV: return at == siblings.end() || at + 1 == siblings.end() ? 0 : *(at + 1);
    default: return 0;
    }
}

LONG GetWindowLong(HWND window, INT16 index) {
    Window* found = Windows().Find(window);
    if (found == nullptr) return 0;
    switch (index) {
    case GWL_WNDPROC: return static_cast<LONG>(found->procedure);
    case GWL_HINSTANCE: return found->instance;
    case GWL_HWNDPARENT: return GetParent(window);
    case GWL_ID: return found->id;
    case GWL_STYLE: return static_cast<LONG>(found->style);
    case GWL_EXSTYLE: return static_cast<LONG>(found->exStyle);
    default: break;
    }
    const BYTE* bytes = ExtraBytes(*found, index, 4);
    if (bytes == nullptr) return 0;
    return static_cast<LONG>(
        MAKELONG(static_cast<WORD>(bytes[0] | bytes[1] << 8), static_cast<WORD>(bytes[2] | bytes[3] << 8)));
}

LONG SetWindowLong(HWND window, INT16 index, LONG value) {
    Window* found = Windows().Find(window);
    if (found == nullptr) return 0;
    LONG previous = GetWindowLong(window, index);
    auto unsignedValue = static_cast<DWORD>(value);
    switch (index) {
    case GWL_WNDPROC: found->procedure = unsignedValue; return previous;
    case GWL_STYLE: Windows().SetStyle(*found, unsignedValue); return previous;
    case GWL_EXSTYLE: found->exStyle = unsignedValue; return previous;
    case GWL_ID: found->id = LOWORD(unsignedValue); return previous;
    default: break;
    }
    BYTE* bytes = ExtraBytes(*found, index, 4);
    if (bytes == nullptr) return 0;
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<BYTE>(unsignedValue >> (8 * i));
    return previous;
}

WORD GetWindowWord(HWND window, INT16 index) {
    Window* found = Windows().Find(window);
    if (found == nullptr) return 0;
    if (index < 0) return LOWORD(static_cast<DWORD>(GetWindowLong(window, index)));
    const BYTE* bytes = ExtraBytes(*found, index, 2);
    return bytes == nullptr ? 0 : static_cast<WORD>(bytes[0] | bytes[1] << 8);
}

WORD SetWindowWord(HWND window, INT16 index, WORD value) {
    Window* found = Windows().Find(window);
    if (found == nullptr) return 0;
    WORD previous = GetWindowWord(window, index);
    if (index == GWW_ID) {
        found->id = value;
        return previous;
    }
    BYTE* bytes = ExtraBytes(*found, index, 2);
    if (bytes == nullptr) return 0;
    bytes[0] = static_cast<BYTE>(value);
    bytes[1] = static_cast<BYTE>(value >> 8);
    return previous;
}

RECT GetClientRect(HWND window) {
    if (window == kDesktopWindow) return GetWindowRect(window);
    const Window* found = Windows().Find(window);
    if (found == nullptr) return {};
    RECT client = Windows().ClientArea(*found);
    return {0, 0, static_cast<INT16>(client.right - client.left), static_cast<INT16>(client.bottom - client.top)};
}

RECT GetWindowRect(HWND window) {
    if (window == kDesktopWindow) {
        const GdiConfiguration& screen = Machine::Current().configuration().gdi;
        return {0, 0, static_cast<INT16>(screen.width), static_cast<INT16>(screen.height)};
    }
    const Window* found = Windows().Find(window);
    return found == nullptr ? RECT{} : Windows().WindowRectOnScreen(*found);
}

void GetClientRect(HWND window, SEGPTR rect) { WriteRect(rect, GetClientRect(window)); }

void GetWindowRect(HWND window, SEGPTR rect) { WriteRect(rect, GetWindowRect(window)); }

POINT ClientToScreen(HWND window, POINT point) {
    const Window* found = Windows().Find(window);
    if (found == nullptr) return point;
    POINT origin = Windows().ClientOriginOnScreen(*found);
    return {static_cast<INT16>(point.x + origin.x), static_cast<INT16>(point.y + origin.y)};
}

POINT ScreenToClient(HWND window, POINT point) {
    const Window* found = Windows().Find(window);
    if (found == nullptr) return point;
    POINT origin = Windows().ClientOriginOnScreen(*found);
    return {static_cast<INT16>(point.x - origin.x), static_cast<INT16>(point.y - origin.y)};
}

void ClientToScreen(HWND window, SEGPTR point) { WritePoint(point, ClientToScreen(window, ReadPoint(point))); }

void ScreenToClient(HWND window, SEGPTR point) { WritePoint(point, ScreenToClient(window, ReadPoint(point))); }

HWND WindowFromPoint(POINT screen) { return Windows().WindowFromPoint(screen); }

void MoveWindow(HWND window, INT16 x, INT16 y, INT16 width, INT16 height, BOOL repaint) {
    Window* found = Windows().Find(window);
    if (found == nullptr) return;
    RECT before = found->rect;
    RECT after{x, y, static_cast<INT16>(x + width), static_cast<INT16>(y + height)};
    if (before == after) return;
    Windows().SetRect(*found, after);
    // A narrower or wider window may wrap its menu bar's titles differently.
    if (const INT16 bar = MenuBarHeight(*found); bar != found->menuBarHeight) {
        found->menuBarHeight = bar;
        Windows().SetRect(*found, after);
    }
    if (repaint != 0 && Windows().IsVisible(window)) {
        ExposeArea(found->parent, before);
        InvalidateWholeWindow(window);
    }
    if ((found->style & WS_MINIMIZE) != 0) MoveIconTitle(window);
    if (before.left != after.left || before.top != after.top)
        SendMessage(window, WM_MOVE, 0, ClientPositionParameter(*found));
    bool resized = before.right - before.left != width || before.bottom - before.top != height;
    if (resized && IsWindow(window)) SendMessage(window, WM_SIZE, SIZE_RESTORED, ClientSizeParameter(window));
}

BOOL ShowWindow(HWND window, INT16 command) {
    Window* found = Windows().Find(window);
    if (found == nullptr) return 0;
    ApplyPlacement(window, command);
    if ((found = Windows().Find(window)) == nullptr) return 0;
    bool wasVisible = (found->style & WS_VISIBLE) != 0;
    bool show = command != SW_HIDE;
    if (show == wasVisible) return wasVisible ? 1 : 0;
    SendMessage(window, WM_SHOWWINDOW, show ? 1 : 0, 0);
    if ((found = Windows().Find(window)) == nullptr) return wasVisible ? 1 : 0;
    if (show) {
        Windows().SetStyle(*found, found->style | WS_VISIBLE);
        if (found->parent == 0 && Activates(command)) Activate(window);
        InvalidateWholeWindow(window);
    } else {
        Windows().SetStyle(*found, found->style & ~WS_VISIBLE);
        ExposeArea(found->parent, found->rect);
        if (found->parent == 0) ActivateTheNextWindow(window);
    }
    return wasVisible ? 1 : 0;
}

BOOL IsWindowVisible(HWND window) { return window == kDesktopWindow || Windows().IsVisible(window) ? 1 : 0; }

BOOL EnableWindow(HWND window, BOOL enable) {
    Window* found = Windows().Find(window);
    if (found == nullptr) return 0;
    bool wasDisabled = (found->style & WS_DISABLED) != 0;
    if (wasDisabled == (enable == 0)) return wasDisabled ? 1 : 0;
    Windows().SetStyle(*found, enable != 0 ? found->style & ~WS_DISABLED : found->style | WS_DISABLED);
    SendMessage(window, WM_ENABLE, enable != 0 ? 1 : 0, 0);
    return wasDisabled ? 1 : 0;
}

BOOL IsWindowEnabled(HWND window) {
    const Window* found = Windows().Find(window);
    return found != nullptr && (found->style & WS_DISABLED) == 0 ? 1 : 0;
}

HWND GetActiveWindow() { return Windows().active(); }

HWND SetActiveWindow(HWND window) {
    HWND previous = Windows().active();
    if (window == previous) return previous;
    const Window* found = Windows().Find(window);
    if (found == nullptr || found->parent != 0) return previous;
    Activate(window);
    ShowActivation(window);
    return previous;
}

std::string GetClassName(HWND window) {
    const Window* found = Windows().Find(window);
    const WindowClass* windowClass =
        found != nullptr ? Machine::Current().user().classes().Find(found->classAtom) : nullptr;
    return windowClass != nullptr ? windowClass->name : std::string();
}

INT16 GetClassName(HWND window, SEGPTR buffer, INT16 bufferSize) {
    std::string name = GetClassName(window);
    if (bufferSize <= 0 || name.empty()) return 0;
    size_t count = std::min<size_t>(name.size(), static_cast<size_t>(bufferSize - 1));
    auto bytes = FarBytes(buffer, static_cast<DWORD>(count + 1));
    std::copy_n(name.begin(), count, bytes.begin());
    bytes[count] = 0;
    return static_cast<INT16>(count);
}

void SetWindowText(HWND window, SEGPTR text) { SendMessage(window, WM_SETTEXT, 0, static_cast<LPARAM>(text)); }

void SetWindowText(HWND window, const std::string& text) {
    TextSegment room(static_cast<DWORD>(text.size() + 1));
    auto bytes = FarBytes(room.address(), static_cast<DWORD>(text.size() + 1));
    std::ranges::copy(text, bytes.begin());
    bytes[text.size()] = 0;
    SetWindowText(window, room.address());
}

INT16 GetWindowText(HWND window, SEGPTR buffer, INT16 bufferSize) {
    if (bufferSize <= 0) return 0;
    return static_cast<INT16>(
        SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(bufferSize), static_cast<LPARAM>(buffer)));
}

// WM_GETTEXT measures its buffer in a word, so that a text of 65,534 characters is the longest read.
std::string GetWindowText(HWND window) {
    auto length = static_cast<WORD>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
    auto size = static_cast<DWORD>(length + 1);
    TextSegment room(size);
    auto copied = static_cast<WORD>(
        SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(std::min<DWORD>(size, 0xFFFF)), room.address()));
    auto bytes = FarBytes(room.address(), std::min<DWORD>(copied, length));
    return std::string(bytes.begin(), bytes.end());
}

INT16 GetWindowTextLength(HWND window) { return static_cast<INT16>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)); }

}  // namespace win16
