#include "vbx/graph/chart_axes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <string>

#include "win16/gdi/lines.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"

namespace vbx::graph {

namespace {

using win16::INT16;

constexpr BYTE kUserDefined = 2;
constexpr int kTickLength = 3;

double NiceStep(double range, int ticks) {
    const double rough = range / std::max(ticks, 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (double nice : {1.0, 2.0, 5.0, 10.0})
        if (rough <= nice * magnitude) return nice * magnitude;
    return 10 * magnitude;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::abs(value) < 1e-9 ? 0.0 : value);
    return text;
}

void Line(win16::HDC dc, int x1, int y1, int x2, int y2) {
    win16::MoveTo(dc, static_cast<INT16>(x1), static_cast<INT16>(y1));
    win16::LineTo(dc, static_cast<INT16>(x2), static_cast<INT16>(y2));
}

// The values at the steps of the scale, low to high.
std::vector<double> Steps(const ValueScale& scale) {
    std::vector<double> steps;
    if (scale.logarithmic) {
        for (double value = scale.low; value <= scale.high * 1.0001; value *= 10) steps.push_back(value);
        return steps;
    }
    for (double value = scale.low; value <= scale.high + scale.step / 1000; value += scale.step) steps.push_back(value);
    return steps;
}

bool LabelsValues(const GraphData& data) { return data.Labels == 1 || data.Labels == 3; }
bool LabelsPoints(const GraphData& data) { return data.Labels == 1 || data.Labels == 2; }

}  // namespace

double ValueScale::Fraction(double value) const {
    if (logarithmic) {
        const double floor = std::max(value, low);
        return (std::log10(floor) - std::log10(low)) / (std::log10(high) - std::log10(low));
    }
    return (value - low) / (high - low);
}

ValueScale ScaleFor(const GraphData& data, double lowest, double highest, bool withZero, bool logarithmic) {
    ValueScale scale;
    scale.logarithmic = logarithmic;
    if (data.YAxisStyle == kUserDefined) {
        scale.low = std::bit_cast<float>(DWORD{data.YAxisMin});
        scale.high = std::bit_cast<float>(DWORD{data.YAxisMax});
        if (scale.high <= scale.low) scale.high = scale.low + 1;
        scale.step = (scale.high - scale.low) / std::max<int>(data.YAxisTicks, 1);
        if (logarithmic && scale.low <= 0) scale.low = 1;
        return scale;
    }
    if (logarithmic) {
        scale.low = std::pow(10.0, std::floor(std::log10(std::max(lowest, 1e-6))));
        scale.high = std::pow(10.0, std::ceil(std::log10(std::max(highest, scale.low * 10))));
        return scale;
    }
    if (withZero || data.YAxisStyle == 1) {
        lowest = std::min(lowest, 0.0);
        highest = std::max(highest, 0.0);
    }
    if (highest <= lowest) highest = lowest + 1;
    scale.step = NiceStep(highest - lowest, data.YAxisTicks > 0 ? data.YAxisTicks : 5);
    scale.low = std::floor(lowest / scale.step) * scale.step;
    scale.high = std::ceil(highest / scale.step) * scale.step;
    return scale;
}

INT16 Axes::CategoryAt(int category) const {
    const int length = valuesAcross ? plot.bottom - plot.top : plot.right - plot.left;
    const int start = valuesAcross ? plot.top : plot.left;
    return static_cast<INT16>(start + (2 * category + 1) * length / std::max(1, 2 * categories));
}

INT16 Axes::ValueAt(double value) const {
    const double fraction = std::clamp(values.Fraction(value), 0.0, 1.0);
    if (valuesAcross) return static_cast<INT16>(plot.left + std::lround(fraction * (plot.right - plot.left - 1)));
    return static_cast<INT16>(plot.bottom - 1 - std::lround(fraction * (plot.bottom - plot.top - 1)));
}

INT16 Axes::AcrossAt(double value) const {
    const double fraction = std::clamp(across->Fraction(value), 0.0, 1.0);
    return static_cast<INT16>(plot.left + std::lround(fraction * (plot.right - plot.left - 1)));
}

int Axes::SlotLength() const {
    const int length = valuesAcross ? plot.bottom - plot.top : plot.right - plot.left;
    return length / std::max(1, categories);
}

Axes DrawAxes(const Chart& chart, const ValueScale& values, int categories, bool valuesAcross,
              std::optional<ValueScale> across) {
    Axes axes{chart.area, values, valuesAcross, categories, across};
    const GraphData& data = chart.data;
    const std::vector<double> steps = Steps(values);
    // Room for the numbers of the value axis and the labels of the other.
    int numberWidth = 0;
    for (double step : steps) numberWidth = std::max<int>(numberWidth, chart.TextSize(2, Number(step)).x);
    const int textHeight = chart.TextSize(2, "0").y;
    const bool right = data.YAxisPos == 2;
    RECT& plot = axes.plot;
    const bool valueNumbers = LabelsValues(data);
    const bool pointLabels = LabelsPoints(data);
    if (valuesAcross) {
        int labelWidth = 0;
        for (int i = 0; i < categories; ++i)
            labelWidth = std::max<int>(labelWidth, chart.TextSize(2, chart.Label(i)).x);
        plot.left = static_cast<INT16>(plot.left + (pointLabels ? labelWidth + 4 : 0) + kTickLength);
        plot.bottom = static_cast<INT16>(plot.bottom - (valueNumbers ? textHeight + 2 : 0) - kTickLength);
        plot.right = static_cast<INT16>(plot.right - numberWidth / 2);
    } else {
        const int side = (valueNumbers ? numberWidth + 4 : 0) + kTickLength;
        if (right) plot.right = static_cast<INT16>(plot.right - side);
        else plot.left = static_cast<INT16>(plot.left + side);
        plot.top = static_cast<INT16>(plot.top + textHeight / 2);
        plot.bottom = static_cast<INT16>(plot.bottom - (pointLabels || across ? textHeight + 2 : 0) - kTickLength);
    }
    win16::HPEN axisPen = win16::CreatePen(win16::PS_SOLID, 1, chart.Foreground());
    win16::HPEN gridPen = win16::CreatePen(win16::PS_DOT, 1, chart.Foreground());
    win16::HGDIOBJ previous = win16::SelectObject(chart.dc, axisPen);
    const bool gridAcross = data.GridStyle == 1 || data.GridStyle == 3;
    const bool gridDown = data.GridStyle == 2 || data.GridStyle == 3;
    // The value axis: a tick, a number and a grid line at each step.
    for (double step : steps) {
        const INT16 at = axes.ValueAt(step);
        const std::string number = Number(step);
        if (valuesAcross) {
            Line(chart.dc, at, plot.bottom, at, plot.bottom + kTickLength);
            if (valueNumbers)
                chart.Text(
                    2, number,
                    {static_cast<INT16>(at - numberWidth), static_cast<INT16>(plot.bottom + kTickLength),
                     static_cast<INT16>(at + numberWidth), static_cast<INT16>(plot.bottom + kTickLength + textHeight)},
                    win16::DT_CENTER | win16::DT_SINGLELINE);
        } else {
            const int axisX = right ? plot.right : plot.left - 1;
            Line(chart.dc, axisX, at, right ? axisX + kTickLength : axisX - kTickLength, at);
            if (valueNumbers) {
                const RECT place =
                    right ? RECT{static_cast<INT16>(axisX + kTickLength + 2), static_cast<INT16>(at - textHeight / 2),
                                 static_cast<INT16>(axisX + kTickLength + 2 + numberWidth),
                                 static_cast<INT16>(at + textHeight)}
                          : RECT{static_cast<INT16>(axisX - kTickLength - 2 - numberWidth),
                                 static_cast<INT16>(at - textHeight / 2), static_cast<INT16>(axisX - kTickLength - 2),
                                 static_cast<INT16>(at + textHeight)};
                chart.Text(2, number, place, (right ? win16::DT_LEFT : win16::DT_RIGHT) | win16::DT_SINGLELINE);
            }
        }
        if (valuesAcross ? gridDown : gridAcross) {
            win16::SelectObject(chart.dc, gridPen);
            if (valuesAcross) Line(chart.dc, at, plot.top, at, plot.bottom);
            else Line(chart.dc, plot.left, at, plot.right, at);
            win16::SelectObject(chart.dc, axisPen);
        }
    }
    // The other axis: a scatter plot's numbers, or the points' labels and ticks.
    if (across) {
        for (double step : Steps(*across)) {
            const INT16 at = axes.AcrossAt(step);
            Line(chart.dc, at, plot.bottom, at, plot.bottom + kTickLength);
            chart.Text(
                2, Number(step),
                {static_cast<INT16>(at - numberWidth), static_cast<INT16>(plot.bottom + kTickLength),
                 static_cast<INT16>(at + numberWidth), static_cast<INT16>(plot.bottom + kTickLength + textHeight)},
                win16::DT_CENTER | win16::DT_SINGLELINE);
            if (gridDown) {
                win16::SelectObject(chart.dc, gridPen);
                Line(chart.dc, at, plot.top, at, plot.bottom);
                win16::SelectObject(chart.dc, axisPen);
            }
        }
    } else {
        const int labelEvery = std::max<int>(data.LabelEvery, 1);
        const int tickEvery = std::max<int>(data.TickEvery, 1);
        const int slot = axes.SlotLength();
        for (int category = 0; category < categories; ++category) {
            const INT16 at = axes.CategoryAt(category);
            if (data.Ticks != 0 && category % tickEvery == 0) {
                if (valuesAcross) Line(chart.dc, plot.left - kTickLength, at, plot.left, at);
                else Line(chart.dc, at, plot.bottom, at, plot.bottom + kTickLength);
            }
            if ((valuesAcross ? gridAcross : gridDown) && category % tickEvery == 0) {
                win16::SelectObject(chart.dc, gridPen);
                if (valuesAcross) Line(chart.dc, plot.left, at, plot.right, at);
                else Line(chart.dc, at, plot.top, at, plot.bottom);
                win16::SelectObject(chart.dc, axisPen);
            }
            if (!pointLabels || category % labelEvery != 0) continue;
            const std::string label = chart.Label(category);
            if (valuesAcross)
                chart.Text(2, label,
                           {chart.area.left, static_cast<INT16>(at - textHeight / 2),
                            static_cast<INT16>(plot.left - kTickLength - 2), static_cast<INT16>(at + textHeight)},
                           win16::DT_RIGHT | win16::DT_SINGLELINE);
            else
                chart.Text(
                    2, label,
                    {static_cast<INT16>(at - slot * labelEvery / 2), static_cast<INT16>(plot.bottom + kTickLength),
                     static_cast<INT16>(at + slot * labelEvery / 2),
                     static_cast<INT16>(plot.bottom + kTickLength + textHeight)},
                    win16::DT_CENTER | win16::DT_SINGLELINE);
        }
    }
    // The axes' lines: the value axis and the base line.
    const int axisX = right ? plot.right : plot.left - 1;
    if (valuesAcross) {
        Line(chart.dc, plot.left - 1, plot.top, plot.left - 1, plot.bottom);
        Line(chart.dc, plot.left - 1, plot.bottom, plot.right, plot.bottom);
    } else {
        Line(chart.dc, axisX, plot.top, axisX, plot.bottom + 1);
        Line(chart.dc, plot.left - 1, plot.bottom, plot.right, plot.bottom);
    }
    win16::SelectObject(chart.dc, previous);
    win16::DeleteObject(axisPen);
    win16::DeleteObject(gridPen);
    return axes;
}

}  // namespace vbx::graph
