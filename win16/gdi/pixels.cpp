#include "win16/gdi/pixels.h"

#include <utility>

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/gdi_system.h"

namespace win16 {

COLORREF SetPixel(HDC dc, INT16 x, INT16 y, COLORREF colour) {
    const DeviceContext* context = FindContext(dc);
    if (context == nullptr) return kInvalidColour;
    Canvas canvas(*context);
    if (canvas.Pixel(x, y) == kInvalidColour) return kInvalidColour;
    canvas.Put(x, y, colour & 0x00FFFFFF);
    return canvas.Pixel(x, y);
}

COLORREF GetPixel(HDC dc, INT16 x, INT16 y) {
    const DeviceContext* context = FindContext(dc);
    return context == nullptr ? kInvalidColour : Canvas(*context).Pixel(x, y);
}

INT16 SetROP2(HDC dc, INT16 mode) {
    DeviceContext* context = FindContext(dc);
    if (context == nullptr || mode < R2_BLACK || mode > R2_WHITE) return 0;
    return std::exchange(context->rasterOperation, mode);
}

INT16 GetROP2(HDC dc) {
    const DeviceContext* context = FindContext(dc);
    return context == nullptr ? INT16{0} : context->rasterOperation;
}

}  // namespace win16
