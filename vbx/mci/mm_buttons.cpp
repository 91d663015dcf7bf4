#include "vbx/mci/mm_buttons.h"

#include <string>
#include <string_view>

#include "vbx/shared/drawing.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/windows.h"

namespace vbx::mci {

namespace {

using win16::INT16;
using win16::RECT;

constexpr int kGlyphRows = 7;
using Glyph = std::vector<std::string>;

constexpr std::string_view kRight[kGlyphRows] = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};
constexpr std::string_view kLeft[kGlyphRows] = {"...#", "..##", ".###", "####", ".###", "..##", "...#"};
constexpr std::string_view kBar[kGlyphRows] = {"#", "#", "#", "#", "#", "#", "#"};
constexpr std::string_view kGap[kGlyphRows] = {".", ".", ".", ".", ".", ".", "."};
constexpr std::string_view kPauseBars[kGlyphRows] = {"##..##", "##..##", "##..##", "##..##",
                                                     "##..##", "##..##", "##..##"};
constexpr std::string_view kSquare[kGlyphRows] = {"#######", "#######", "#######", "#######",
                                                  "#######", "#######", "#######"};
constexpr std::string_view kDot[kGlyphRows] = {"..###..", ".#####.", "#######", "#######",
                                               "#######", ".#####.", "..###.."};
constexpr std::string_view kEject[kGlyphRows] = {"...#...", "..###..", ".#####.", "#######",
                                                 ".......", "#######", "#######"};

// The parts side by side.
Glyph Beside(std::initializer_list<const std::string_view*> parts) {
    Glyph rows(kGlyphRows);
    for (const std::string_view* part : parts)
        for (int row = 0; row < kGlyphRows; ++row) rows[row] += part[row];
    return rows;
}

// Prev, Next, Play, Pause, Back, Step, Stop, Record, Eject.
Glyph GlyphOf(int button) {
    switch (button) {
    case 0: return Beside({kBar, kLeft, kLeft});
    case 1: return Beside({kRight, kRight, kBar});
    case 2: return Beside({kRight});
    case 3: return Beside({kPauseBars});
    case 4: return Beside({kLeft, kGap, kBar});
    case 5: return Beside({kBar, kGap, kRight});
    case 6: return Beside({kSquare});
    case 7: return Beside({kDot});
    default: return Beside({kEject});
    }
}

void DrawGlyph(win16::HDC dc, const Glyph& glyph, win16::POINT origin, COLORREF colour) {
    std::vector<std::string_view> rows(glyph.begin(), glyph.end());
    DrawPattern(dc, origin, rows, '#', colour);
}

}  // namespace

std::vector<ButtonPlace> LayOutButtons(const MmControlData& data, const RECT& client) {
    std::vector<int> shown;
    for (int button = 0; button < kButtonCount; ++button)
        if (data.buttonVisible[button] != 0) shown.push_back(button);
    std::vector<ButtonPlace> places;
    const bool vertical = data.Orientation == 1;
    const int length = vertical ? client.bottom : client.right;
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto from = static_cast<INT16>(length * static_cast<int>(i) / static_cast<int>(shown.size()));
        const auto to = static_cast<INT16>(length * static_cast<int>(i + 1) / static_cast<int>(shown.size()));
        places.push_back({shown[i], vertical ? RECT{0, from, client.right, to} : RECT{from, 0, to, client.bottom}});
    }
    return places;
}

int ButtonAt(const MmControlData& data, const RECT& client, win16::POINT point) {
    for (const ButtonPlace& place : LayOutButtons(data, client))
        if (win16::RectContains(place.rect, point)) return place.button;
    return -1;
}

void DrawButton(win16::HDC dc, int button, const RECT& rect, const ButtonLook& look) {
    RECT area = rect;
    FillArea(dc, area, kLightGrey);
    DrawOutline(dc, area, true);
    int offset = 0;
    if (look.pressed) {
        FillArea(dc, RECT{area.left, area.top, area.right, static_cast<INT16>(area.top + 1)}, kDarkGrey);
        FillArea(dc, RECT{area.left, area.top, static_cast<INT16>(area.left + 1), area.bottom}, kDarkGrey);
        offset = 1;
    } else {
        DrawBevel(dc, area, 2, Bevel::Raised, kDarkGrey);
    }
    const Glyph glyph = GlyphOf(button);
    const win16::POINT origin{
        static_cast<INT16>((rect.left + rect.right - static_cast<int>(glyph[0].size())) / 2 + offset),
        static_cast<INT16>((rect.top + rect.bottom - kGlyphRows) / 2 + offset)};
    if (look.enabled) {
        DrawGlyph(dc, glyph, origin, kBlack);
    } else {
        DrawGlyph(dc, glyph, {static_cast<INT16>(origin.x + 1), static_cast<INT16>(origin.y + 1)}, kWhite);
        DrawGlyph(dc, glyph, origin, kDarkGrey);
    }
    if (look.focused)
        win16::DrawFocusRect(dc, RECT{static_cast<INT16>(rect.left + 4), static_cast<INT16>(rect.top + 4),
                                      static_cast<INT16>(rect.right - 4), static_cast<INT16>(rect.bottom - 4)});
}

}  // namespace vbx::mci
