#include "win16/user/menu_bar.h"

#include <algorithm>

#include "win16/gdi/gdi_system.h"
#include "win16/gdi/text.h"
#include "win16/machine.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/messages.h"
#include "win16/user/non_client.h"
#include "win16/user/painting.h"
#include "win16/user/system_facts.h"
#include "win16/user/user_system.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

// Each title has this much room on either side of its text, where its highlight reaches.
constexpr INT16 kTitlePadding = 7;

INT16 Narrow(int value) { return static_cast<INT16>(value); }

WindowTree& Windows() { return Machine::Current().user().windows(); }

const Menu* BarOf(const Window& window) {
    if ((window.style & WS_CHILD) != 0 || window.menu == 0) return nullptr;
    return Machine::Current().user().menus().Find(window.menu);
}

// Text is measured on the screen's context, in the system font that the bar is drawn in.
class ScreenMeasure {
public:
    ScreenMeasure() : dc_(GetDC(0)) {}
    ~ScreenMeasure() { ReleaseDC(0, dc_); }
    ScreenMeasure(const ScreenMeasure&) = delete;
    ScreenMeasure& operator=(const ScreenMeasure&) = delete;

    INT16 Width(std::string_view label) const {
        RECT measured{0, 0, 0, 0};
        DrawText(dc_, label, measured, DT_CALCRECT | DT_SINGLELINE);
        return measured.right;
    }

private:
    HDC dc_;
};

}  // namespace

MenuBarLayout LayOutMenuBar(const Window& window) {
    MenuBarLayout layout;
    const Menu* bar = BarOf(window);
    if (bar == nullptr) return layout;
    const RECT inside = Windows().AreaInsideFrame(window);
    layout.bar = {inside.left, inside.top, inside.right, inside.top};
    ScreenMeasure measure;
    INT16 x = inside.left;
    INT16 rowTop = inside.top;
    for (size_t i = 0; i < bar->items.size(); ++i) {
        const MenuItem& item = bar->items[i];
        const auto width = Narrow(measure.Width(item.Label()) + 2 * kTitlePadding);
        const bool breaks = (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) != 0;
        if (x > inside.left && (breaks || x + width > inside.right)) {
            x = inside.left;
            rowTop = Narrow(rowTop + kMenuBarRowHeight);
        }
        layout.titles.push_back({i, {x, rowTop, Narrow(x + width), Narrow(rowTop + kMenuBarRowHeight)}});
        x = Narrow(x + width);
    }
    // One row for an empty bar too, and the line under the last.
    layout.bar.bottom = Narrow(rowTop + kMenuBarRowHeight + kBorderWidth);
    return layout;
}

INT16 MenuBarHeight(const Window& window) {
    if (BarOf(window) == nullptr) return 0;
    const MenuBarLayout layout = LayOutMenuBar(window);
    return Height(layout.bar);
}

std::optional<size_t> MenuBarTitleAt(const Window& window, POINT screen) {
    const POINT origin = Windows().WindowOriginOnScreen(window);
    const POINT at{Narrow(screen.x - origin.x), Narrow(screen.y - origin.y)};
    for (const BarTitle& title : LayOutMenuBar(window).titles)
        if (RectContains(title.rect, at)) return title.position;
    return std::nullopt;
}

void PaintMenuBar(HDC dc, const Window& window) {
    const Menu* bar = BarOf(window);
    if (bar == nullptr) return;
    const MenuBarLayout layout = LayOutMenuBar(window);
    RECT rows = layout.bar;
    rows.bottom = Narrow(rows.bottom - kBorderWidth);
    FillSolid(dc, rows, GetSysColor(COLOR_MENU));
    FillSolid(dc, {rows.left, rows.bottom, rows.right, layout.bar.bottom}, GetSysColor(COLOR_WINDOWFRAME));
    HGDIOBJ previous = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    for (const BarTitle& title : layout.titles) {
        const MenuItem& item = bar->items[title.position];
        const bool open = (item.flags & MF_HILITE) != 0;
        if (open) FillSolid(dc, title.rect, GetSysColor(COLOR_HIGHLIGHT));
        const bool greyed = (item.flags & MF_GRAYED) != 0;
        SetTextColor(dc, GetSysColor(open ? COLOR_HIGHLIGHTTEXT : greyed ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
        RECT text = title.rect;
        text.left = Narrow(text.left + kTitlePadding);
        DrawText(dc, item.Label(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    SelectObject(dc, previous);
}

void RelayOutForMenuBar(HWND handle) {
    Window* window = Windows().Find(handle);
    if (window == nullptr) return;
    const INT16 height = MenuBarHeight(*window);
    if (height == window->menuBarHeight) {
        if (Windows().IsVisible(handle)) PaintFrame(handle);
        return;
    }
    window->menuBarHeight = height;
    Windows().SetRect(*window, window->rect);
    InvalidateWholeWindow(handle);
    SendMessage(handle, WM_SIZE, SIZE_RESTORED, ClientSizeParameter(handle));
}

}  // namespace win16
