// Pictures as files hold them: a bitmap (.BMP: BITMAPFILEHEADER, then a DIB of 1, 4, 8 or 24 bits,
// RLE too), an icon (.ICO: a directory of images, each an XOR DIB of twice its height followed by
// its AND mask; the 32 by 32 one of most colours is taken, as Windows 3.1 shows it), or a
// metafile (.WMF, with or without the placeable header that gives its size).
#pragma once
#include <optional>
#include <span>
#include <vector>

#include "vbhost/forms/pictures.h"

namespace vbhost {

// Its GDI objects made; none for bytes that are no picture Windows 3.1 would read.
std::optional<Picture> ReadPicture(std::span<const win16::BYTE> bytes);
// A BMP file of a bitmap's pixels, in 24 bits.
std::vector<win16::BYTE> BitmapFile(win16::HBITMAP bitmap);

}  // namespace vbhost
