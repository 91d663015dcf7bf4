#include "win16/user/menu_popups.h"

#include <algorithm>
#include <string>

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/machine.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/system_facts.h"
#include "win16/user/user_system.h"
#include "win16/user/window_classes.h"
#include "win16/user/window_procedures.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

constexpr std::string_view kMenuClass = "#32768";

// The window words: the menu shown, and the selected item plus one (0 for none).
constexpr INT16 kMenuWord = 0;
constexpr INT16 kSelectedWord = 2;
constexpr INT16 kPopupWords = 4;

// Room for the check mark left of the labels, for the triangle right of them, and between a
// label and its accelerator.
constexpr INT16 kCheckColumn = 14;
constexpr INT16 kArrowColumn = 14;
constexpr INT16 kAcceleratorGap = 14;
constexpr INT16 kRowPadding = 2;
constexpr INT16 kSeparatorHeight = 8;

INT16 Narrow(int value) { return static_cast<INT16>(value); }

const Menu* MenuNamed(HMENU menu) { return Machine::Current().user().menus().Find(menu); }

// The popup's texts are measured and drawn in the system font.
class SystemFontContext {
public:
    explicit SystemFontContext(HDC dc) : dc_(dc), previous_(SelectObject(dc, GetStockObject(SYSTEM_FONT))) {}
    ~SystemFontContext() { SelectObject(dc_, previous_); }
    SystemFontContext(const SystemFontContext&) = delete;
    SystemFontContext& operator=(const SystemFontContext&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

INT16 LabelWidth(HDC dc, std::string_view text) {
    RECT measured{0, 0, 0, 0};
    DrawText(dc, text, measured, DT_CALCRECT | DT_SINGLELINE);
    return measured.right;
}

// A tick of two strokes, two pixels thick, in the check column.
void DrawCheckMark(HDC dc, const RECT& row, COLORREF colour) {
    const int left = row.left + 3;
    const int middle = row.top + Height(row) / 2;
    const int strokes[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}, {5, -1}, {6, -2}, {7, -3}};
    for (const auto& [dx, dy] : strokes)
        FillSolid(dc, {Narrow(left + dx), Narrow(middle + dy - 1), Narrow(left + dx + 1), Narrow(middle + dy + 2)},
                  colour);
}

// A solid triangle pointing right, at the right end of the row.
void DrawSubmenuArrow(HDC dc, const RECT& row, COLORREF colour) {
    constexpr int kRows = 4;
    const int tip = row.right - kArrowColumn / 2 + kRows / 2;
    const int middle = row.top + Height(row) / 2;
    for (int column = 0; column < kRows; ++column)
        FillSolid(dc,
                  {Narrow(tip - kRows + column), Narrow(middle - (kRows - 1 - column)),
                   Narrow(tip - kRows + column + 1), Narrow(middle + (kRows - 1 - column) + 1)},
                  colour);
}

void PaintRow(HDC dc, const MenuItem& item, const RECT& row, bool selected, INT16 acceleratorLeft) {
    if (item.IsSeparator()) {
        const auto middle = Narrow(row.top + Height(row) / 2);
        FillSolid(dc, {row.left, middle, row.right, Narrow(middle + 1)}, GetSysColor(COLOR_MENUTEXT));
        return;
    }
    if (selected) FillSolid(dc, row, GetSysColor(COLOR_HIGHLIGHT));
    const bool greyed = (item.flags & MF_GRAYED) != 0;
    const COLORREF colour = GetSysColor(greyed ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    SetTextColor(dc, colour);
    if ((item.flags & MF_CHECKED) != 0) DrawCheckMark(dc, row, colour);
    RECT label{Narrow(row.left + kCheckColumn), row.top, row.right, row.bottom};
    DrawText(dc, item.Label(), label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (!item.Accelerator().empty()) {
        RECT accelerator{acceleratorLeft, row.top, row.right, row.bottom};
        DrawText(dc, item.Accelerator(), accelerator, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (item.IsPopup()) DrawSubmenuArrow(dc, row, colour);
}

// Where the accelerator column starts: right of the widest label.
INT16 AcceleratorLeft(HDC dc, const Menu& menu) {
    INT16 widest = 0;
    for (const MenuItem& item : menu.items) widest = std::max(widest, LabelWidth(dc, item.Label()));
    return Narrow(kBorderWidth + kCheckColumn + widest + kAcceleratorGap);
}

void Paint(HWND popup) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(popup, paint);
    const Menu* menu = MenuNamed(MenuOfPopup(popup));
    const RECT client = GetClientRect(popup);
    FillSolid(dc, client, GetSysColor(COLOR_MENU));
    DrawOutline(dc, client, GetSysColor(COLOR_WINDOWFRAME));
    if (menu != nullptr) {
        SystemFontContext font(dc);
        SetBkMode(dc, TRANSPARENT);
        const INT16 acceleratorLeft = AcceleratorLeft(dc, *menu);
        const std::optional<size_t> selected = SelectedPopupItem(popup);
        for (const PopupRow& row : LayOutPopup(menu->handle).rows)
            PaintRow(dc, menu->items[row.position], row.rect, selected == row.position, acceleratorLeft);
    }
    EndPaint(popup, paint);
}

LRESULT PopupProcedure(HWND popup, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: Paint(popup); return 0;
    case WM_ERASEBKGND: return 1;
    default: return DefWindowProc(popup, message, wParam, lParam);
    }
}

void EnsureMenuClass() {
    if (GetClassInfo(kMenuClass)) return;
    WindowClass menuClass;
    menuClass.name = std::string(kMenuClass);
    menuClass.procedure = MakeWindowProcedure(&PopupProcedure);
    menuClass.windowExtra = kPopupWords;
    RegisterClass(menuClass);
}

}  // namespace

PopupLayout LayOutPopup(HMENU handle) {
    PopupLayout layout;
    const Menu* menu = MenuNamed(handle);
    if (menu == nullptr) return layout;
    HDC dc = GetDC(0);
    INT16 labels = 0;
    INT16 accelerators = 0;
    INT16 rowHeight = 0;
    {
        SystemFontContext font(dc);
        rowHeight = Narrow(LineHeight(dc) + kRowPadding);
        for (const MenuItem& item : menu->items) {
            labels = std::max(labels, LabelWidth(dc, item.Label()));
            if (!item.Accelerator().empty())
                accelerators =
                    std::max<INT16>(accelerators, Narrow(kAcceleratorGap + TextWidth(dc, item.Accelerator())));
        }
    }
    ReleaseDC(0, dc);
    layout.width = Narrow(2 * kBorderWidth + kCheckColumn + labels + accelerators + kArrowColumn);
    INT16 top = kBorderWidth;
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const INT16 height = menu->items[i].IsSeparator() ? kSeparatorHeight : rowHeight;
        layout.rows.push_back({i, {kBorderWidth, top, Narrow(layout.width - kBorderWidth), Narrow(top + height)}});
        top = Narrow(top + height);
    }
    layout.height = Narrow(top + kBorderWidth);
    return layout;
}

HWND OpenPopupWindow(HMENU menu, POINT at) {
    EnsureMenuClass();
    const PopupLayout layout = LayOutPopup(menu);
    const auto x = Narrow(std::clamp<int>(at.x, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - layout.width)));
    const auto y = Narrow(std::clamp<int>(at.y, 0, std::max(0, GetSystemMetrics(SM_CYSCREEN) - layout.height)));
    HWND popup = CreateWindow(std::string(kMenuClass), "", WS_POPUP, x, y, layout.width, layout.height, 0, 0);
    SetWindowWord(popup, kMenuWord, menu);
    ShowWindow(popup, SW_SHOWNA);
    return popup;
}

void SelectPopupItem(HWND popup, std::optional<size_t> item) {
    const auto word = static_cast<WORD>(item ? *item + 1 : 0);
    if (GetWindowWord(popup, kSelectedWord) == word) return;
    SetWindowWord(popup, kSelectedWord, word);
    InvalidateRect(popup, 0, 0);
}

std::optional<size_t> SelectedPopupItem(HWND popup) {
    const WORD word = GetWindowWord(popup, kSelectedWord);
    if (word == 0) return std::nullopt;
    return static_cast<size_t>(word - 1);
}

HMENU MenuOfPopup(HWND popup) { return GetWindowWord(popup, kMenuWord); }

std::optional<size_t> PopupItemAt(HWND popup, POINT screen) {
    const POINT at = ScreenToClient(popup, screen);
    for (const PopupRow& row : LayOutPopup(MenuOfPopup(popup)).rows)
        if (RectContains(row.rect, at)) return row.position;
    return std::nullopt;
}

RECT PopupItemRect(HWND popup, size_t item) {
    const POINT origin = ClientToScreen(popup, POINT{0, 0});
    for (const PopupRow& row : LayOutPopup(MenuOfPopup(popup)).rows)
        if (row.position == item) return OffsetRectBy(row.rect, origin.x, origin.y);
    return {};
}

}  // namespace win16
