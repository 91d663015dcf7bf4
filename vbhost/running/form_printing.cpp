#include "vbhost/running/form_printing.h"

#include <algorithm>
#include <cmath>

#include "vbhost/basic/print_layout.h"
#include "win16/gdi/device_contexts.h"
#include "win16/gdi/text.h"

namespace vbhost {

using basic::PrintPiece;

// Positions are worked out in pixels from CurrentX and CurrentY in the surface's scale, and
// CurrentX and CurrentY moved in it; a new line starts at the scale's left edge.
void PrintOn(DrawingSurface& surface, const basic::PrintList& list) {
    const ScalePlacement placement = surface.Placement();
    const DrawingSettings settings = surface.Settings();
    win16::HDC dc = surface.Begin();
    win16::SetTextColor(dc, settings.foreColor);
    win16::SetBkColor(dc, settings.backColor);
    win16::SetBkMode(dc, settings.fontTransparent ? win16::TRANSPARENT : win16::OPAQUE);
    win16::TEXTMETRIC metrics;
    win16::GetTextMetrics(dc, metrics);
    const double column = placement.WidthInUnits(std::max<int>(metrics.tmAveCharWidth, 1));
    const double line = placement.HeightInUnits(metrics.tmHeight + metrics.tmExternalLeading);
    float& x = surface.CurrentX();
    float& y = surface.CurrentY();
    const double left = placement.scale.left;
    auto newLine = [&] {
        x = static_cast<float>(left);
        y = static_cast<float>(y + line);
    };
    auto advance = [&](std::string_view text) {
        x = static_cast<float>(x + placement.WidthInUnits(win16::LOWORD(win16::GetTextExtent(dc, text))));
    };
    auto pixel = [](double value) {
        return static_cast<win16::INT16>(std::clamp(std::floor(value), -32768.0, 32767.0));
    };
    for (const PrintPiece& piece : list.pieces) {
        switch (piece.kind) {
        case PrintPiece::Kind::Text:
            win16::TextOut(dc, pixel(placement.XPixels(x)), pixel(placement.YPixels(y)), piece.text);
            advance(piece.text);
            break;
        case PrintPiece::Kind::NextZone: {
            const double zone = column * basic::kPrintZoneWidth;
            x = static_cast<float>(left + (std::floor((x - left) / zone + 1e-6) + 1) * zone);
            break;
        }
        case PrintPiece::Kind::Column: {
            const auto wanted = static_cast<float>(left + column * (std::max<int16_t>(piece.count, 1) - 1));
            if (x > wanted) newLine();
            x = wanted;
            break;
        }
        case PrintPiece::Kind::Blanks:
            advance(std::string(static_cast<size_t>(std::max<int16_t>(piece.count, 0)), ' '));
            break;
        }
    }
    if (list.endsLine) newLine();
    surface.End(dc);
}

void ClearDrawing(DrawingSurface& surface) {
    surface.Clear();
    surface.CurrentX() = 0;
    surface.CurrentY() = 0;
}

}  // namespace vbhost
