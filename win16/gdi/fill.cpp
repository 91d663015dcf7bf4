#include "win16/gdi/fill.h"

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/gdi_system.h"
#include "win16/machine.h"

namespace win16 {

namespace {

// The colour a brush fills with; none for a hollow or unknown brush.
const Brush* SolidBrush(Gdi& gdi, HBRUSH brush) {
    const auto* found = std::get_if<Brush>(gdi.objects().Find(brush));
    return found != nullptr && !found->hollow ? found : nullptr;
}

}  // namespace

INT16 FillRect(HDC dc, SEGPTR rect, HBRUSH brush) { return FillRect(dc, ReadRect(rect), brush); }

INT16 FillRect(HDC dc, const RECT& rect, HBRUSH brush) {
    Gdi& gdi = Machine::Current().gdi();
    const DeviceContext* context = gdi.contexts().Find(dc);
    const Brush* solid = SolidBrush(gdi, brush);
    if (context == nullptr || solid == nullptr) return 0;
    Canvas(*context).Fill(ToPixelRect(rect), solid->colour);
    return 1;
}

INT16 FrameRect(HDC dc, const RECT& rect, HBRUSH brush) {
    Gdi& gdi = Machine::Current().gdi();
    const DeviceContext* context = gdi.contexts().Find(dc);
    const Brush* solid = SolidBrush(gdi, brush);
    if (context == nullptr || solid == nullptr) return 0;
    Canvas canvas(*context);
    PixelRect r = ToPixelRect(rect);
    if (r.Empty()) return 1;
    canvas.Fill({r.left, r.top, r.right, r.top + 1}, solid->colour);
    canvas.Fill({r.left, r.bottom - 1, r.right, r.bottom}, solid->colour);
    canvas.Fill({r.left, r.top, r.left + 1, r.bottom}, solid->colour);
    canvas.Fill({r.right - 1, r.top, r.right, r.bottom}, solid->colour);
    return 1;
}

void InvertRect(HDC dc, const RECT& rect) {
    Gdi& gdi = Machine::Current().gdi();
    if (const DeviceContext* context = gdi.contexts().Find(dc)) {
        Canvas(*context).Invert(ToPixelRect(rect));
    }
}

}  // namespace win16
