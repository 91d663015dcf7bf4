#include "win16/user/message_box_icons.h"

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/user/controls/control_drawing.h"

namespace win16 {

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A disc of the icon's size with a black rim: the pixels whose centres lie inside the circle,
// the rim those of them beside a pixel outside it.
void DrawDisc(HDC dc, INT16 left, INT16 top, COLORREF inside) {
    constexpr int kDiameter = kMessageIconSize;
    auto within = [](int x, int y) {
        const int dx = 2 * x + 1 - kDiameter;
        const int dy = 2 * y + 1 - kDiameter;
        return x >= 0 && y >= 0 && x < kDiameter && y < kDiameter && dx * dx + dy * dy < kDiameter * kDiameter;
    };
    for (int y = 0; y < kDiameter; ++y)
        for (int x = 0; x < kDiameter; ++x) {
            if (!within(x, y)) continue;
            const bool rim = !within(x - 1, y) || !within(x + 1, y) || !within(x, y - 1) || !within(x, y + 1);
            auto px = static_cast<INT16>(left + x);
            auto py = static_cast<INT16>(top + y);
            FillSolid(dc, {px, py, static_cast<INT16>(px + 1), static_cast<INT16>(py + 1)}, rim ? kBlack : inside);
        }
}

// A white cross of two thick diagonals over the middle of the disc.
void DrawCross(HDC dc, INT16 left, INT16 top) {
    constexpr int kArm = 8;
    constexpr int kThickness = 3;
    const int middle = kMessageIconSize / 2;
    for (int step = -kArm; step < kArm; ++step)
        for (int across = 0; across < kThickness; ++across)
            for (int sign : {1, -1}) {
                auto x = static_cast<INT16>(left + middle + step);
                auto y = static_cast<INT16>(top + middle + sign * step + across - 1);
                FillSolid(dc, {x, y, static_cast<INT16>(x + 1), static_cast<INT16>(y + 1)}, kWhite);
            }
}

// One character in a large bold face, centred on the disc.
void DrawSign(HDC dc, INT16 left, INT16 top, char sign, COLORREF colour) {
    LOGFONT logical;
    logical.lfHeight = -24;
    logical.lfWeight = FW_BOLD;
    logical.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
    logical.lfFaceName = FaceName("Times New Roman");
    HFONT font = CreateFontIndirect(logical);
    HGDIOBJ previous = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    RECT area{left, top, static_cast<INT16>(left + kMessageIconSize), static_cast<INT16>(top + kMessageIconSize)};
    DrawText(dc, std::string(1, sign), area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, previous);
    DeleteObject(font);
}

}  // namespace

void DrawMessageIcon(HDC dc, INT16 left, INT16 top, UINT icon) {
    switch (icon & MB_ICONMASK) {
    case MB_ICONHAND:
        DrawDisc(dc, left, top, kRed);
        DrawCross(dc, left, top);
        break;
    case MB_ICONQUESTION:
        DrawDisc(dc, left, top, kWhite);
        DrawSign(dc, left, top, '?', kBlue);
        break;
    case MB_ICONEXCLAMATION:
        DrawDisc(dc, left, top, kYellow);
        DrawSign(dc, left, top, '!', kBlack);
        break;
    case MB_ICONASTERISK:
        DrawDisc(dc, left, top, kWhite);
        DrawSign(dc, left, top, 'i', kBlue);
        break;
    default: break;
    }
}

}  // namespace win16
