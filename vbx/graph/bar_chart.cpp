// Bars: a slot a point, its sets side by side in it (GraphStyle 0, across with 1), on one another
// (2, across with 3) or as shares of a hundred (4, across with 5). One set takes a colour a
// point, several a colour a set. A 3D bar has a top and a side going back, the side in its
// ExtraData colour. A Gantt bar lies across from its first set's value, each later set's value
// long.
#include <algorithm>
#include <cmath>

#include "vbx/graph/chart.h"
#include "vbx/graph/chart_axes.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/shapes.h"

namespace vbx::graph {

namespace {

using win16::INT16;
using win16::POINT;

struct BarStyle {
    bool across = false;
    bool stacked = false;
    bool shares = false;
};

BarStyle StyleOf(const GraphData& data) {
    if (data.GraphType == kGantt) return {true, true, false};
    const int style = std::clamp<int>(data.GraphStyle, 0, 5);
    return {style % 2 == 1, style >= 2, style >= 4};
}

double Total(const ChartData& values, int point) {
    double total = 0;
    for (int set = 0; set < values.sets; ++set) total += std::abs(values.Value(set, point));
    return total;
}

// The value the set's bar reaches at the point, and where it starts, on the chart's scale.
struct Extent {
    double from;
    double to;
};

Extent ExtentOf(const ChartData& values, const BarStyle& style, int set, int point) {
    const double value = values.Value(set, point);
    if (!style.stacked) return {0, value};
    double from = 0;
    for (int below = 0; below < set; ++below) from += values.Value(below, point);
    Extent extent{from, from + value};
    if (style.shares) {
        const double total = std::max(Total(values, point), 1e-9);
        extent = {from * 100 / total, (from + value) * 100 / total};
    }
    return extent;
}

COLORREF Darker(COLORREF colour) {
    return static_cast<COLORREF>(((colour & 0xFF) / 2) | (((colour >> 8) & 0xFF) / 2) << 8 |
                                 (((colour >> 16) & 0xFF) / 2) << 16);
}

void Fill(const Chart& chart, const RECT& bar, int index) {
    if (bar.right <= bar.left || bar.bottom <= bar.top) return;
    win16::HBRUSH brush = chart.Brush(index);
    win16::HPEN pen = win16::CreatePen(win16::PS_SOLID, 1, chart.Foreground());
    win16::HGDIOBJ oldBrush = win16::SelectObject(chart.dc, brush);
    win16::HGDIOBJ oldPen = win16::SelectObject(chart.dc, pen);
    win16::Rectangle(chart.dc, bar.left, bar.top, bar.right, bar.bottom);
    win16::SelectObject(chart.dc, oldBrush);
    win16::SelectObject(chart.dc, oldPen);
    win16::DeleteObject(brush);
    win16::DeleteObject(pen);
}

void FillPolygon(const Chart& chart, std::span<const POINT> corners, COLORREF colour) {
    win16::HBRUSH brush = win16::CreateSolidBrush(colour);
    win16::HPEN pen = win16::CreatePen(win16::PS_SOLID, 1, chart.Foreground());
    win16::HGDIOBJ oldBrush = win16::SelectObject(chart.dc, brush);
    win16::HGDIOBJ oldPen = win16::SelectObject(chart.dc, pen);
    win16::Polygon(chart.dc, corners);
    win16::SelectObject(chart.dc, oldBrush);
    win16::SelectObject(chart.dc, oldPen);
    win16::DeleteObject(brush);
    win16::DeleteObject(pen);
}

// The top and the right side of a bar, going back `depth` pixels up and to the right.
void DrawDepth(const Chart& chart, const RECT& bar, int depth, int index) {
    const INT16 d = static_cast<INT16>(depth);
    const COLORREF face = chart.Colour(index);
    const INT16 extra = index < static_cast<int>(chart.values.indexed.size())
                            ? chart.values.indexed[static_cast<size_t>(index)].extraData
                            : INT16{0};
    const COLORREF side = extra != 0 ? ColourNumber(extra) : Darker(face);
    const POINT top[] = {{bar.left, bar.top},
                         {static_cast<INT16>(bar.left + d), static_cast<INT16>(bar.top - d)},
                         {static_cast<INT16>(bar.right - 1 + d), static_cast<INT16>(bar.top - d)},
                         {static_cast<INT16>(bar.right - 1), bar.top}};
    const POINT right[] = {{static_cast<INT16>(bar.right - 1), bar.top},
                           {static_cast<INT16>(bar.right - 1 + d), static_cast<INT16>(bar.top - d)},
                           {static_cast<INT16>(bar.right - 1 + d), static_cast<INT16>(bar.bottom - 1 - d)},
                           {static_cast<INT16>(bar.right - 1), static_cast<INT16>(bar.bottom - 1)}};
    FillPolygon(chart, top, face);
    FillPolygon(chart, right, side);
}

}  // namespace

void DrawBarChart(const Chart& chart) {
    const ChartData& values = chart.values;
    const BarStyle style = StyleOf(chart.data);
    const bool gantt = chart.data.GraphType == kGantt;
    const bool threeD = chart.data.GraphType == kBar3D;
    double lowest = 0, highest = 0;
    for (int point = 0; point < values.points; ++point)
        for (int set = 0; set < values.sets; ++set) {
            const Extent extent = ExtentOf(values, style, set, point);
            lowest = std::min({lowest, extent.from, extent.to});
            highest = std::max({highest, extent.from, extent.to});
        }
    Chart room = chart;
    const int depth = threeD ? std::max(3, (chart.area.right - chart.area.left) / std::max(1, values.points) / 6) : 0;
    room.area.top = static_cast<INT16>(room.area.top + depth);
    room.area.right = static_cast<INT16>(room.area.right - depth);
    const Axes axes = DrawAxes(room, ScaleFor(chart.data, lowest, highest, true, false), values.points, style.across);
    const int slot = axes.SlotLength();
    const int shown = style.stacked ? 1 : values.sets;
    const int width = std::max(1, slot * 7 / 10 / shown);
    for (int point = 0; point < values.points; ++point) {
        const int middle = axes.CategoryAt(point);
        for (int set = 0; set < values.sets; ++set) {
            // A Gantt chart's first set places the bars; it is not drawn.
            if (gantt && set == 0 && values.sets > 1) continue;
            const Extent extent = ExtentOf(values, style, set, point);
            const int start = middle - width * shown / 2 + (style.stacked ? 0 : set * width);
            const INT16 from = axes.ValueAt(extent.from), to = axes.ValueAt(extent.to);
            RECT bar = style.across
                           ? RECT{std::min(from, to), static_cast<INT16>(start),
                                  static_cast<INT16>(std::max(from, to) + 1), static_cast<INT16>(start + width)}
                           : RECT{static_cast<INT16>(start), static_cast<INT16>(std::min(from, to)),
                                  static_cast<INT16>(start + width), static_cast<INT16>(std::max(from, to) + 1)};
            const int index = values.sets == 1 ? point : set;
            Fill(chart, bar, index);
            if (threeD) DrawDepth(chart, bar, depth, index);
            if (chart.hotSpots != nullptr)
                chart.hotSpots->Box(
                    set, point,
                    {bar.left, static_cast<INT16>(bar.top - depth), static_cast<INT16>(bar.right + depth), bar.bottom});
        }
    }
}

}  // namespace vbx::graph
