// Lines a set across the points: as lines (GraphStyle 0), symbols (1), sticks from the base (2),
// sticks and symbols (3), lines and symbols (4), lines and sticks (5) or all three (6); on a
// logarithmic value axis for Log/Lin. Areas are the sets filled on one another (their shares of
// a hundred with GraphStyle 1). A scatter plot marks each point at its XPosData, joined with
// GraphStyle 1. High-low-close bars run from the second set's value to the first's with a tick
// at the third's. LineStats draws each set's mean (1), minimum and maximum (2), the mean and a
// standard deviation either side (4) and its best straight line (8). A polar chart turns each
// point by its XPosData in degrees (the points spread evenly when none has one), as far out as
// its value.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "vbx/graph/chart.h"
#include "vbx/graph/chart_axes.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/shapes.h"

namespace vbx::graph {

namespace {

using win16::INT16;
using win16::POINT;

struct Marks {
    bool lines = true;
    bool symbols = false;
    bool sticks = false;
};

Marks MarksOf(INT16 style) {
    switch (style) {
    case 1: return {false, true, false};
    case 2: return {false, false, true};
    case 3: return {false, true, true};
    case 4: return {true, true, false};
    case 5: return {true, false, true};
    case 6: return {true, true, true};
    default: return {};
    }
}

class SelectedPen {
public:
    SelectedPen(win16::HDC dc, win16::HPEN pen) : dc_(dc), pen_(pen), previous_(win16::SelectObject(dc, pen)) {}
    ~SelectedPen() {
        win16::SelectObject(dc_, previous_);
        win16::DeleteObject(pen_);
    }
    SelectedPen(const SelectedPen&) = delete;
    SelectedPen& operator=(const SelectedPen&) = delete;

private:
    win16::HDC dc_;
    win16::HPEN pen_;
    win16::HGDIOBJ previous_;
};

void Line(win16::HDC dc, POINT from, POINT to) {
    win16::MoveTo(dc, from.x, from.y);
    win16::LineTo(dc, to.x, to.y);
}

void Range(const ChartData& values, int firstSet, int lastSet, double& lowest, double& highest) {
    for (int set = firstSet; set <= lastSet; ++set)
        for (int point = 0; point < values.points; ++point) {
            lowest = std::min<double>(lowest, values.Value(set, point));
            highest = std::max<double>(highest, values.Value(set, point));
        }
}

void DrawStatistics(const Chart& chart, const Axes& axes, int set, const std::vector<POINT>& places) {
    const int stats = chart.data.LineStats;
    const ChartData& values = chart.values;
    if (stats == 0 || values.points < 1) return;
    double sum = 0, lowest = values.Value(set, 0), highest = lowest;
    for (int point = 0; point < values.points; ++point) {
        const double value = values.Value(set, point);
        sum += value;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    const double mean = sum / values.points;
    double squares = 0;
    for (int point = 0; point < values.points; ++point) squares += std::pow(values.Value(set, point) - mean, 2);
    const double deviation = std::sqrt(squares / values.points);
    SelectedPen pen(chart.dc, win16::CreatePen(win16::PS_DOT, 1,
                                               chart.data.DrawStyle == 0 ? chart.Foreground() : chart.Colour(set)));
    const auto across = [&](double value) {
        const INT16 y = axes.ValueAt(value);
        Line(chart.dc, {axes.plot.left, y}, {static_cast<INT16>(axes.plot.right - 1), y});
    };
    if ((stats & 1) != 0 || (stats & 4) != 0) across(mean);
    if ((stats & 2) != 0) {
        across(lowest);
        across(highest);
    }
    if ((stats & 4) != 0) {
        across(mean - deviation);
        across(mean + deviation);
    }
    if ((stats & 8) != 0 && values.points > 1) {
        // Least squares over the points' places along the axis.
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (int point = 0; point < values.points; ++point) {
            const double x = places[static_cast<size_t>(point)].x, y = values.Value(set, point);
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
        }
        const double n = values.points;
        const double divisor = n * sxx - sx * sx;
        if (std::abs(divisor) < 1e-9) return;
        const double slope = (n * sxy - sx * sy) / divisor, offset = (sy - slope * sx) / n;
        const INT16 left = places.front().x, right = places.back().x;
        Line(chart.dc, {left, axes.ValueAt(offset + slope * left)}, {right, axes.ValueAt(offset + slope * right)});
    }
}

// The first of `places` a point each, for HotHit.
void MarkPoints(const Chart& chart, int set, std::span<const POINT> places) {
    if (chart.hotSpots == nullptr) return;
    for (int point = 0; point < chart.values.points && point < static_cast<int>(places.size()); ++point)
        chart.hotSpots->Mark(set, point, places[static_cast<size_t>(point)]);
}

void DrawLines(const Chart& chart) {
    const ChartData& values = chart.values;
    const bool logarithmic = chart.data.GraphType == kLogLin;
    double lowest = 1e30, highest = -1e30;
    Range(values, 0, values.sets - 1, lowest, highest);
    const Axes axes = DrawAxes(chart, ScaleFor(chart.data, lowest, highest, false, logarithmic), values.points);
    const Marks marks = MarksOf(chart.data.GraphStyle);
    for (int set = 0; set < values.sets; ++set) {
        std::vector<POINT> places;
        for (int point = 0; point < values.points; ++point)
            places.push_back({axes.CategoryAt(point), axes.ValueAt(values.Value(set, point))});
        {
            SelectedPen pen(chart.dc, chart.LinePen(set));
            if (marks.lines) win16::Polyline(chart.dc, places);
            if (marks.sticks)
                for (const POINT& place : places) Line(chart.dc, {place.x, axes.ValueAt(axes.values.low)}, place);
        }
        if (marks.symbols)
            for (const POINT& place : places) chart.DrawSymbol(set, place);
        MarkPoints(chart, set, places);
        DrawStatistics(chart, axes, set, places);
    }
}

void DrawAreas(const Chart& chart) {
    const ChartData& values = chart.values;
    const bool shares = chart.data.GraphStyle == 1;
    std::vector<double> below(static_cast<size_t>(values.points), 0.0), totals(static_cast<size_t>(values.points), 0.0);
    double highest = 0;
    for (int point = 0; point < values.points; ++point) {
        for (int set = 0; set < values.sets; ++set) totals[static_cast<size_t>(point)] += values.Value(set, point);
        highest = std::max(highest, totals[static_cast<size_t>(point)]);
    }
    const Axes axes = DrawAxes(chart, ScaleFor(chart.data, 0, shares ? 100 : highest, true, false), values.points);
    for (int set = 0; set < values.sets; ++set) {
        std::vector<POINT> outline;
        std::vector<double> above = below;
        for (int point = 0; point < values.points; ++point) {
            const double total = std::max(totals[static_cast<size_t>(point)], 1e-9);
            const double value = shares ? values.Value(set, point) * 100 / total : values.Value(set, point);
            above[static_cast<size_t>(point)] += value;
            outline.push_back({axes.CategoryAt(point), axes.ValueAt(above[static_cast<size_t>(point)])});
        }
        MarkPoints(chart, set, outline);
        for (int point = values.points - 1; point >= 0; --point)
            outline.push_back({axes.CategoryAt(point), axes.ValueAt(below[static_cast<size_t>(point)])});
        win16::HBRUSH brush = chart.Brush(set);
        win16::HGDIOBJ previous = win16::SelectObject(chart.dc, brush);
        SelectedPen pen(chart.dc, win16::CreatePen(win16::PS_SOLID, 1, chart.Foreground()));
        win16::Polygon(chart.dc, outline);
        win16::SelectObject(chart.dc, previous);
        win16::DeleteObject(brush);
        below = above;
    }
}

void DrawScatter(const Chart& chart) {
    const ChartData& values = chart.values;
    double lowest = 1e30, highest = -1e30, left = 1e30, right = -1e30;
    Range(values, 0, values.sets - 1, lowest, highest);
    for (int set = 0; set < values.sets; ++set)
        for (int point = 0; point < values.points; ++point) {
            left = std::min<double>(left, values.XPosition(set, point));
            right = std::max<double>(right, values.XPosition(set, point));
        }
    GraphData acrossData = chart.data;
    acrossData.YAxisStyle = 0;
    const Axes axes = DrawAxes(chart, ScaleFor(chart.data, lowest, highest, false, false), values.points, false,
                               ScaleFor(acrossData, left, right, false, false));
    for (int set = 0; set < values.sets; ++set) {
        std::vector<POINT> places;
        for (int point = 0; point < values.points; ++point)
            places.push_back({axes.AcrossAt(values.XPosition(set, point)), axes.ValueAt(values.Value(set, point))});
        if (chart.data.GraphStyle == 1) {
            SelectedPen pen(chart.dc, chart.LinePen(set));
            win16::Polyline(chart.dc, places);
        }
        for (const POINT& place : places) chart.DrawSymbol(set, place);
        MarkPoints(chart, set, places);
        DrawStatistics(chart, axes, set, places);
    }
}

void DrawHighLowClose(const Chart& chart) {
    const ChartData& values = chart.values;
    double lowest = 1e30, highest = -1e30;
    Range(values, 0, std::min(values.sets, 3) - 1, lowest, highest);
    const Axes axes = DrawAxes(chart, ScaleFor(chart.data, lowest, highest, false, false), values.points);
    SelectedPen pen(chart.dc, chart.LinePen(0));
    const int tick = std::max(2, axes.SlotLength() / 4);
    for (int point = 0; point < values.points; ++point) {
        const INT16 x = axes.CategoryAt(point);
        const double high = values.Value(0, point);
        const double low = values.sets > 1 ? values.Value(1, point) : high;
        Line(chart.dc, {x, axes.ValueAt(low)}, {x, static_cast<INT16>(axes.ValueAt(high) - 1)});
        if (chart.hotSpots != nullptr)
            chart.hotSpots->Box(0, point,
                                {static_cast<INT16>(x - tick), std::min(axes.ValueAt(high), axes.ValueAt(low)),
                                 static_cast<INT16>(x + tick + 1),
                                 static_cast<INT16>(std::max(axes.ValueAt(high), axes.ValueAt(low)) + 1)});
        if (values.sets > 2) {
            const INT16 close = axes.ValueAt(values.Value(2, point));
            Line(chart.dc, {x, close}, {static_cast<INT16>(x + tick), close});
        }
    }
}

}  // namespace

void DrawLineChart(const Chart& chart) {
    switch (chart.data.GraphType) {
    case kArea: DrawAreas(chart); break;
    case kScatter: DrawScatter(chart); break;
    case kHighLowClose: DrawHighLowClose(chart); break;
    default: DrawLines(chart); break;
    }
}

void DrawPolarChart(const Chart& chart) {
    const ChartData& values = chart.values;
    double outermost = 0;
    bool turned = false;
    for (int set = 0; set < values.sets; ++set)
        for (int point = 0; point < values.points; ++point) {
            outermost = std::max<double>(outermost, std::abs(values.Value(set, point)));
            turned = turned || (values.XPosition(set, point) != 0 && chart.data.RandomData == 0);
        }
    const RECT& area = chart.area;
    const double radius = std::max(4, std::min(area.right - area.left, area.bottom - area.top) / 2 - 4);
    const double x = (area.left + area.right) / 2.0, y = (area.top + area.bottom) / 2.0;
    const ValueScale scale = ScaleFor(chart.data, 0, outermost > 0 ? outermost : 1, true, false);
    {
        // The rings at the scale's steps and the axes through the middle.
        SelectedPen pen(chart.dc, win16::CreatePen(win16::PS_DOT, 1, chart.Foreground()));
        win16::HGDIOBJ previous = win16::SelectObject(chart.dc, win16::GetStockObject(win16::NULL_BRUSH));
        for (double ring = scale.step; ring <= scale.high + scale.step / 1000; ring += scale.step) {
            const double r = radius * ring / scale.high;
            win16::Ellipse(chart.dc, static_cast<INT16>(x - r), static_cast<INT16>(y - r), static_cast<INT16>(x + r),
                           static_cast<INT16>(y + r));
        }
        win16::SelectObject(chart.dc, previous);
        Line(chart.dc, {static_cast<INT16>(x - radius), static_cast<INT16>(y)},
             {static_cast<INT16>(x + radius), static_cast<INT16>(y)});
        Line(chart.dc, {static_cast<INT16>(x), static_cast<INT16>(y - radius)},
             {static_cast<INT16>(x), static_cast<INT16>(y + radius)});
    }
    for (int set = 0; set < values.sets; ++set) {
        std::vector<POINT> places;
        for (int point = 0; point < values.points; ++point) {
            const double degrees = turned ? values.XPosition(set, point) : 360.0 * point / values.points;
            const double angle = degrees * std::numbers::pi / 180, r = radius * values.Value(set, point) / scale.high;
            places.push_back({static_cast<INT16>(std::lround(x + r * std::cos(angle))),
                              static_cast<INT16>(std::lround(y - r * std::sin(angle)))});
        }
        MarkPoints(chart, set, places);
        if (!places.empty()) places.push_back(places.front());
        SelectedPen pen(chart.dc, chart.LinePen(set));
        win16::Polyline(chart.dc, places);
    }
}

}  // namespace vbx::graph
