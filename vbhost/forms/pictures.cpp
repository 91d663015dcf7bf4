#include "vbhost/forms/pictures.h"

#include "win16/gdi/bitmaps.h"
#include "win16/gdi/metafiles.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/raster_operations.h"
#include "win16/gdi/text.h"

namespace vbhost {

namespace {

void BlitBitmap(win16::HDC dc, win16::INT16 x, win16::INT16 y, win16::HBITMAP bitmap, int width, int height,
                win16::DWORD rop) {
    win16::HDC memory = win16::CreateCompatibleDC(dc);
    win16::HGDIOBJ previous = win16::SelectObject(memory, bitmap);
    win16::BitBlt(dc, x, y, static_cast<win16::INT16>(width), static_cast<win16::INT16>(height), memory, 0, 0, rop);
    win16::SelectObject(memory, previous);
    win16::DeleteDC(memory);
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
    if (picture == nullptr) return;
    switch (picture->kind) {
    case PictureKind::Bitmap:
        BlitBitmap(dc, x, y, picture->image, picture->width, picture->height, win16::SRCCOPY);
        break;
    case PictureKind::Icon: {
        // Black where the mask is: the screen kept where it is white, then the colours over it.
        const win16::COLORREF text = win16::SetTextColor(dc, 0x000000);
        const win16::COLORREF back = win16::SetBkColor(dc, 0xFFFFFF);
        BlitBitmap(dc, x, y, picture->mask, picture->width, picture->height, win16::SRCAND);
        BlitBitmap(dc, x, y, picture->image, picture->width, picture->height, win16::SRCINVERT);
        win16::SetTextColor(dc, text);
        win16::SetBkColor(dc, back);
        break;
    }
    case PictureKind::Metafile:
        win16::PlayMetaFileInto(
            dc, picture->metafile,
            {x, y, static_cast<win16::INT16>(x + picture->width), static_cast<win16::INT16>(y + picture->height)});
        break;
    }
}

}  // namespace vbhost
