// The "button" class: push buttons (BS_PUSHBUTTON, and BS_DEFPUSHBUTTON with its heavier frame)
// drawn grey with a 3-D edge that sinks while pressed, telling the parent with WM_COMMAND and
// BN_CLICKED when a click (or the space bar) lets go over them; check boxes (BS_CHECKBOX, and
// BS_3STATE with its greyed third state) and radio buttons (BS_RADIOBUTTON), a box or a circle
// beside their caption that shows the check BM_SETCHECK gives, and that tell the parent of a
// click the same way, leaving the parent to check them; and group boxes (BS_GROUPBOX), a frame
// with its caption in the top edge.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_CHECKBOX = 0x0002;
constexpr DWORD BS_RADIOBUTTON = 0x0004;
constexpr DWORD BS_3STATE = 0x0005;
constexpr DWORD BS_GROUPBOX = 0x0007;

constexpr UINT BM_GETCHECK = 0x0400;
constexpr UINT BM_SETCHECK = 0x0401;

// BM_GETCHECK's and BM_SETCHECK's states; greyed only for BS_3STATE.
constexpr WORD BST_UNCHECKED = 0;
constexpr WORD BST_CHECKED = 1;
constexpr WORD BST_GREYED = 2;

struct ButtonState {
    bool held = false;     // the mouse button or the space bar went down on it
    bool pressed = false;  // drawn pressed: held, and the pointer over it
    WORD check = BST_UNCHECKED;
};

LRESULT ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win16
