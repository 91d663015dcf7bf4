// The "button" class: push buttons (BS_PUSHBUTTON, and BS_DEFPUSHBUTTON with its heavier frame)
// drawn grey with a 3-D edge that sinks while pressed, telling the parent with WM_COMMAND and
// BN_CLICKED when a click (or the space bar) lets go over them; and group boxes (BS_GROUPBOX), a
// frame with its caption in the top edge.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_GROUPBOX = 0x0007;

struct ButtonState {
    bool held = false;     // the mouse button or the space bar went down on it
    bool pressed = false;  // drawn pressed: held, and the pointer over it
};

LRESULT ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win16
