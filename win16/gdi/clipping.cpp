#include "win16/gdi/clipping.h"

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/gdi_system.h"

namespace win16 {

INT16 IntersectClipRect(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom) {
    DeviceContext* context = FindContext(dc);
    if (context == nullptr) return 0;
    const PixelRect wanted{left + context->origin.x, top + context->origin.y, right + context->origin.x,
                           bottom + context->origin.y};
    context->clip = context->clip.Intersect(wanted);
    if (context->clip.Empty()) return NULLREGION;
    // The windows over a window's context cut holes in what is left.
    for (const PixelRect& covered : context->excluded)
        if (!covered.Intersect(context->clip).Empty()) return COMPLEXREGION;
    return SIMPLEREGION;
}

}  // namespace win16
