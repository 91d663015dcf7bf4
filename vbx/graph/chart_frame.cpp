#include <algorithm>

#include "vbx/graph/chart.h"
#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "win16/gdi/device_contexts.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/shapes.h"
#include "win16/gdi/text.h"

namespace vbx::graph {

namespace {

using win16::INT16;

constexpr COLORREF kColourNumbers[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                         0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                         0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
// The colours the points or sets take by turn when ColorData gives none.
constexpr INT16 kTurns[] = {9, 12, 10, 11, 13, 14, 1, 4, 2, 3, 5, 6, 8, 7};
constexpr BYTE kPastel = 1, kGrayscale = 2;
constexpr INT16 kHatches = 6;  // HS_HORIZONTAL to HS_DIAGCROSS

COLORREF Mixed(COLORREF colour, BYTE palette) {
    const int red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
    if (palette == kPastel)
        return static_cast<COLORREF>((red + 255) / 2 | ((green + 255) / 2) << 8 | ((blue + 255) / 2) << 16);
    if (palette == kGrayscale) {
        const int grey = (red * 30 + green * 59 + blue * 11) / 100;
        return static_cast<COLORREF>(grey | grey << 8 | grey << 16);
    }
    return colour;
}

const char* FaceOf(BYTE family) {
    switch (family) {
    case 0: return "Times New Roman";
    case 2: return "Courier New";
    default: return "Arial";
    }
}

// The font's height follows the control's: a twentieth of it at 100 percent, the graph's title
// half as large again.
win16::HFONT FontFor(const GraphData& data, int use, int controlHeight) {
    const GraphFont& font = data.fonts[use];
    const int base = std::max(9, controlHeight / 20) * (use == 0 ? 3 : 2) / 2;
    win16::LOGFONT logical;
    logical.lfHeight = static_cast<INT16>(-std::max(6, base * std::clamp<int>(font.size, 10, 1000) / 100));
    logical.lfWeight = (font.style & 2) != 0 ? win16::FW_BOLD : win16::FW_NORMAL;
    logical.lfItalic = (font.style & 1) != 0 ? 1 : 0;
    logical.lfUnderline = (font.style & 4) != 0 ? 1 : 0;
    logical.lfFaceName = win16::FaceName(FaceOf(font.family));
    return win16::CreateFontIndirect(logical);
}

int Height(const RECT& area) { return area.bottom - area.top; }

// Legend entries: the points of a pie, the sets of any other chart; none without a LegendText.
std::vector<std::string> LegendEntries(const GraphData& data, const ChartData& values) {
    const bool pie = data.GraphType == kPie2D || data.GraphType == kPie3D;
    const int count = pie ? values.points : values.sets;
    std::vector<std::string> entries;
    bool any = false;
    for (int i = 0; i < count && i < static_cast<int>(values.legends.size()); ++i) {
        entries.push_back(values.legends[static_cast<size_t>(i)]);
        any = any || !entries.back().empty();
    }
    return any ? entries : std::vector<std::string>{};
}

// The legend at the right, a swatch and a text an entry; gives the room left beside it.
RECT DrawLegend(const Chart& chart, const std::vector<std::string>& entries, RECT room) {
    if (entries.empty()) return room;
    int width = 0, height = 0;
    for (const std::string& entry : entries) {
        const win16::POINT size = chart.TextSize(3, entry);
        width = std::max<int>(width, size.x);
        height = std::max<int>(height, size.y);
    }
    const int swatch = std::max(6, height - 4);
    const int boxWidth = width + swatch + 12;
    const int boxHeight = static_cast<int>(entries.size()) * (height + 2) + 6;
    const auto left = static_cast<INT16>(room.right - boxWidth - 4);
    const auto top = static_cast<INT16>(room.top + std::max(0, (Height(room) - boxHeight) / 2));
    win16::HBRUSH frame = win16::CreateSolidBrush(chart.Foreground());
    win16::FrameRect(chart.dc, {left, top, static_cast<INT16>(left + boxWidth), static_cast<INT16>(top + boxHeight)},
                     frame);
    win16::DeleteObject(frame);
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto y = static_cast<INT16>(top + 3 + static_cast<int>(i) * (height + 2));
        const RECT patch{static_cast<INT16>(left + 4), static_cast<INT16>(y + (height - swatch) / 2),
                         static_cast<INT16>(left + 4 + swatch), static_cast<INT16>(y + (height - swatch) / 2 + swatch)};
        win16::HBRUSH brush = chart.Brush(static_cast<int>(i));
        win16::FillRect(chart.dc, patch, brush);
        win16::DeleteObject(brush);
        chart.Text(3, entries[i],
                   {static_cast<INT16>(patch.right + 4), y, static_cast<INT16>(left + boxWidth),
                    static_cast<INT16>(y + height)},
                   win16::DT_LEFT | win16::DT_SINGLELINE);
    }
    room.right = static_cast<INT16>(left - 6);
    return room;
}

// The left title's letters one under another, as text turned on its side reads.
void DrawLeftTitle(const Chart& chart, const std::string& title, RECT& room) {
    if (title.empty()) return;
    const win16::POINT letter = chart.TextSize(1, "W");
    const int total = letter.y * static_cast<int>(title.size());
    int y = room.top + std::max(0, (Height(room) - total) / 2);
    for (char character : title) {
        chart.Text(1, std::string(1, character),
                   {room.left, static_cast<INT16>(y), static_cast<INT16>(room.left + letter.x + 4),
                    static_cast<INT16>(y + letter.y)},
                   win16::DT_CENTER | win16::DT_SINGLELINE);
        y += letter.y;
    }
    room.left = static_cast<INT16>(room.left + letter.x + 6);
}

}  // namespace

COLORREF ColourNumber(INT16 number) { return kColourNumbers[number & 15]; }

COLORREF Chart::Background() const { return ColourNumber(data.Background); }
COLORREF Chart::Foreground() const { return ColourNumber(data.Foreground); }

COLORREF Chart::Colour(int index) const {
    if (data.DrawStyle == 0) return Background();
    const INT16 given = index < static_cast<int>(values.indexed.size())
                            ? values.indexed[static_cast<size_t>(index)].colorData
                            : INT16{0};
    const INT16 number = given != 0 ? given : kTurns[static_cast<size_t>(index) % std::size(kTurns)];
    return Mixed(ColourNumber(number), data.Palette);
}

win16::HBRUSH Chart::Brush(int index) const {
    const INT16 given = index < static_cast<int>(values.indexed.size())
                            ? values.indexed[static_cast<size_t>(index)].patternData
                            : INT16{0};
    // In monochrome every index has a hatch of its own; in colour only a PatternData gives one.
    const int pattern = given != 0 ? given : data.DrawStyle == 0 ? index % kHatches + 1 : 0;
    if (pattern == 0) return win16::CreateSolidBrush(Colour(index));
    win16::SetBkColor(dc, Colour(index));
    win16::SetBkMode(dc, win16::OPAQUE);
    return win16::CreateHatchBrush(static_cast<INT16>((pattern - 1) % kHatches), Foreground());
}

win16::HPEN Chart::LinePen(int index) const {
    const INT16 width = data.ThickLines != 0 ? 3 : 1;
    const INT16 style = data.PatternedLines != 0 ? static_cast<INT16>(index % 5) : win16::PS_SOLID;
    const COLORREF colour = data.DrawStyle == 0 ? Foreground() : Colour(index);
    return win16::CreatePen(width > 1 ? win16::PS_SOLID : style, width, colour);
}

void Chart::DrawSymbol(int index, win16::POINT at) const {
    const INT16 symbol = index < static_cast<int>(values.indexed.size())
                             ? values.indexed[static_cast<size_t>(index)].symbolData
                             : static_cast<INT16>(index % 9);
    constexpr INT16 r = 3;
    const COLORREF colour = data.DrawStyle == 0 ? Foreground() : Colour(index);
    win16::HPEN pen = win16::CreatePen(win16::PS_SOLID, 1, colour);
    const bool solid = symbol == 3 || symbol == 5 || symbol == 7 || symbol == 8;
    win16::HBRUSH brush = solid ? win16::CreateSolidBrush(colour) : win16::CreateSolidBrush(Background());
    win16::HGDIOBJ oldPen = win16::SelectObject(dc, pen);
    win16::HGDIOBJ oldBrush = win16::SelectObject(dc, brush);
    const INT16 x = at.x, y = at.y;
    switch (symbol % 9) {
    case 0:
        win16::MoveTo(dc, static_cast<INT16>(x - r), y);
        win16::LineTo(dc, static_cast<INT16>(x + r + 1), y);
        win16::MoveTo(dc, x, static_cast<INT16>(y - r));
        win16::LineTo(dc, x, static_cast<INT16>(y + r + 1));
        break;
    case 1:
        win16::MoveTo(dc, static_cast<INT16>(x - r), static_cast<INT16>(y - r));
        win16::LineTo(dc, static_cast<INT16>(x + r + 1), static_cast<INT16>(y + r + 1));
        win16::MoveTo(dc, static_cast<INT16>(x + r), static_cast<INT16>(y - r));
        win16::LineTo(dc, static_cast<INT16>(x - r - 1), static_cast<INT16>(y + r + 1));
        break;
    case 2:
    case 3: {
        const win16::POINT triangle[] = {{x, static_cast<INT16>(y - r)},
                                         {static_cast<INT16>(x + r), static_cast<INT16>(y + r)},
                                         {static_cast<INT16>(x - r), static_cast<INT16>(y + r)}};
        win16::Polygon(dc, triangle);
        break;
    }
    case 4:
    case 5:
        win16::Rectangle(dc, static_cast<INT16>(x - r), static_cast<INT16>(y - r), static_cast<INT16>(x + r + 1),
                         static_cast<INT16>(y + r + 1));
        break;
    case 6:
    case 7: {
        const win16::POINT diamond[] = {{x, static_cast<INT16>(y - r)},
                                        {static_cast<INT16>(x + r), y},
                                        {x, static_cast<INT16>(y + r)},
                                        {static_cast<INT16>(x - r), y}};
        win16::Polygon(dc, diamond);
        break;
    }
    default:
        win16::Ellipse(dc, static_cast<INT16>(x - r), static_cast<INT16>(y - r), static_cast<INT16>(x + r + 1),
                       static_cast<INT16>(y + r + 1));
        break;
    }
    win16::SelectObject(dc, oldPen);
    win16::SelectObject(dc, oldBrush);
    win16::DeleteObject(pen);
    win16::DeleteObject(brush);
}

void Chart::Text(int use, const std::string& text, RECT place, WORD format) const {
    if (text.empty()) return;
    win16::HFONT font = FontFor(data, use, controlHeight);
    win16::HGDIOBJ previous = win16::SelectObject(dc, font);
    win16::SetBkMode(dc, win16::TRANSPARENT);
    win16::SetTextColor(dc, Foreground());
    win16::DrawText(dc, text, place, static_cast<WORD>(format | win16::DT_NOPREFIX));
    win16::SelectObject(dc, previous);
    win16::DeleteObject(font);
}

win16::POINT Chart::TextSize(int use, const std::string& text) const {
    win16::HFONT font = FontFor(data, use, controlHeight);
    win16::HGDIOBJ previous = win16::SelectObject(dc, font);
    const DWORD extent = win16::GetTextExtent(dc, text.empty() ? std::string(" ") : text);
    win16::SelectObject(dc, previous);
    win16::DeleteObject(font);
    return {static_cast<INT16>(text.empty() ? 0 : win16::LOWORD(extent)), static_cast<INT16>(win16::HIWORD(extent))};
}

std::string Chart::Label(int point) const {
    if (point < static_cast<int>(values.labels.size()) && !values.labels[static_cast<size_t>(point)].empty())
        return values.labels[static_cast<size_t>(point)];
    return std::to_string(point + 1);
}

RECT DrawFrame(HDC dc, const GraphData& data, const ChartData& values, const RECT& client) {
    RECT room = client;
    Chart measuring{dc, data, values, client, client.bottom};
    FillArea(dc, client, measuring.Background());
    if (data.BorderStyle == 1) {
        win16::HBRUSH frame = win16::CreateSolidBrush(kBlack);
        win16::FrameRect(dc, client, frame);
        win16::DeleteObject(frame);
    }
    room = {static_cast<INT16>(room.left + 4), static_cast<INT16>(room.top + 4), static_cast<INT16>(room.right - 4),
            static_cast<INT16>(room.bottom - 4)};
    const std::string title = TextOf(data.GraphTitle);
    if (!title.empty()) {
        const win16::POINT size = measuring.TextSize(0, title);
        measuring.Text(0, title, {room.left, room.top, room.right, static_cast<INT16>(room.top + size.y)},
                       win16::DT_CENTER | win16::DT_SINGLELINE);
        room.top = static_cast<INT16>(room.top + size.y + 4);
    }
    const std::string bottom = TextOf(data.BottomTitle);
    if (!bottom.empty()) {
        const win16::POINT size = measuring.TextSize(1, bottom);
        measuring.Text(1, bottom, {room.left, static_cast<INT16>(room.bottom - size.y), room.right, room.bottom},
                       win16::DT_CENTER | win16::DT_SINGLELINE);
        room.bottom = static_cast<INT16>(room.bottom - size.y - 4);
    }
    DrawLeftTitle(measuring, TextOf(data.LeftTitle), room);
    return DrawLegend(measuring, LegendEntries(data, values), room);
}

void DrawGraph(HDC dc, const GraphData& data, const RECT& client, HotSpots* hotSpots) {
    const ChartData values = ReadChartData(data);
    const RECT area = DrawFrame(dc, data, values, client);
    const Chart chart{dc, data, values, area, client.bottom, hotSpots};
    switch (data.GraphType) {
    case kPie2D:
    case kPie3D: DrawPieChart(chart); break;
    case kBar2D:
    case kBar3D:
    case kGantt: DrawBarChart(chart); break;
    case kPolar: DrawPolarChart(chart); break;
    case kNone:
        chart.Text(1, TextOf(data.GraphCaption), area, win16::DT_CENTER | win16::DT_VCENTER | win16::DT_SINGLELINE);
        break;
    default: DrawLineChart(chart); break;
    }
}

}  // namespace vbx::graph
