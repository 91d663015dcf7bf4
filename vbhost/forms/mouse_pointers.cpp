// MousePointer: the cursor's shape over a form or control (0, its class's own), and the screen's,
// which while it is not 0 shows over every window of the program whatever theirs are.
#include <array>

#include "vbhost/forms/forms.h"
#include "win16/user/cursors.h"

namespace vbhost {

namespace {

// By the value of MousePointer, from 1 Arrow to 12 No Drop.
constexpr std::array<win16::WORD, 13> kCursors{0,
                                               win16::IDC_ARROW,
                                               win16::IDC_CROSS,
                                               win16::IDC_IBEAM,
                                               win16::IDC_ICON,
                                               win16::IDC_SIZE,
                                               win16::IDC_SIZENESW,
                                               win16::IDC_SIZENS,
                                               win16::IDC_SIZENWSE,
                                               win16::IDC_SIZEWE,
                                               win16::IDC_UPARROW,
                                               win16::IDC_WAIT,
                                               win16::IDC_NO};

win16::WORD CursorOf(int32_t pointer) {
    return pointer > 0 && static_cast<size_t>(pointer) < kCursors.size() ? kCursors[static_cast<size_t>(pointer)] : 0;
}

}  // namespace

// The shape shows at once: a program sets the hourglass before a long wait without the mouse moving.
void Forms::SetScreenMousePointer(int16_t pointer) {
    screenMousePointer_ = pointer;
    win16::SetCursor(pointer != 0 ? CursorOf(pointer) : win16::IDC_ARROW);
}

// WM_SETCURSOR, for the window under the mouse (`under`): true when the control set the cursor.
bool Forms::TakeSetCursor(Control& control, win16::HWND under) {
    win16::WORD cursor = CursorOf(screenMousePointer_);
    if (cursor == 0 && (under == control.window || under == control.editWindow) &&
        control.controlClass->FindProperty("MousePointer"))
        cursor = CursorOf(StoredNumber(control, "MousePointer"));
    if (cursor == 0) return false;
    win16::SetCursor(cursor);
    return true;
}

}  // namespace vbhost
