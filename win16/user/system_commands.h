// What DefWindowProc does with the frame and the system's keys, as Windows 3.1 does: the mouse
// on the caption, its boxes, the menu bar and the borders; Alt alone or F10 entering the menu bar,
// Alt and a letter dropping a title's menu, Alt+Space the control-menu box's, Alt+F4 closing;
// and the system commands these lead to (WM_SYSCOMMAND), a child window passing them on to its
// parent.
#pragma once
#include "win16/types.h"

namespace win16 {

// False for a message that is none of these.
bool DefaultSystemMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace win16
