#include "vbhost/forms/persistent_image.h"

#include <algorithm>

#include "vbhost/forms/control_device_contexts.h"
#include "win16/gdi/bitmaps.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/raster_operations.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

// The BackColor and the Picture, without the persistent bitmap.
void PaintPlainBackground(const Control& control, win16::HDC dc, const win16::RECT& area, const Pictures& pictures) {
    win16::HBRUSH brush = win16::CreateSolidBrush(static_cast<win16::COLORREF>(StoredNumber(control, "BackColor")));
    win16::FillRect(dc, area, brush);
    win16::DeleteObject(brush);
    pictures.Draw(static_cast<int16_t>(StoredNumber(control, "Picture")), dc, 0, 0);
}

win16::RECT ImageSize(const Control& control) {
    if (control.IsForm())
        return {0, 0, win16::GetSystemMetrics(win16::SM_CXSCREEN), win16::GetSystemMetrics(win16::SM_CYSCREEN)};
    const win16::RECT client = win16::GetClientRect(control.window);
    return {0, 0, std::max<win16::INT16>(client.right, 1), std::max<win16::INT16>(client.bottom, 1)};
}

// The bitmap's device context, made again if a program deleted it.
win16::HDC ContextOver(Control& control) {
    KeptContext& kept = control.imageContext;
    if (kept.dc != 0 && win16::FindContext(kept.dc) != nullptr) return kept.dc;
    ReleaseKeptObjects(kept);
    kept.dc = win16::CreateCompatibleDC(0);
    win16::SelectObject(kept.dc, control.image);
    return kept.dc;
}

}  // namespace

bool DrawsWithAutoRedraw(const Control& control) { return StoredNumber(control, "AutoRedraw") != 0; }

win16::HBITMAP PersistentImage(Control& control, const Pictures& pictures) {
    if (control.image != 0) {
        ContextOver(control);
        return control.image;
    }
    const win16::RECT size = ImageSize(control);
    control.image = win16::CreateCompatibleBitmap(0, size.right, size.bottom);
    ContextOver(control);
    ClearPersistentImage(control, pictures);
    return control.image;
}

win16::HDC ImageContext(Control& control, const Pictures& pictures) {
    PersistentImage(control, pictures);
    return control.imageContext.dc;
}

void PaintBackground(Control& control, win16::HDC dc, const win16::RECT& area, const Pictures& pictures) {
    if (control.image == 0) {
        PaintPlainBackground(control, dc, area, pictures);
        return;
    }
    win16::BitBlt(dc, area.left, area.top, static_cast<win16::INT16>(area.right - area.left),
                  static_cast<win16::INT16>(area.bottom - area.top), ContextOver(control), area.left, area.top,
                  win16::SRCCOPY);
}

void ClearPersistentImage(Control& control, const Pictures& pictures) {
    if (control.image == 0) return;
    const win16::Framebuffer* pixels = win16::BitmapPixels(control.image);
    const win16::RECT all{0, 0, static_cast<win16::INT16>(pixels->width()),
                          static_cast<win16::INT16>(pixels->height())};
    PaintPlainBackground(control, ContextOver(control), all, pictures);
}

void ReleasePersistentImage(Control& control) {
    if (control.imageContext.dc != 0) {
        ReleaseKeptObjects(control.imageContext);
        win16::DeleteDC(control.imageContext.dc);
        control.imageContext = {};
    }
    if (control.image != 0) win16::DeleteObject(control.image);
    control.image = 0;
}

}  // namespace vbhost
