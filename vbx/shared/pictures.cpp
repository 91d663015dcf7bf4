#include "vbx/shared/pictures.h"

#include "vbapi/host_services.h"
#include "win16/gdi/bitmaps.h"
#include "win16/gdi/metafiles.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/raster_operations.h"
#include "win16/gdi/text.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/user/painting.h"

namespace vbx {

namespace {

using win16::INT16;

void Stretch(win16::HDC dc, win16::HBITMAP bitmap, const vbapi::PictureInfo& picture, const win16::RECT& place,
             win16::DWORD rop) {
    win16::HDC memory = win16::CreateCompatibleDC(dc);
    win16::HGDIOBJ previous = win16::SelectObject(memory, bitmap);
    win16::StretchBlt(dc, place.left, place.top, static_cast<INT16>(place.right - place.left),
                      static_cast<INT16>(place.bottom - place.top), memory, 0, 0, picture.width, picture.height, rop);
    win16::SelectObject(memory, previous);
    win16::DeleteDC(memory);
}

}  // namespace

vbapi::PictureInfo DescribePicture(vbapi::WORD picture) {
    win16::StackLocal info(sizeof(vbapi::PictureInfo));
    if (picture == 0 || vbapi::HostGetPicture(picture, info.address()) != 0) return vbapi::PictureInfo{};
    return win16::FarReadRecord<vbapi::PictureInfo>(info.address());
}

void DrawPicture(win16::HDC dc, const vbapi::PictureInfo& picture, const win16::RECT& place) {
    switch (picture.type) {
    case vbapi::PictureType::Bitmap: Stretch(dc, picture.image, picture, place, win16::SRCCOPY); break;
    case vbapi::PictureType::Icon: {
        // The screen kept where the mask is white, then the colours over it.
        const win16::COLORREF text = win16::SetTextColor(dc, 0x000000);
        const win16::COLORREF back = win16::SetBkColor(dc, 0xFFFFFF);
        Stretch(dc, picture.mask, picture, place, win16::SRCAND);
        Stretch(dc, picture.image, picture, place, win16::SRCINVERT);
        win16::SetTextColor(dc, text);
        win16::SetBkColor(dc, back);
        break;
    }
    case vbapi::PictureType::Metafile: win16::PlayMetaFileInto(dc, picture.metafile, place); break;
    case vbapi::PictureType::None: break;
    }
}

vbapi::WORD CutPicture(win16::HBITMAP source, const win16::RECT& from, INT16 width, INT16 height) {
    win16::HDC screen = win16::GetDC(0);
    win16::HDC reading = win16::CreateCompatibleDC(screen);
    win16::HDC writing = win16::CreateCompatibleDC(screen);
    win16::HBITMAP made = win16::CreateCompatibleBitmap(screen, width, height);
    win16::HGDIOBJ previousSource = win16::SelectObject(reading, source);
    win16::HGDIOBJ previousMade = win16::SelectObject(writing, made);
    win16::StretchBlt(writing, 0, 0, width, height, reading, from.left, from.top,
                      static_cast<INT16>(from.right - from.left), static_cast<INT16>(from.bottom - from.top),
                      win16::SRCCOPY);
    win16::SelectObject(reading, previousSource);
    win16::SelectObject(writing, previousMade);
    win16::DeleteDC(reading);
    win16::DeleteDC(writing);
    win16::ReleaseDC(0, screen);
    return vbapi::HostCreatePicture(made);
}

void SizeControl(vbapi::ControlHandle control, const vbapi::MemberLists& members, int width, int height) {
    const INT16 pixelsPerInch = vbapi::HostTwipsToPixelsX(1440);
    const auto twips = [&](int pixels) { return static_cast<vbapi::LONG>(pixels) * 1440 / pixelsPerInch; };
    vbapi::HostSetProperty(control, static_cast<INT16>(members.PropertyNumber(vbapi::StandardPropertyCode::Width)),
                           twips(width));
    vbapi::HostSetProperty(control, static_cast<INT16>(members.PropertyNumber(vbapi::StandardPropertyCode::Height)),
                           twips(height));
}

}  // namespace vbx
