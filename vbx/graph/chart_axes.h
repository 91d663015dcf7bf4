// The axes of the charts that have them: a value axis of round steps (logarithmic for Log/Lin),
// its numbers at the left or the right as YAxisPos says, the points' labels along the other
// axis every LabelEvery points, tick marks every TickEvery, and the grid GridStyle asks for.
#pragma once
#include <optional>

#include "vbx/graph/chart.h"

namespace vbx::graph {

struct ValueScale {
    double low = 0;
    double high = 1;
    double step = 1;
    bool logarithmic = false;

    // From 0 at low to 1 at high.
    double Fraction(double value) const;
};

// The scale for values from `lowest` to `highest`: YAxisMin, YAxisMax and YAxisTicks when
// YAxisStyle is 2, else round numbers about them, reaching 0 when `withZero` says so.
ValueScale ScaleFor(const GraphData& data, double lowest, double highest, bool withZero, bool logarithmic);

struct Axes {
    RECT plot;  // inside the axes
    ValueScale values;
    bool valuesAcross = false;  // horizontal bars: the values along the bottom
    int categories = 0;
    std::optional<ValueScale> across;  // a scatter plot's XPosData, in place of the categories

    // The middle of a category's slot, and a value's place, along their axes.
    INT16 CategoryAt(int category) const;
    INT16 ValueAt(double value) const;
    // Where XPosData lies across.
    INT16 AcrossAt(double value) const;
    int SlotLength() const;
};

Axes DrawAxes(const Chart& chart, const ValueScale& values, int categories, bool valuesAcross = false,
              std::optional<ValueScale> across = std::nullopt);

}  // namespace vbx::graph
