#include "win16/user/controls/scrollbar.h"

#include <algorithm>

#include "win16/gdi/fill.h"
#include "win16/memory/far_memory.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/controls.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/system_facts.h"
#include "win16/user/timers.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

constexpr UINT kRepeatTimer = 1;
constexpr UINT kFirstRepeatDelay = 400;
constexpr UINT kRepeatInterval = 100;

ScrollBarState& StateOf(HWND window) { return ControlsOfMachine().scrollBars().Of(window); }

bool IsVertical(HWND window) { return (static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & SBS_VERT) != 0; }

// The bar measured along its length: an arrow at each end, the track between them, and the box
// (square, as wide as the bar) when the range is not empty and the track has room for it.
struct Layout {
    int length = 0;
    int thickness = 0;
    int arrow = 0;
    int box = 0;       // 0: no box
    int boxStart = 0;  // from the bar's start
};

int Span(const ScrollBarState& state) { return state.maximum - state.minimum; }

Layout LayoutOf(HWND window, const ScrollBarState& state, INT16 position) {
    RECT client = GetClientRect(window);
    bool vertical = IsVertical(window);
    Layout layout;
    layout.length = vertical ? client.bottom : client.right;
    layout.thickness = vertical ? client.right : client.bottom;
    layout.arrow = std::min(layout.thickness, layout.length / 2);
    int track = layout.length - 2 * layout.arrow;
    if (Span(state) <= 0 || track < layout.thickness) return layout;
    layout.box = layout.thickness;
    layout.boxStart = layout.arrow + (position - state.minimum) * (track - layout.box) / Span(state);
    return layout;
}

INT16 DrawnPosition(const ScrollBarState& state) {
    return state.held == ScrollPart::Box ? state.trackPosition : state.position;
}

int AlongBar(HWND window, LPARAM lParam) {
    POINT point = PointOf(lParam);
    return IsVertical(window) ? point.y : point.x;
}

ScrollPart PartAt(const Layout& layout, int at) {
    if (at < 0 || at >= layout.length) return ScrollPart::None;
    if (at < layout.arrow) return ScrollPart::LineUp;
    if (at >= layout.length - layout.arrow) return ScrollPart::LineDown;
    if (layout.box == 0) return ScrollPart::None;
    if (at < layout.boxStart) return ScrollPart::PageUp;
    if (at < layout.boxStart + layout.box) return ScrollPart::Box;
    return ScrollPart::PageDown;
}

// The position that puts the box's start at `boxStart`, within the range.
INT16 PositionForBox(const Layout& layout, const ScrollBarState& state, int boxStart) {
    int track = layout.length - 2 * layout.arrow - layout.box;
    if (track <= 0) return state.minimum;
    int offset = std::clamp(boxStart - layout.arrow, 0, track);
    return static_cast<INT16>(state.minimum + (offset * Span(state) + track / 2) / track);
}

void Notify(HWND window, WORD code, INT16 position) {
    HWND parent = GetParent(window);
    if (parent == 0) return;
    SendMessage(parent, IsVertical(window) ? WM_VSCROLL : WM_HSCROLL, code,
                static_cast<LPARAM>(MAKELONG(static_cast<WORD>(position), window)));
}

WORD CodeOf(ScrollPart part) {
    switch (part) {
    case ScrollPart::LineUp: return SB_LINEUP;
    case ScrollPart::PageUp: return SB_PAGEUP;
    case ScrollPart::PageDown: return SB_PAGEDOWN;
    case ScrollPart::LineDown: return SB_LINEDOWN;
    case ScrollPart::Box:
    case ScrollPart::None: break;
    }
    return SB_ENDSCROLL;
}

LRESULT OnButtonDown(HWND window, LPARAM lParam) {
    ScrollBarState& state = StateOf(window);
    Layout layout = LayoutOf(window, state, state.position);
    int at = AlongBar(window, lParam);
    ScrollPart part = PartAt(layout, at);
    if (part == ScrollPart::None) return 0;
    SetCapture(window);
    state.held = part;
    state.pointer = at;
    if (part == ScrollPart::Box) {
        state.trackPosition = state.position;
        state.grip = at - layout.boxStart;
        return 0;
    }
    InvalidateRect(window, 0, 0);
    SetTimer(window, kRepeatTimer, kFirstRepeatDelay, 0);
    Notify(window, CodeOf(part), state.position);
    return 0;
}

// The held step again, while the pointer stays on its part: a page step stops once the box has
// come to the pointer.
LRESULT OnTimer(HWND window, WPARAM id) {
    ScrollBarState* state = ControlsOfMachine().scrollBars().Find(window);
    if (id != kRepeatTimer || state == nullptr) return 0;
    if (state->held == ScrollPart::None || state->held == ScrollPart::Box) {
        KillTimer(window, kRepeatTimer);
        return 0;
    }
    SetTimer(window, kRepeatTimer, kRepeatInterval, 0);
    if (PartAt(LayoutOf(window, *state, state->position), state->pointer) == state->held)
        Notify(window, CodeOf(state->held), state->position);
    return 0;
}

LRESULT OnMouseMove(HWND window, LPARAM lParam) {
    ScrollBarState* state = ControlsOfMachine().scrollBars().Find(window);
    if (state == nullptr || state->held == ScrollPart::None) return 0;
    state->pointer = AlongBar(window, lParam);
    if (state->held != ScrollPart::Box) return 0;
    Layout layout = LayoutOf(window, *state, state->position);
    INT16 position = PositionForBox(layout, *state, AlongBar(window, lParam) - state->grip);
    if (position == state->trackPosition) return 0;
    state->trackPosition = position;
    InvalidateRect(window, 0, 0);
    Notify(window, SB_THUMBTRACK, position);
    return 0;
}

LRESULT OnButtonUp(HWND window) {
    ScrollBarState* state = ControlsOfMachine().scrollBars().Find(window);
    if (state == nullptr || state->held == ScrollPart::None) return 0;
    ScrollPart released = std::exchange(state->held, ScrollPart::None);
    KillTimer(window, kRepeatTimer);
    ReleaseCapture();
    InvalidateRect(window, 0, 0);
    if (released == ScrollPart::Box) Notify(window, SB_THUMBPOSITION, state->trackPosition);
    Notify(window, SB_ENDSCROLL, GetScrollPos(window, SB_CTL));
    return 0;
}

// A piece of the bar from `start` for `length` pixels along it.
RECT Piece(bool vertical, int thickness, int start, int length) {
    auto from = static_cast<INT16>(start);
    auto to = static_cast<INT16>(start + length);
    auto across = static_cast<INT16>(thickness);
    return vertical ? RECT{0, from, across, to} : RECT{from, 0, to, across};
}

void DrawBox(HDC dc, const RECT& box, bool pressed) {
    DrawOutline(dc, box, GetSysColor(COLOR_WINDOWFRAME));
    DrawButtonFace(dc, Inset(box, 1), pressed, 1);
}

LRESULT OnPaint(HWND window) {
    ControlPaint paint(window, CTLCOLOR_SCROLLBAR);
    HDC dc = paint.dc();
    const ScrollBarState& state = StateOf(window);
    Layout layout = LayoutOf(window, state, DrawnPosition(state));
    bool vertical = IsVertical(window);
    RECT whole = GetClientRect(window);
    FillRect(dc, whole, paint.background());
    DrawOutline(dc, whole, GetSysColor(COLOR_WINDOWFRAME));
    if (layout.arrow == 0) return 0;
    RECT first = Piece(vertical, layout.thickness, 0, layout.arrow);
    RECT last = Piece(vertical, layout.thickness, layout.length - layout.arrow, layout.arrow);
    DrawBox(dc, first, state.held == ScrollPart::LineUp);
    DrawBox(dc, last, state.held == ScrollPart::LineDown);
    DrawArrowHead(dc, first, vertical, true);
    DrawArrowHead(dc, last, vertical, false);
    if (layout.box != 0) DrawBox(dc, Piece(vertical, layout.thickness, layout.boxStart, layout.box), false);
    return 0;
}

// Only scroll bar windows have a record (made as they are created), so the functions leave other
// windows alone.
ScrollBarState* BarOf(HWND window, INT16 bar, HWND& control) {
    control = bar == SB_CTL ? window : ControlsOfMachine().WindowScrollBar(window, bar);
    return ControlsOfMachine().scrollBars().Find(control);
}

// A scroll bar with the focus takes the arrows (a line), Page Up and Page Down (a page), Home
// and End (the ends), telling its parent as a press of its parts would.
LRESULT OnKeyDown(HWND window, WPARAM key) {
    WORD code;
    switch (key) {
    case VK_LEFT:
    case VK_UP: code = SB_LINEUP; break;
    case VK_RIGHT:
    case VK_DOWN: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return 0;
    }
    Notify(window, code, GetScrollPos(window, SB_CTL));
    Notify(window, SB_ENDSCROLL, GetScrollPos(window, SB_CTL));
    return 0;
}

}  // namespace

LRESULT ScrollBarProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleFontMessage(window, message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_NCCREATE: StateOf(window); return DefWindowProc(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnButtonDown(window, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(window, lParam);
    case WM_LBUTTONUP: return OnButtonUp(window);
    case WM_TIMER: return OnTimer(window, wParam);
    case WM_KEYDOWN: return OnKeyDown(window, wParam);
    case WM_PAINT: return OnPaint(window);
    case WM_ENABLE: InvalidateRect(window, 0, 0); return 0;
    case WM_NCDESTROY: ControlsOfMachine().Forget(window); return DefWindowProc(window, message, wParam, lParam);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

void SetScrollRange(HWND window, INT16 bar, INT16 minimum, INT16 maximum, BOOL redraw) {
    HWND control = 0;
    ScrollBarState* state = BarOf(window, bar, control);
    if (state == nullptr) return;
    state->minimum = minimum;
    state->maximum = maximum;
    state->position = std::clamp(state->position, minimum, std::max(minimum, maximum));
    if (redraw != 0) InvalidateRect(control, 0, 0);
}

std::pair<INT16, INT16> GetScrollRange(HWND window, INT16 bar) {
    HWND control = 0;
    const ScrollBarState* state = BarOf(window, bar, control);
    return state == nullptr ? std::pair<INT16, INT16>{0, 0} : std::pair{state->minimum, state->maximum};
}

void GetScrollRange(HWND window, INT16 bar, SEGPTR minimum, SEGPTR maximum) {
    FarBytes(minimum, 2);
    FarBytes(maximum, 2);
    auto [low, high] = GetScrollRange(window, bar);
    FarWriteWord(minimum, static_cast<WORD>(low));
    FarWriteWord(maximum, static_cast<WORD>(high));
}

INT16 SetScrollPos(HWND window, INT16 bar, INT16 position, BOOL redraw) {
    HWND control = 0;
    ScrollBarState* state = BarOf(window, bar, control);
    if (state == nullptr) return 0;
    INT16 previous = state->position;
    state->position = std::clamp(position, state->minimum, std::max(state->minimum, state->maximum));
    if (redraw != 0 && state->position != previous) InvalidateRect(control, 0, 0);
    return previous;
}

INT16 GetScrollPos(HWND window, INT16 bar) {
    HWND control = 0;
    const ScrollBarState* state = BarOf(window, bar, control);
    return state == nullptr ? 0 : state->position;
}

}  // namespace win16
