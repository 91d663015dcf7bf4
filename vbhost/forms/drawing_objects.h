// The pens and brushes that Visual Basic's drawing properties describe, for the graphics methods,
// the hDC a program draws on and the graphical controls. The caller deletes what it gets.
#pragma once
#include <cstdint>

#include "win16/types.h"

namespace vbhost {

// DrawStyle 0 Solid, 1 Dash, 2 Dot, 3 Dash-Dot, 4 Dash-Dot-Dot, 5 Transparent, 6 Inside Solid.
win16::HPEN CreateDrawStylePen(int16_t drawStyle, int16_t width, win16::COLORREF colour);
// FillStyle 0 Solid, 1 Transparent (none: 0), 2 to 7 the hatches.
win16::HBRUSH CreateFillBrush(int16_t fillStyle, win16::COLORREF colour);

constexpr int16_t kSolidFill = 0;
constexpr int16_t kTransparentFill = 1;

}  // namespace vbhost
