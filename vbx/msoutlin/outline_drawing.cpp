#include "vbx/msoutlin/outline_drawing.h"

#include <algorithm>
#include <string_view>

#include "vbx/msoutlin/outline_items.h"
#include "vbx/shared/drawing.h"
#include "vbx/shared/pictures.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace vbx::msoutlin {

namespace {

using win16::INT16;
using win16::RECT;

constexpr int kLevelStep = 16;
constexpr int kBoxSize = 9;
constexpr int kBoxRoom = 12;
constexpr int kPictureGap = 3;
constexpr COLORREF kYellow = 0x00FFFF;

enum class Builtin { Closed, Open, Leaf, Plus, Minus };

// '#' black, 'y' yellow, 'w' white; '.' what is there.
constexpr std::string_view kClosed[] = {"..#####.........", ".#yyyyy#........", "################", "#yyyyyyyyyyyyyy#",
                                        "#yyyyyyyyyyyyyy#", "#yyyyyyyyyyyyyy#", "#yyyyyyyyyyyyyy#", "#yyyyyyyyyyyyyy#",
                                        "#yyyyyyyyyyyyyy#", "#yyyyyyyyyyyyyy#", "#yyyyyyyyyyyyyy#", "################"};
constexpr std::string_view kOpen[] = {"..#####.........", ".#yyyyy#........", "#yyyyyyy#######.", "#yyy############",
                                      "#yy#yyyyyyyyyyy#", "#yy#yyyyyyyyyy#.", "#y#yyyyyyyyyyy#.", "#y#yyyyyyyyyy#..",
                                      "##yyyyyyyyyyy#..", "##yyyyyyyyyy#...", "#yyyyyyyyyyy#...", "#############..."};
constexpr std::string_view kLeaf[] = {"..#######...", "..#wwwww##..", "..#wwwww#w#.", "..#wwwww####",
                                      "..#wwwwwwww#", "..#w####www#", "..#wwwwwwww#", "..#w#####ww#",
                                      "..#wwwwwwww#", "..#w####www#", "..#wwwwwwww#", "..##########"};
constexpr std::string_view kPlus[] = {"#########", "#wwwwwww#", "#www#www#", "#www#www#", "#w#####w#",
                                      "#www#www#", "#www#www#", "#wwwwwww#", "#########"};
constexpr std::string_view kMinus[] = {"#########", "#wwwwwww#", "#wwwwwww#", "#wwwwwww#", "#w#####w#",
                                       "#wwwwwww#", "#wwwwwww#", "#wwwwwww#", "#########"};

std::span<const std::string_view> PatternOf(Builtin picture) {
    switch (picture) {
    case Builtin::Closed: return kClosed;
    case Builtin::Open: return kOpen;
    case Builtin::Leaf: return kLeaf;
    case Builtin::Plus: return kPlus;
    default: return kMinus;
    }
}

win16::POINT BuiltinSize(Builtin picture) {
    const auto rows = PatternOf(picture);
    return {static_cast<INT16>(rows[0].size()), static_cast<INT16>(rows.size())};
}

void DrawBuiltin(win16::HDC dc, Builtin picture, win16::POINT at) {
    const auto rows = PatternOf(picture);
    DrawPattern(dc, at, rows, '#', kBlack);
    DrawPattern(dc, at, rows, 'y', kYellow);
    DrawPattern(dc, at, rows, 'w', kWhite);
}

bool HasBoxes(const OutlineData& data) { return data.Style == 2 || data.Style == 3; }
bool HasTreeLines(const OutlineData& data) { return data.Style == 4 || data.Style == 5; }
bool HasPictures(const OutlineData& data) { return data.Style == 1 || data.Style == 3 || data.Style == 5; }

// The program's picture for the type, or none to draw the built-in one.
WORD PictureOfType(const OutlineData& data, INT16 type) {
    return type == 0 ? data.PictureClosed : type == 1 ? data.PictureOpen : data.PictureLeaf;
}

win16::POINT PictureSize(const OutlineData& data, INT16 type) {
    const PictureInfo given = DescribePicture(PictureOfType(data, type));
    if (given.type != PictureType::None) return {given.width, given.height};
    return BuiltinSize(static_cast<Builtin>(type));
}

int PictureRoom(const OutlineData& data) {
    int widest = 0;
    for (INT16 type = 0; type < 3; ++type) widest = std::max<int>(widest, PictureSize(data, type).x);
    return widest;
}

int LevelX(INT16 indent) { return 2 + (std::max<INT16>(indent, 1) - 1) * kLevelStep; }

RECT Sized(int left, int top, int width, int height) {
    return {static_cast<INT16>(left), static_cast<INT16>(top), static_cast<INT16>(left + width),
            static_cast<INT16>(top + height)};
}

void Line(win16::HDC dc, int x1, int y1, int x2, int y2) {
    win16::MoveTo(dc, static_cast<INT16>(x1), static_cast<INT16>(y1));
    win16::LineTo(dc, static_cast<INT16>(x2), static_cast<INT16>(y2));
}

// The next item of its own level under the same parent.
bool HasLaterSibling(const OutlineData& data, INT16 index) {
    const INT16 indent = ReadItem(data, index).indent;
    for (INT16 below = static_cast<INT16>(index + 1); below < data.count; ++below) {
        const INT16 other = ReadItem(data, below).indent;
        if (other <= indent) return other == indent;
    }
    return false;
}

}  // namespace

int RowHeight(win16::HDC dc, const OutlineData& data) {
    const int text = win16::HIWORD(win16::GetTextExtent(dc, "Ay")) + 2;
    if (!HasPictures(data)) return std::max(text, HasBoxes(data) ? kBoxSize + 2 : 0);
    // Rows of pictures are 16 pixels at least, as the built-in ones want.
    int tallest = 14;
    for (INT16 type = 0; type < 3; ++type) tallest = std::max<int>(tallest, PictureSize(data, type).y);
    return std::max(text, tallest + 2);
}

RowPlaces PlaceRow(win16::HDC dc, const OutlineData& data, INT16 index, win16::POINT at, int height) {
    RowPlaces places{};
    const int top = at.y;
    int x = at.x + LevelX(ReadItem(data, index).indent);
    if (HasBoxes(data) || HasTreeLines(data)) {
        if (HasBoxes(data) && HasSubItems(data, index))
            places.box = Sized(x, top + (height - kBoxSize) / 2, kBoxSize, kBoxSize);
        x += kBoxRoom;
    }
    if (HasPictures(data)) {
        const win16::POINT size = PictureSize(data, PictureTypeOf(data, index));
        places.picture = Sized(x, top + (height - size.y) / 2, size.x, size.y);
        x += PictureRoom(data) + kPictureGap;
    }
    const std::string text = ItemText(data, index);
    const int width = text.empty() ? 4 : win16::LOWORD(win16::GetTextExtent(dc, text)) + 4;
    places.text = Sized(x, top, width, height);
    return places;
}

RowPart PartAt(const RowPlaces& places, win16::POINT point) {
    if (win16::RectContains(places.box, point)) return RowPart::Box;
    if (win16::RectContains(places.picture, point)) return RowPart::Picture;
    if (win16::RectContains(places.text, point)) return RowPart::Text;
    return RowPart::None;
}

void DrawRow(win16::HDC dc, const OutlineData& data, INT16 index, const RowPlaces& places, const RowLook& look) {
    if (places.box.right > places.box.left) {
        const bool open = ReadItem(data, index).expanded != 0;
        const PictureInfo given = DescribePicture(open ? data.PictureMinus : data.PicturePlus);
        if (given.type != PictureType::None) DrawPicture(dc, given, places.box);
        else DrawBuiltin(dc, open ? Builtin::Minus : Builtin::Plus, {places.box.left, places.box.top});
    }
    if (places.picture.right > places.picture.left) {
        const INT16 type = PictureTypeOf(data, index);
        const PictureInfo given = DescribePicture(PictureOfType(data, type));
        if (given.type != PictureType::None) DrawPicture(dc, given, places.picture);
        else DrawBuiltin(dc, static_cast<Builtin>(type), {places.picture.left, places.picture.top});
    }
    const RECT& text = places.text;
    if (look.selected) FillArea(dc, text, win16::GetSysColor(win16::COLOR_HIGHLIGHT));
    win16::SetBkMode(dc, win16::TRANSPARENT);
    win16::SetTextColor(dc, !look.enabled   ? kDarkGrey
                            : look.selected ? win16::GetSysColor(win16::COLOR_HIGHLIGHTTEXT)
                                            : look.fore);
    RECT place{static_cast<INT16>(text.left + 2), text.top, text.right, text.bottom};
    win16::DrawText(dc, ItemText(data, index), place,
                    win16::DT_LEFT | win16::DT_VCENTER | win16::DT_SINGLELINE | win16::DT_NOPREFIX);
    if (look.focused) win16::DrawFocusRect(dc, text);
}

void DrawTreeLines(win16::HDC dc, const OutlineData& data, const std::vector<INT16>& rows, int firstRow,
                   win16::POINT origin, int height) {
    if (!HasTreeLines(data)) return;
    win16::HPEN pen = win16::CreatePen(win16::PS_DOT, 1, kBlack);
    win16::HGDIOBJ previous = win16::SelectObject(dc, pen);
    for (size_t row = static_cast<size_t>(std::max(firstRow, 0)); row < rows.size(); ++row) {
        const INT16 index = rows[row];
        const int top = origin.y + static_cast<int>(row - static_cast<size_t>(firstRow)) * height;
        const int middle = top + height / 2;
        const INT16 parent = ParentOf(data, index);
        if (parent < 0) continue;
        const int lineX = origin.x + LevelX(ReadItem(data, parent).indent) + kBoxSize / 2;
        const int itemX = origin.x + LevelX(ReadItem(data, index).indent);
        Line(dc, lineX, top, lineX, HasLaterSibling(data, index) ? top + height : middle + 1);
        Line(dc, lineX, middle, itemX + kBoxRoom - 2, middle);
        // The lines of the levels above that pass by on their way to a later item.
        for (INT16 above = parent; ParentOf(data, above) >= 0; above = ParentOf(data, above))
            if (HasLaterSibling(data, above)) {
                const int x = origin.x + LevelX(ReadItem(data, ParentOf(data, above)).indent) + kBoxSize / 2;
                Line(dc, x, top, x, top + height);
            }
    }
    win16::SelectObject(dc, previous);
    win16::DeleteObject(pen);
}

}  // namespace vbx::msoutlin
