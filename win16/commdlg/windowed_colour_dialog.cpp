#include "win16/commdlg/windowed_colour_dialog.h"

#include <string_view>
#include <vector>

#include "win16/gdi/fill.h"
#include "win16/gdi/objects.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/static.h"
#include "win16/user/keyboard.h"
#include "win16/user/message_box.h"
#include "win16/user/messages.h"
#include "win16/user/modal_dialog.h"
#include "win16/user/painting.h"
#include "win16/user/system_facts.h"
#include "win16/user/window_classes.h"
#include "win16/user/window_procedures.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

constexpr COLORREF Rgb(BYTE red, BYTE green, BYTE blue) {
    return static_cast<COLORREF>(red | (green << 8) | (blue << 16));
}

constexpr std::string_view kSwatchClass = "ColorSwatch";
// A swatch's window words: its colour (low, high), and whether it is the one chosen.
constexpr INT16 kColourLow = 0;
constexpr INT16 kColourHigh = 2;
constexpr INT16 kChosen = 4;
constexpr INT16 kSwatchWords = 6;

constexpr INT16 kMargin = 6;
constexpr INT16 kCellWidth = 26;
constexpr INT16 kCellHeight = 22;
constexpr INT16 kBasicTop = 20;
constexpr INT16 kCustomLabelTop = kBasicTop + 6 * kCellHeight + 6;
constexpr INT16 kCustomTop = kCustomLabelTop + 16;
constexpr INT16 kDefineTop = kCustomTop + 2 * kCellHeight + 8;
constexpr INT16 kButtonTop = kDefineTop + 32;
constexpr INT16 kWidth = 2 * kMargin + 8 * kCellWidth;
constexpr INT16 kHeight = kButtonTop + 24 + kMargin;

COLORREF ColourOf(HWND swatch) {
    return static_cast<COLORREF>(GetWindowWord(swatch, kColourLow) | (GetWindowWord(swatch, kColourHigh) << 16));
}

bool IsSwatch(HWND window) { return GetClassName(window) == kSwatchClass; }

void Choose(HWND swatch) {
    for (HWND other = GetWindow(GetParent(swatch), GW_CHILD); other != 0; other = GetWindow(other, GW_HWNDNEXT))
        if (IsSwatch(other) && GetWindowWord(other, kChosen) != 0) {
            SetWindowWord(other, kChosen, 0);
            InvalidateRect(other, 0, 1);
        }
    SetWindowWord(swatch, kChosen, 1);
    InvalidateRect(swatch, 0, 1);
}

void FillWith(HDC dc, const RECT& area, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, area, brush);
    DeleteObject(brush);
}

// The colour in a grey-framed box, and round the one chosen a black frame two pixels wide.
void PaintSwatch(HWND swatch) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(swatch, paint);
    const RECT client = GetClientRect(swatch);
    const bool chosen = GetWindowWord(swatch, kChosen) != 0;
    FillWith(dc, client, chosen ? 0x000000 : GetSysColor(COLOR_WINDOW));
    if (chosen)
        FillWith(dc, RECT{2, 2, static_cast<INT16>(client.right - 2), static_cast<INT16>(client.bottom - 2)},
                 GetSysColor(COLOR_WINDOW));
    FillWith(dc, RECT{3, 3, static_cast<INT16>(client.right - 3), static_cast<INT16>(client.bottom - 3)}, 0x808080);
    FillWith(dc, RECT{4, 4, static_cast<INT16>(client.right - 4), static_cast<INT16>(client.bottom - 4)},
             ColourOf(swatch));
    EndPaint(swatch, paint);
}

// The swatch a cell across and down from this one, or none past the grid's edges.
HWND Neighbour(HWND swatch, int across, int down) {
    const RECT place = GetWindowRect(swatch);
    for (HWND other = GetWindow(GetParent(swatch), GW_CHILD); other != 0; other = GetWindow(other, GW_HWNDNEXT)) {
        const RECT there = GetWindowRect(other);
        if (IsSwatch(other) && there.left == place.left + across * kCellWidth &&
            there.top == place.top + down * kCellHeight)
            return other;
    }
    return 0;
}

// The arrows move the choice through the grid; the focus goes with it.
void MoveChoice(HWND swatch, WPARAM key) {
    const int across = key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0;
    const int down = key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0;
    if (HWND next = Neighbour(swatch, across, down); next != 0) SetFocus(next);
}

LRESULT SwatchProcedure(HWND swatch, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: PaintSwatch(swatch); return 0;
    case WM_SETFOCUS: Choose(swatch); return 0;
    case WM_KEYDOWN:
        if (wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_UP || wParam == VK_DOWN) MoveChoice(swatch, wParam);
        return 0;
    case WM_LBUTTONDOWN: SetFocus(swatch); return 0;
    case WM_LBUTTONDBLCLK:
        Choose(swatch);
        SendMessage(GetParent(swatch), WM_COMMAND, IDOK, MAKELONG(0, BN_CLICKED));
        return 0;
    default: return DefWindowProc(swatch, message, wParam, lParam);
    }
}

void EnsureSwatchClass() {
    if (GetClassInfo(kSwatchClass)) return;
    WindowClass swatchClass;
    swatchClass.name = std::string(kSwatchClass);
    swatchClass.style = CS_DBLCLKS;
    swatchClass.procedure = MakeWindowProcedure(&SwatchProcedure);
    swatchClass.windowExtra = kSwatchWords;
    swatchClass.background = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClass(swatchClass);
}

HWND Swatch(HWND box, COLORREF colour, INT16 top, size_t index) {
    const auto x = static_cast<INT16>(kMargin + static_cast<INT16>(index % 8) * kCellWidth);
    const auto y = static_cast<INT16>(top + static_cast<INT16>(index / 8) * kCellHeight);
    HWND swatch =
        CreateWindow(std::string(kSwatchClass), "", WS_CHILD | WS_VISIBLE, x, y, kCellWidth, kCellHeight, box, 0);
    SetWindowWord(swatch, kColourLow, LOWORD(colour));
    SetWindowWord(swatch, kColourHigh, HIWORD(colour));
    return swatch;
}

}  // namespace

const std::array<COLORREF, 48> kBasicColours{
    Rgb(255, 128, 128), Rgb(255, 255, 128), Rgb(128, 255, 128), Rgb(0, 255, 128),   Rgb(128, 255, 255),
    Rgb(0, 128, 255),   Rgb(255, 128, 192), Rgb(255, 128, 255), Rgb(255, 0, 0),     Rgb(255, 255, 0),
    Rgb(128, 255, 0),   Rgb(0, 255, 64),    Rgb(0, 255, 255),   Rgb(0, 128, 192),   Rgb(128, 128, 192),
    Rgb(255, 0, 255),   Rgb(128, 64, 64),   Rgb(255, 128, 64),  Rgb(0, 255, 0),     Rgb(0, 128, 128),
    Rgb(0, 64, 128),    Rgb(128, 128, 255), Rgb(128, 0, 64),    Rgb(255, 0, 128),   Rgb(128, 0, 0),
    Rgb(255, 128, 0),   Rgb(0, 128, 0),     Rgb(0, 128, 64),    Rgb(0, 0, 255),     Rgb(0, 0, 160),
    Rgb(128, 0, 128),   Rgb(128, 0, 255),   Rgb(64, 0, 0),      Rgb(128, 64, 0),    Rgb(0, 64, 0),
    Rgb(0, 64, 64),     Rgb(0, 0, 128),     Rgb(0, 0, 64),      Rgb(64, 0, 64),     Rgb(64, 0, 128),
    Rgb(0, 0, 0),       Rgb(128, 128, 0),   Rgb(128, 128, 64),  Rgb(128, 128, 128), Rgb(64, 128, 128),
    Rgb(192, 192, 192), Rgb(64, 0, 64),     Rgb(255, 255, 255),
};

bool ShowColourDialog(ColourDialog& dialog, const std::array<COLORREF, 16>& custom) {
    EnsureSwatchClass();
    HWND box = CreateDialogBox(GetActiveWindow(), "Color", kWidth, kHeight, 0, IDCANCEL);
    CreateWindow("static", "&Basic Colors:", WS_CHILD | WS_VISIBLE | SS_LEFT, kMargin, 4, 200, 14, box, 0);
    std::vector<HWND> swatches;
    HWND chosen = 0;
    for (size_t i = 0; i < kBasicColours.size(); ++i) {
        swatches.push_back(Swatch(box, kBasicColours[i], kBasicTop, i));
        if ((dialog.flags & CC_RGBINIT) != 0 && chosen == 0 && kBasicColours[i] == dialog.colour) {
            chosen = swatches.back();
            Choose(chosen);
        }
    }
    CreateWindow("static", "&Custom Colors:", WS_CHILD | WS_VISIBLE | SS_LEFT, kMargin, kCustomLabelTop, 200, 14, box,
                 0);
    for (size_t i = 0; i < custom.size(); ++i) swatches.push_back(Swatch(box, custom[i], kCustomTop, i));
    // Mixing a colour of one's own is not offered: the button shows greyed, as CC_PREVENTFULLOPEN has it.
    HWND define = CreateWindow("button", "&Define Custom Colors...", WS_CHILD | WS_VISIBLE, kMargin, kDefineTop,
                               static_cast<INT16>(kWidth - 2 * kMargin), 24, box, 0);
    EnableWindow(define, 0);
    HWND ok = CreateWindow("button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, kMargin, kButtonTop,
                           64, 24, box, IDOK);
    HWND cancel =
        CreateWindow("button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 76, kButtonTop, 64, 24, box, IDCANCEL);
    // Tab comes to the grid at the colour chosen, or at its first.
    const std::array<HWND, 3> order{chosen != 0 ? chosen : swatches.front(), ok, cancel};
    COLORREF answer = dialog.colour;
    const INT16 pressed = RunModalDialog(box, order, ok, ok, [&] {
        for (HWND swatch : swatches)
            if (GetWindowWord(swatch, kChosen) != 0) answer = ColourOf(swatch);
    });
    if (pressed != IDOK) return false;
    dialog.colour = answer;
    return true;
}

}  // namespace win16
