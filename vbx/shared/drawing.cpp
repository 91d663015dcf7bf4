#include "vbx/shared/drawing.h"

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"

namespace vbx {

namespace {

void Line(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
    FillArea(dc,
             RECT{static_cast<win16::INT16>(left), static_cast<win16::INT16>(top), static_cast<win16::INT16>(right),
                  static_cast<win16::INT16>(bottom)},
             colour);
}

}  // namespace

void FillArea(HDC dc, const RECT& area, COLORREF colour) {
    if (area.right <= area.left || area.bottom <= area.top) return;
    win16::HBRUSH brush = win16::CreateSolidBrush(colour);
    win16::FillRect(dc, area, brush);
    win16::DeleteObject(brush);
}

void DrawBevel(HDC dc, RECT& area, int width, Bevel bevel, COLORREF shadow) {
    if (bevel == Bevel::None || width <= 0) return;
    const COLORREF topLeft = bevel == Bevel::Raised ? kWhite : shadow;
    const COLORREF bottomRight = bevel == Bevel::Raised ? shadow : kWhite;
    for (int i = 0; i < width && area.right - area.left > 1 && area.bottom - area.top > 1; ++i) {
        Line(dc, area.left, area.top, area.right - 1, area.top + 1, topLeft);
        Line(dc, area.left, area.top, area.left + 1, area.bottom - 1, topLeft);
        Line(dc, area.left + 1, area.bottom - 1, area.right, area.bottom, bottomRight);
        Line(dc, area.right - 1, area.top + 1, area.right, area.bottom, bottomRight);
        area = {static_cast<win16::INT16>(area.left + 1), static_cast<win16::INT16>(area.top + 1),
                static_cast<win16::INT16>(area.right - 1), static_cast<win16::INT16>(area.bottom - 1)};
    }
}

void DrawOutline(HDC dc, RECT& area, bool roundedCorners) {
    const int corner = roundedCorners ? 1 : 0;
    Line(dc, area.left + corner, area.top, area.right - corner, area.top + 1, kBlack);
    Line(dc, area.left + corner, area.bottom - 1, area.right - corner, area.bottom, kBlack);
    Line(dc, area.left, area.top + 1, area.left + 1, area.bottom - 1, kBlack);
    Line(dc, area.right - 1, area.top + 1, area.right, area.bottom - 1, kBlack);
    area = {static_cast<win16::INT16>(area.left + 1), static_cast<win16::INT16>(area.top + 1),
            static_cast<win16::INT16>(area.right - 1), static_cast<win16::INT16>(area.bottom - 1)};
}

void DrawShadedText(HDC dc, std::string_view text, const RECT& area, vbapi::WORD format, vbapi::BYTE font3D,
                    COLORREF colour, COLORREF shadow) {
    if (text.empty()) return;
    const int previousMode = win16::SetBkMode(dc, win16::TRANSPARENT);
    auto at = [&](int dx, int dy, COLORREF inColour) {
        RECT moved{static_cast<win16::INT16>(area.left + dx), static_cast<win16::INT16>(area.top + dy),
                   static_cast<win16::INT16>(area.right + dx), static_cast<win16::INT16>(area.bottom + dy)};
        win16::SetTextColor(dc, inColour);
        win16::DrawText(dc, text, moved, format);
    };
    // Raised: lit above and to the left, shaded below and to the right (heavy shading both); inset
    // the other way round.
    const bool raised = font3D == 1 || font3D == 2;
    const bool heavy = font3D == 2 || font3D == 4;
    if (font3D >= 1 && font3D <= 4) {
        at(raised ? -1 : 1, raised ? -1 : 1, kWhite);
        if (heavy) at(raised ? 1 : -1, raised ? 1 : -1, shadow);
    }
    at(0, 0, colour);
    win16::SetBkMode(dc, static_cast<win16::INT16>(previousMode));
}

int TextHeight(HDC dc, std::string_view text, const RECT& area, vbapi::WORD format) {
    RECT measured = area;
    win16::DrawText(dc, text, measured, static_cast<vbapi::WORD>(format | win16::DT_CALCRECT));
    return measured.bottom - measured.top;
}

void DrawPattern(HDC dc, win16::POINT origin, std::span<const std::string_view> rows, char mark, COLORREF colour) {
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == mark)
                Line(dc, origin.x + static_cast<int>(x), origin.y + static_cast<int>(y),
                     origin.x + static_cast<int>(x) + 1, origin.y + static_cast<int>(y) + 1, colour);
}

}  // namespace vbx
