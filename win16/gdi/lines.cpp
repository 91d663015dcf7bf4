#include "win16/gdi/lines.h"

#include <algorithm>
#include <span>

#include "win16/gdi/gdi_system.h"
#include "win16/gdi/pixel_mask.h"
#include "win16/machine.h"

namespace win16 {

void DrawLine(Canvas& canvas, const DeviceContext& context, const Pen& pen, POINT from, POINT to) {
    if (pen.style == PS_NULL) return;
    const std::span<const int> pattern = pen.width == 1 ? DashPattern(pen.style) : std::span<const int>{};
    const PixelRect reach{std::min(from.x, to.x) - pen.width, std::min(from.y, to.y) - pen.width,
                          std::max(from.x, to.x) + pen.width + 1, std::max(from.y, to.y) + pen.width + 1};
    PixelMask drawn(reach.Intersect(canvas.LogicalClip()));
    PixelMask gaps(pattern.empty() ? PixelRect{} : drawn.bounds());
    AddLine(drawn, from, to, pen.width, pattern, &gaps);
    canvas.Mix(drawn, pen.colour);
    if (context.backgroundMode == OPAQUE && !pattern.empty()) canvas.Mix(gaps, context.backgroundColour);
}

DWORD MoveTo(HDC dc, INT16 x, INT16 y) {
    DeviceContext* context = FindContext(dc);
    if (context == nullptr) return 0;
    POINT previous = context->position;
    context->position = {x, y};
    return MAKELONG(static_cast<WORD>(previous.x), static_cast<WORD>(previous.y));
}

BOOL LineTo(HDC dc, INT16 x, INT16 y) {
    Gdi& gdi = Machine::Current().gdi();
    DeviceContext* context = gdi.contexts().Find(dc);
    if (context == nullptr) return 0;
    if (const auto* pen = std::get_if<Pen>(gdi.objects().Find(context->pen))) {
        Canvas canvas(*context);
        DrawLine(canvas, *context, *pen, context->position, {x, y});
    }
    context->position = {x, y};
    return 1;
}

}  // namespace win16
