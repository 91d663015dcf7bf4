#include "win16/user/controls/button.h"

#include <string>

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/text.h"
#include "win16/user/controls/check_buttons.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/controls.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

constexpr INT16 kGroupCaptionIndent = 8;

ButtonState& StateOf(HWND window) { return ControlsOfMachine().buttons().Of(window); }

DWORD KindOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & 0x000F; }

// The black frame with its corner pixels left out, as Windows 3.x rounds push buttons.
void DrawRoundedFrame(HDC dc, const RECT& r) {
    COLORREF black = GetSysColor(COLOR_WINDOWFRAME);
    auto top = static_cast<INT16>(r.top + 1);
    auto bottom = static_cast<INT16>(r.bottom - 1);
    auto left = static_cast<INT16>(r.left + 1);
    auto right = static_cast<INT16>(r.right - 1);
    FillSolid(dc, {left, r.top, right, top}, black);
    FillSolid(dc, {left, bottom, right, r.bottom}, black);
    FillSolid(dc, {r.left, top, left, bottom}, black);
    FillSolid(dc, {right, top, r.right, bottom}, black);
}

// The focus rectangle rings the caption itself, clear of it by a pixel above and below and by two
// at the sides.
RECT AroundCaption(HDC dc, const RECT& area, const std::string& caption) {
    const int width = TextWidth(dc, caption);
    const int height = LineHeight(dc);
    const int left = area.left + (Width(area) - width) / 2 - 2;
    const int top = area.top + (Height(area) - height) / 2 - 1;
    return {static_cast<INT16>(left), static_cast<INT16>(top), static_cast<INT16>(left + width + 4),
            static_cast<INT16>(top + height + 2)};
}

void PaintPushButton(HWND window, const ControlPaint& paint, bool isDefault) {
    HDC dc = paint.dc();
    const ButtonState& state = StateOf(window);
    RECT client = GetClientRect(window);
    FillRect(dc, client, paint.background());
    DrawRoundedFrame(dc, client);
    RECT face = Inset(client, 1);
    if (isDefault) {
        DrawOutline(dc, face, GetSysColor(COLOR_WINDOWFRAME));
        face = Inset(face, 1);
    }
    DrawButtonFace(dc, face, state.pressed, kButtonShadow);
    // Pressed, the caption moves a pixel down and to the right.
    RECT text = state.pressed ? OffsetRectBy(face, 1, 1) : face;
    std::string caption = GetWindowText(window);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(window) != 0 ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawText(dc, caption, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (GetFocus() == window) DrawFocusRect(dc, AroundCaption(dc, text, caption));
}

void PaintGroupBox(HWND window, const ControlPaint& paint) {
    HDC dc = paint.dc();
    RECT client = GetClientRect(window);
    FillRect(dc, client, paint.background());
    std::string caption = GetWindowText(window);
    auto middle = static_cast<INT16>(LineHeight(dc) / 2);
    DrawOutline(dc, {client.left, middle, client.right, client.bottom}, GetSysColor(COLOR_WINDOWFRAME));
    if (caption.empty()) return;
    SetBkMode(dc, OPAQUE);
    TextOut(dc, kGroupCaptionIndent, 0, caption);
}

LRESULT OnPaint(HWND window) {
    ControlPaint paint(window, CTLCOLOR_BTN);
    DWORD kind = KindOf(window);
    if (kind == BS_GROUPBOX) PaintGroupBox(window, paint);
    else if (IsCheckButton(kind)) PaintCheckButton(window, paint, kind, StateOf(window));
    else PaintPushButton(window, paint, kind == BS_DEFPUSHBUTTON);
    return 0;
}

void ShowPressed(HWND window, ButtonState& state, bool pressed) {
    if (state.pressed == pressed) return;
    state.pressed = pressed;
    InvalidateRect(window, 0, 0);
}

void Hold(HWND window) {
    ButtonState& state = StateOf(window);
    state.held = true;
    ShowPressed(window, state, true);
}

// A click counts when the button is let go of while it shows pressed.
void LetGo(HWND window) {
    ButtonState& state = StateOf(window);
    if (!state.held) return;
    bool clicked = state.pressed;
    state.held = false;
    ShowPressed(window, state, false);
    if (clicked) NotifyParent(window, BN_CLICKED);
}

LRESULT OnButtonDown(HWND window) {
    if (KindOf(window) == BS_GROUPBOX) return 0;
    SetFocus(window);
    SetCapture(window);
    Hold(window);
    return 0;
}

LRESULT OnMouseMove(HWND window, LPARAM lParam) {
    ButtonState& state = StateOf(window);
    if (state.held) ShowPressed(window, state, RectContains(GetClientRect(window), PointOf(lParam)));
    return 0;
}

LRESULT OnButtonUp(HWND window) {
    if (GetCapture() == window) ReleaseCapture();
    LetGo(window);
    return 0;
}

// Only a three-state box takes the greyed state; any other nonzero state checks.
LRESULT OnSetCheck(HWND window, WPARAM state) {
    DWORD kind = KindOf(window);
    if (!IsCheckButton(kind)) return 0;
    WORD check = state == BST_UNCHECKED ? BST_UNCHECKED : BST_CHECKED;
    if (kind == BS_3STATE && state == BST_GREYED) check = BST_GREYED;
    ButtonState& button = StateOf(window);
    if (button.check == check) return 0;
    button.check = check;
    InvalidateRect(window, 0, 0);
    return 0;
}

}  // namespace

LRESULT ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleFontMessage(window, message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnButtonDown(window);
    case WM_MOUSEMOVE: return OnMouseMove(window, lParam);
    case WM_LBUTTONUP: return OnButtonUp(window);
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && KindOf(window) != BS_GROUPBOX) Hold(window);
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE) LetGo(window);
        return 0;
    case WM_PAINT: return OnPaint(window);
    case BM_GETCHECK: return StateOf(window).check;
    case BM_SETCHECK: return OnSetCheck(window, wParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(window, 0, 0); return 0;
    case WM_SETTEXT:
    case WM_ENABLE:
        result = DefWindowProc(window, message, wParam, lParam);
        InvalidateRect(window, 0, 1);
        return result;
    case WM_NCDESTROY: ControlsOfMachine().Forget(window); return DefWindowProc(window, message, wParam, lParam);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace win16
