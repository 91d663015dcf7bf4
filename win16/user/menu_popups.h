// The window a popup menu shows in while it is open: a popup of the menu class ("#32768") that
// never takes the activation, white with a black line around it, one row an item in the system
// font: a check mark at the left where the item is checked, the label, its accelerator text in a
// column of its own, a small triangle at the right of an item that drops a further menu, and
// separators as a line across. The selected item shows in the highlight colours, greyed items in
// grey.
#pragma once
#include <optional>
#include <vector>

#include "win16/types.h"
#include "win16/user/menus.h"

namespace win16 {

struct PopupRow {
    size_t position;  // in the menu's items
    RECT rect;        // in the popup's client coordinates
};

// The popup's client size for the menu, and its rows.
struct PopupLayout {
    INT16 width = 0;
    INT16 height = 0;
    std::vector<PopupRow> rows;
};

PopupLayout LayOutPopup(HMENU menu);

// Opens a window showing the menu with its top left corner at the screen point, moved as far as
// it must to lie on the screen; `selected` is the item shown in the highlight colours.
HWND OpenPopupWindow(HMENU menu, POINT at);
void SelectPopupItem(HWND popup, std::optional<size_t> item);
std::optional<size_t> SelectedPopupItem(HWND popup);
HMENU MenuOfPopup(HWND popup);
// The item under a point of the screen, if the point lies on the popup.
std::optional<size_t> PopupItemAt(HWND popup, POINT screen);
// Where an item lies on the screen.
RECT PopupItemRect(HWND popup, size_t item);

}  // namespace win16
