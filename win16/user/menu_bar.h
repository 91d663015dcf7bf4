// A window's menu bar: one or more rows of titles between the caption and the client area, in the
// system font, black on white, a title that a menu holds open shown in the highlight colours, a
// line under the last row. Titles that do not fit on a row go on to the next, as the window's
// width allows; the bar's height follows.
#pragma once
#include <optional>
#include <vector>

#include "win16/types.h"
#include "win16/user/menus.h"

namespace win16 {

struct Window;

// The rows of one bar are this high, the line under them included once.
constexpr INT16 kMenuBarRowHeight = 17;

struct BarTitle {
    size_t position;  // in the menu's items
    RECT rect;        // in the window's own coordinates
};

// Where the bar lies in the window's coordinates, and where each title lies on it.
struct MenuBarLayout {
    RECT bar;
    std::vector<BarTitle> titles;
};

MenuBarLayout LayOutMenuBar(const Window& window);
// The height the window's bar takes now (0 without one); the window tree keeps it.
INT16 MenuBarHeight(const Window& window);
// The title under a point of the screen.
std::optional<size_t> MenuBarTitleAt(const Window& window, POINT screen);

// Drawn with the frame; a title marked MF_HILITE (a menu holds it open) in the highlight colours.
void PaintMenuBar(HDC windowDc, const Window& window);
// The bar has changed: its height is worked out again; a new height moves the client area
// (WM_SIZE), else the bar alone is drawn again.
void RelayOutForMenuBar(HWND window);

}  // namespace win16
