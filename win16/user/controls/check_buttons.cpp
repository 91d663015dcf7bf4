#include "win16/user/controls/check_buttons.h"

#include <array>
#include <string>
#include <string_view>

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/text.h"
#include "win16/user/keyboard.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

// Windows 3.1's check boxes and radio buttons are 12 pixels square, their caption 4 pixels on.
constexpr INT16 kMarkSize = 12;
constexpr INT16 kCaptionGap = 4;

// The radio button's ring and, inside it, the dot of the checked one, row by row.
constexpr std::array<std::string_view, kMarkSize> kRing{
    "....XXXX....", "..XX....XX..", ".X........X.", ".X........X.", "X..........X", "X..........X",
    "X..........X", "X..........X", ".X........X.", ".X........X.", "..XX....XX..", "....XXXX....",
};
constexpr std::array<std::string_view, kMarkSize> kInsideRing{
    "............", "....XXXX....", "..XXXXXXXX..", "..XXXXXXXX..", ".XXXXXXXXXX.", ".XXXXXXXXXX.",
    ".XXXXXXXXXX.", ".XXXXXXXXXX.", "..XXXXXXXX..", "..XXXXXXXX..", "....XXXX....", "............",
};
constexpr std::array<std::string_view, kMarkSize> kDot{
    "............", "............", "............", "....XXXX....", "...XXXXXX...", "...XXXXXX...",
    "...XXXXXX...", "...XXXXXX...", "....XXXX....", "............", "............", "............",
};

void DrawPattern(HDC dc, POINT origin, const std::array<std::string_view, kMarkSize>& rows, COLORREF colour) {
    for (INT16 y = 0; y < kMarkSize; ++y)
        for (INT16 x = 0; x < kMarkSize; ++x)
            if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == 'X') {
                auto left = static_cast<INT16>(origin.x + x);
                auto top = static_cast<INT16>(origin.y + y);
                FillSolid(dc, {left, top, static_cast<INT16>(left + 1), static_cast<INT16>(top + 1)}, colour);
            }
}

// A diagonal of single pixels across the square, from the top left or the top right.
void DrawDiagonal(HDC dc, const RECT& square, bool fromLeft, COLORREF colour) {
    for (INT16 step = 0; step < Width(square); ++step) {
        auto x = static_cast<INT16>(fromLeft ? square.left + step : square.right - 1 - step);
        auto y = static_cast<INT16>(square.top + step);
        FillSolid(dc, {x, y, static_cast<INT16>(x + 1), static_cast<INT16>(y + 1)}, colour);
    }
}

// A black square with a white inside, crossed when checked; greyed, the inside is filled grey,
// without a cross, as Windows 3.1 shows a box neither checked nor not. Held down, the frame is
// doubled.
void DrawCheckBox(HDC dc, POINT origin, const ButtonState& state) {
    RECT box{origin.x, origin.y, static_cast<INT16>(origin.x + kMarkSize), static_cast<INT16>(origin.y + kMarkSize)};
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    DrawOutline(dc, box, frame);
    RECT inside = Inset(box, 1);
    if (state.pressed) {
        DrawOutline(dc, inside, frame);
        inside = Inset(inside, 1);
    }
    const bool greyed = state.check == BST_GREYED;
    FillSolid(dc, inside, GetSysColor(greyed ? COLOR_BTNFACE : COLOR_WINDOW));
    if (state.check != BST_CHECKED) return;
    const COLORREF cross = GetSysColor(COLOR_WINDOWTEXT);
    RECT crossed = Inset(box, 1);
    DrawDiagonal(dc, crossed, true, cross);
    DrawDiagonal(dc, crossed, false, cross);
}

void DrawRadioButton(HDC dc, POINT origin, const ButtonState& state) {
    DrawPattern(dc, origin, kInsideRing, GetSysColor(state.pressed ? COLOR_BTNFACE : COLOR_WINDOW));
    DrawPattern(dc, origin, kRing, GetSysColor(COLOR_WINDOWFRAME));
    if (state.check != BST_UNCHECKED) DrawPattern(dc, origin, kDot, GetSysColor(COLOR_WINDOWTEXT));
}

}  // namespace

bool IsCheckButton(DWORD kind) { return kind == BS_CHECKBOX || kind == BS_3STATE || kind == BS_RADIOBUTTON; }

void PaintCheckButton(HWND window, const ControlPaint& paint, DWORD kind, const ButtonState& state) {
    HDC dc = paint.dc();
    RECT client = GetClientRect(window);
    FillRect(dc, client, paint.background());
    POINT mark{client.left, static_cast<INT16>(client.top + (Height(client) - kMarkSize) / 2)};
    if (kind == BS_RADIOBUTTON) DrawRadioButton(dc, mark, state);
    else DrawCheckBox(dc, mark, state);

    std::string caption = GetWindowText(window);
    RECT text{static_cast<INT16>(client.left + kMarkSize + kCaptionGap), client.top, client.right, client.bottom};
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, caption, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (GetFocus() != window || caption.empty()) return;
    const INT16 height = LineHeight(dc);
    const auto top = static_cast<INT16>(text.top + (Height(text) - height) / 2 - 1);
    DrawFocusRect(dc,
                  {static_cast<INT16>(text.left - 1), top, static_cast<INT16>(text.left + TextWidth(dc, caption) + 1),
                   static_cast<INT16>(top + height + 2)});
}

}  // namespace win16
