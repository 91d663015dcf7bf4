// The mouse: the cursor's position, the window that has captured it, and the input calls the host
// makes for a person moving it and pressing its buttons. Button and move messages go to the
// capture window, or else to the window under the cursor when the cursor is on its client area,
// with the point in that window's client coordinates.
#pragma once
#include <utility>

#include "win16/types.h"

namespace win16 {

constexpr WORD MK_LBUTTON = 0x0001;
constexpr WORD MK_RBUTTON = 0x0002;
constexpr WORD MK_SHIFT = 0x0004;
constexpr WORD MK_CONTROL = 0x0008;
constexpr WORD MK_MBUTTON = 0x0010;

enum class MouseButton { Left, Right, Middle };

class Mouse {
public:
    POINT position() const { return position_; }
    void MoveTo(POINT screen) { position_ = screen; }
    HWND capture() const { return capture_; }
    void SetCaptureWindow(HWND window) { capture_ = window; }
    // ShowCursor's count: the cursor shows while it is 0 or more.
    INT16 ShowCount(BOOL show) { return showCount_ = static_cast<INT16>(showCount_ + (show != 0 ? 1 : -1)); }
    bool cursorShown() const { return showCount_ >= 0; }
    // The cursor SetCursor shows (a stock cursor's number); the one it showed before.
    HANDLE shape() const { return shape_; }
    HANDLE SetShape(HANDLE shape) { return std::exchange(shape_, shape); }

    // Whether a press completes a double click: the same window and button as the last press,
    // soon enough and near enough. A double click starts the count again.
    bool CompletesDoubleClick(HWND window, MouseButton button, DWORD time, POINT at);

private:
    struct Press {
        HWND window = 0;
        MouseButton button = MouseButton::Left;
        DWORD time = 0;
        POINT at;
    };
    POINT position_;
    HWND capture_ = 0;
    INT16 showCount_ = 0;
    HANDLE shape_ = 32512;  // IDC_ARROW
    Press lastPress_;
};

HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();
POINT GetCursorPos();
void GetCursorPos(SEGPTR point);
// Moves the cursor as the mouse would, the window under it told.
void SetCursorPos(INT16 x, INT16 y);
INT16 ShowCursor(BOOL show);

// For the host: points on the screen.
void MoveMouse(POINT screen);
void PressMouseButton(POINT screen, MouseButton button = MouseButton::Left);
void ReleaseMouseButton(POINT screen, MouseButton button = MouseButton::Left);

}  // namespace win16
