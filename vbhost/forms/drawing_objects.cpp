#include "vbhost/forms/drawing_objects.h"

#include <algorithm>

#include "win16/gdi/objects.h"

namespace vbhost {

namespace {

constexpr win16::INT16 kPenStyles[] = {win16::PS_SOLID,      win16::PS_DASH, win16::PS_DOT,        win16::PS_DASHDOT,
                                       win16::PS_DASHDOTDOT, win16::PS_NULL, win16::PS_INSIDEFRAME};
// FillStyle 2 to 7: horizontal, vertical, upward and downward diagonal, cross, diagonal cross.
constexpr win16::INT16 kHatches[] = {win16::HS_HORIZONTAL, win16::HS_VERTICAL, win16::HS_BDIAGONAL,
                                     win16::HS_FDIAGONAL,  win16::HS_CROSS,    win16::HS_DIAGCROSS};

}  // namespace

win16::HPEN CreateDrawStylePen(int16_t drawStyle, int16_t width, win16::COLORREF colour) {
    return win16::CreatePen(kPenStyles[std::clamp<int16_t>(drawStyle, 0, 6)], width, colour);
}

win16::HBRUSH CreateFillBrush(int16_t fillStyle, win16::COLORREF colour) {
    if (fillStyle == kTransparentFill) return 0;
    if (fillStyle == kSolidFill) return win16::CreateSolidBrush(colour);
    return win16::CreateHatchBrush(kHatches[std::clamp<int16_t>(fillStyle, 2, 7) - 2], colour);
}

}  // namespace vbhost
