// Pies: one a set, side by side, each point a slice as large as its share of the set, turning
// from three o'clock against the clock; an odd ExtraData draws a slice out from the middle. A 3D
// pie is tilted, with a side below it in darker colours. Each slice is labelled with its
// LabelText, or its share.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "vbx/graph/chart.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/shapes.h"
#include "win16/gdi/text.h"

namespace vbx::graph {

namespace {

using win16::INT16;
using win16::POINT;

struct Oval {
    double x, y;          // the middle
    double across, down;  // the half-axes
};

POINT On(const Oval& oval, double angle, double scale = 1) {
    return {static_cast<INT16>(std::lround(oval.x + oval.across * scale * std::cos(angle))),
            static_cast<INT16>(std::lround(oval.y - oval.down * scale * std::sin(angle)))};
}

COLORREF Darker(COLORREF colour) {
    return static_cast<COLORREF>(((colour & 0xFF) * 2 / 3) | (((colour >> 8) & 0xFF) * 2 / 3) << 8 |
                                 (((colour >> 16) & 0xFF) * 2 / 3) << 16);
}

// `edge` the colour of its outline.
void Slice(const Chart& chart, const Oval& oval, double from, double to, win16::HBRUSH brush, COLORREF edge) {
    if (to - from < 1e-6) return;
    win16::HPEN pen = win16::CreatePen(win16::PS_SOLID, 1, edge);
    win16::HGDIOBJ oldPen = win16::SelectObject(chart.dc, pen);
    win16::HGDIOBJ oldBrush = win16::SelectObject(chart.dc, brush);
    const POINT start = On(oval, from), end = On(oval, to);
    if (to - from > 2 * std::numbers::pi - 1e-6)
        win16::Ellipse(chart.dc, static_cast<INT16>(oval.x - oval.across), static_cast<INT16>(oval.y - oval.down),
                       static_cast<INT16>(oval.x + oval.across), static_cast<INT16>(oval.y + oval.down));
    else
        win16::Pie(chart.dc, static_cast<INT16>(oval.x - oval.across), static_cast<INT16>(oval.y - oval.down),
                   static_cast<INT16>(oval.x + oval.across), static_cast<INT16>(oval.y + oval.down), start.x, start.y,
                   end.x, end.y);
    win16::SelectObject(chart.dc, oldPen);
    win16::SelectObject(chart.dc, oldBrush);
    win16::DeleteObject(pen);
}

void DrawPie(const Chart& chart, int set, const RECT& cell) {
    const ChartData& values = chart.values;
    const bool threeD = chart.data.GraphType == kPie3D;
    const int labelRoom = chart.data.Labels != 0 ? chart.TextSize(2, "100%").x + 4 : 4;
    const double radius =
        std::max(4, std::min((cell.right - cell.left) / 2 - labelRoom, (cell.bottom - cell.top) / 2 - labelRoom / 2));
    const Oval pie{(cell.left + cell.right) / 2.0, (cell.top + cell.bottom) / 2.0, radius,
                   threeD ? radius * 0.6 : radius};
    const int depth = threeD ? std::max(2, static_cast<int>(radius / 5)) : 0;
    double total = 0;
    for (int point = 0; point < values.points; ++point) total += std::abs(values.Value(set, point));
    if (total <= 0) return;
    // Each slice's place, drawn out by a tenth of the radius when its ExtraData is odd.
    std::vector<Oval> places;
    std::vector<double> starts;
    double angle = 0;
    for (int point = 0; point < values.points; ++point) {
        const double share = std::abs(values.Value(set, point)) / total * 2 * std::numbers::pi;
        Oval place = pie;
        const bool out = point < static_cast<int>(values.indexed.size()) &&
                         (values.indexed[static_cast<size_t>(point)].extraData & 1) != 0;
        if (out) {
            place.x += radius / 10 * std::cos(angle + share / 2);
            place.y -= radius / 10 * std::sin(angle + share / 2);
        }
        places.push_back(place);
        starts.push_back(angle);
        angle += share;
    }
    starts.push_back(2 * std::numbers::pi);
    if (chart.hotSpots != nullptr)
        for (int point = 0; point < values.points; ++point) {
            const Oval& place = places[static_cast<size_t>(point)];
            chart.hotSpots->Slice(set, point, place.x, place.y, place.across, place.down,
                                  starts[static_cast<size_t>(point)], starts[static_cast<size_t>(point) + 1]);
        }
    for (int layer = depth; layer >= 0; --layer)
        for (int point = 0; point < values.points; ++point) {
            Oval place = places[static_cast<size_t>(point)];
            place.y += layer;
            // The side below is the slices again, a pixel down at a time, darker and without edges.
            const COLORREF side = Darker(chart.Colour(point));
            win16::HBRUSH brush = layer == 0 ? chart.Brush(point) : win16::CreateSolidBrush(side);
            Slice(chart, place, starts[static_cast<size_t>(point)], starts[static_cast<size_t>(point) + 1], brush,
                  layer == 0 || layer == depth ? chart.Foreground() : side);
            win16::DeleteObject(brush);
        }
    if (chart.data.Labels == 0) return;
    const win16::POINT textSize = chart.TextSize(2, "0");
    for (int point = 0; point < values.points; ++point) {
        const double middle = (starts[static_cast<size_t>(point)] + starts[static_cast<size_t>(point) + 1]) / 2;
        const double share = std::abs(values.Value(set, point)) / total * 100;
        const bool labelled =
            point < static_cast<int>(values.labels.size()) && !values.labels[static_cast<size_t>(point)].empty();
        const std::string text =
            labelled ? values.labels[static_cast<size_t>(point)] : std::to_string(std::lround(share)) + "%";
        const POINT at = On(places[static_cast<size_t>(point)], middle, 1.0 + 4.0 / radius);
        const win16::POINT size = chart.TextSize(2, text);
        const bool left = std::cos(middle) < 0;
        const auto x = static_cast<INT16>(left ? at.x - size.x : at.x);
        const auto y = static_cast<INT16>(at.y - textSize.y / 2 + (std::sin(middle) < 0 ? depth : 0));
        chart.Text(2, text, {x, y, static_cast<INT16>(x + size.x + 1), static_cast<INT16>(y + size.y)},
                   win16::DT_LEFT | win16::DT_SINGLELINE);
    }
}

}  // namespace

void DrawPieChart(const Chart& chart) {
    const int sets = std::max(1, chart.values.sets);
    const int width = (chart.area.right - chart.area.left) / sets;
    for (int set = 0; set < sets; ++set) {
        const auto left = static_cast<INT16>(chart.area.left + set * width);
        DrawPie(chart, set, {left, chart.area.top, static_cast<INT16>(left + width), chart.area.bottom});
    }
}

}  // namespace vbx::graph
