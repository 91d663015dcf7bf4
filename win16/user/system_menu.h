// The control-menu box's menu of a top-level window, as Windows 3.1 gives it: Restore, Move,
// Size, Minimize, Maximize, Close (Alt+F4) and Switch To, each enabled as far as the window's
// frame and its present state allow. A dialog frame's has Move and Close only.
#pragma once
#include "win16/types.h"
#include "win16/user/menus.h"

namespace win16 {

// Made at the first call; `revert` makes it afresh.
HMENU GetSystemMenu(HWND window, BOOL revert);
// Greys what the window cannot do now, before the menu drops.
void PrepareSystemMenu(HWND window);

}  // namespace win16
