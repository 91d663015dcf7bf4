// Modal dialogs: a box of the dialog class ("#32770") whose controls tell it of a click, and the
// message loop that runs while it shows. The box's answer is the id of the push button clicked;
// the loop disables the program's other top-level windows until there is one. Enter presses the
// focused push button (or the default one), Escape gives the box's Escape answer where it has one,
// Tab and Shift+Tab move through its controls (the arrows too, between push buttons). Timers and
// painting go on; input for other windows is not taken.
#pragma once
#include <functional>
#include <span>
#include <string_view>

#include "win16/types.h"

namespace win16 {

// A popup box with a caption, its client area `width` by `height`, in the middle of the screen,
// not yet shown. `icon`, one of the MB_ICON values or 0, is drawn at its top left corner.
HWND CreateDialogBox(HWND owner, std::string_view caption, INT16 width, INT16 height, UINT icon, INT16 escapeAnswer);

// Shows the box and runs the loop until a push button answers; the box is destroyed after it,
// once `answered` (if any) has read what its controls hold. `tabOrder` lists the controls that
// take the focus, `focus` the first to have it, `defaultButton` the push button Enter presses
// while the focus is on another control. Waits for input with WaitMessage; a quit request gives
// the Escape answer (or the default button's) and stays posted.
INT16 RunModalDialog(HWND box, std::span<const HWND> tabOrder, HWND focus, HWND defaultButton,
                     const std::function<void()>& answered = {});

}  // namespace win16
