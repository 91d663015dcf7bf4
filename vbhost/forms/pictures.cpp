#include "vbhost/forms/pictures.h"

#include <algorithm>

#include "win16/gdi/bitmaps.h"
#include "win16/gdi/metafiles.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/raster_operations.h"
#include "win16/gdi/text.h"

namespace vbhost {

namespace {

// The bitmap's top left `width` by `height` pixels, stretched to `area`.
void BlitBitmap(win16::HDC dc, const win16::RECT& area, win16::HBITMAP bitmap, int width, int height,
                win16::DWORD rop) {
    win16::HDC memory = win16::CreateCompatibleDC(dc);
    win16::HGDIOBJ previous = win16::SelectObject(memory, bitmap);
    win16::StretchBlt(dc, area.left, area.top, static_cast<win16::INT16>(area.right - area.left),
                      static_cast<win16::INT16>(area.bottom - area.top), memory, 0, 0, static_cast<win16::INT16>(width),
                      static_cast<win16::INT16>(height), rop);
    win16::SelectObject(memory, previous);
    win16::DeleteDC(memory);
}

win16::RECT At(win16::INT16 x, win16::INT16 y, int width, int height) {
    return {x, y, static_cast<win16::INT16>(x + width), static_cast<win16::INT16>(y + height)};
}

}  // namespace

Pictures::~Pictures() {
    for (auto& [handle, picture] : pictures_) {
        if (picture.image != 0) win16::DeleteObject(picture.image);
        if (picture.mask != 0) win16::DeleteObject(picture.mask);
        if (picture.metafile != 0) win16::DeleteMetaFile(picture.metafile);
    }
}

int16_t Pictures::Add(Picture picture) {
    const auto handle = static_cast<int16_t>(picture.image != 0 ? picture.image : picture.metafile);
    pictures_[handle] = std::move(picture);
    return handle;
}

const Picture* Pictures::Find(int16_t handle) const {
    auto found = pictures_.find(handle);
    return found == pictures_.end() ? nullptr : &found->second;
}

void Pictures::Draw(int16_t handle, win16::HDC dc, win16::INT16 x, win16::INT16 y) const {
    const Picture* picture = Find(handle);
    if (picture != nullptr) DrawInto(handle, dc, At(x, y, picture->width, picture->height), true);
}

void Pictures::DrawInto(int16_t handle, win16::HDC dc, const win16::RECT& area, bool stretch) const {
    const Picture* picture = Find(handle);
    if (picture == nullptr) return;
    const int width = stretch ? picture->width : std::min<int>(picture->width, area.right - area.left);
    const int height = stretch ? picture->height : std::min<int>(picture->height, area.bottom - area.top);
    const win16::RECT to = stretch ? area : At(area.left, area.top, width, height);
    switch (picture->kind) {
    case PictureKind::Bitmap: BlitBitmap(dc, to, picture->image, width, height, win16::SRCCOPY); break;
    case PictureKind::Icon: {
        // Black where the mask is: the screen kept where it is white, then the colours over it.
        const win16::COLORREF text = win16::SetTextColor(dc, 0x000000);
        const win16::COLORREF back = win16::SetBkColor(dc, 0xFFFFFF);
        BlitBitmap(dc, to, picture->mask, width, height, win16::SRCAND);
        BlitBitmap(dc, to, picture->image, width, height, win16::SRCINVERT);
        win16::SetTextColor(dc, text);
        win16::SetBkColor(dc, back);
        break;
    }
    case PictureKind::Metafile:
        win16::PlayMetaFileInto(dc, picture->metafile,
                                stretch ? area : At(area.left, area.top, picture->width, picture->height));
        break;
    }
}

}  // namespace vbhost
