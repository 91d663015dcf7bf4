#include "win16/gdi/flood_fill.h"

#include <vector>

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/pixel_mask.h"
#include "win16/machine.h"

namespace win16 {

BOOL ExtFloodFill(HDC dc, INT16 x, INT16 y, COLORREF colour, UINT type) {
    const DeviceContext* context = FindContext(dc);
    if (context == nullptr) return 0;
    Canvas canvas(*context);
    colour &= 0x00FFFFFF;
    // A pixel belongs to the area by its colour: not the border's, or the surface's.
    auto belongs = [&](int px, int py) {
        COLORREF pixel = canvas.Pixel(px, py);
        if (pixel == kInvalidColour) return false;
        return type == FLOODFILLSURFACE ? pixel == colour : pixel != colour;
    };
    if (!belongs(x, y)) return 0;
    const PixelRect bounds = canvas.LogicalClip();
    PixelMask area(bounds);
    // Row by row: each span found is filled to both sides, and the rows above and below it seeded.
    std::vector<POINT> seeds{{x, y}};
    while (!seeds.empty()) {
        POINT seed = seeds.back();
        seeds.pop_back();
        if (area.Covers(seed.x, seed.y) || !belongs(seed.x, seed.y)) continue;
        int left = seed.x;
        int right = seed.x + 1;
        while (left > bounds.left && !area.Covers(left - 1, seed.y) && belongs(left - 1, seed.y)) --left;
        while (right < bounds.right && !area.Covers(right, seed.y) && belongs(right, seed.y)) ++right;
        area.SetSpan(seed.y, left, right);
        for (int next : {seed.y - 1, seed.y + 1}) {
            if (next < bounds.top || next >= bounds.bottom) continue;
            for (int column = left; column < right; ++column)
                if (!area.Covers(column, next) && belongs(column, next))
                    seeds.push_back({static_cast<INT16>(column), static_cast<INT16>(next)});
        }
    }
    const auto* brush = std::get_if<Brush>(Machine::Current().gdi().objects().Find(context->brush));
    if (brush == nullptr || brush->hollow) return 1;
    canvas.MixBrush(area, *brush, context->backgroundMode == OPAQUE ? context->backgroundColour : kInvalidColour);
    return 1;
}

BOOL FloodFill(HDC dc, INT16 x, INT16 y, COLORREF border) { return ExtFloodFill(dc, x, y, border, FLOODFILLBORDER); }

}  // namespace win16
