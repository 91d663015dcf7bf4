// Bitmaps and memory device contexts, and blocks of pixels copied between device contexts
// through a ternary raster operation. A monochrome bitmap's pixels are black (0) or white (1):
// copied to colour, black takes the destination's text colour and white its background colour;
// copied from colour, the source's background colour becomes white and every other one black.
#pragma once
#include <span>

#include "win16/gdi/framebuffer.h"
#include "win16/types.h"

namespace win16 {

// `bits`: 0, or a far pointer to the rows from the top, each padded to whole words; one bit a
// pixel (1 white) for a monochrome bitmap, else three bytes (blue, green, red). 0 for a size
// below 1 or too large, or other formats.
HBITMAP CreateBitmap(INT16 width, INT16 height, BYTE planes, BYTE bitsPerPixel, SEGPTR bits);
// Monochrome when the device context draws on a monochrome bitmap, as Windows makes them.
HBITMAP CreateCompatibleBitmap(HDC dc, INT16 width, INT16 height);
// For the host: a bitmap of these pixels, row by row from the top.
HBITMAP CreateBitmapOf(int width, int height, std::span<const COLORREF> pixels, bool monochrome = false);
// The bitmap's pixels, none for a handle that is no bitmap.
Framebuffer* BitmapPixels(HBITMAP bitmap);
bool IsMonochrome(HBITMAP bitmap);

// A memory device context with a one-pixel monochrome bitmap selected; `dc` is not used, as every
// display is the same.
HDC CreateCompatibleDC(HDC dc);
// Memory and printer device contexts; windows' are given back with ReleaseDC.
BOOL DeleteDC(HDC dc);

BOOL BitBlt(HDC destination, INT16 x, INT16 y, INT16 width, INT16 height, HDC source, INT16 sourceX, INT16 sourceY,
            DWORD rop);
// Negative widths or heights mirror; pixels are taken from the nearest source pixel.
BOOL StretchBlt(HDC destination, INT16 x, INT16 y, INT16 width, INT16 height, HDC source, INT16 sourceX, INT16 sourceY,
                INT16 sourceWidth, INT16 sourceHeight, DWORD rop);
// The selected brush with the destination, no source.
BOOL PatBlt(HDC dc, INT16 x, INT16 y, INT16 width, INT16 height, DWORD rop);

// StretchBlt from pixels that belong to no device context (a DIB's); `background` is the colour
// that a copy to monochrome makes white.
struct PixelSource {
    const Framebuffer& pixels;
    bool monochrome = false;
    COLORREF background = 0xFFFFFF;
};
BOOL StretchPixels(HDC destination, INT16 x, INT16 y, INT16 width, INT16 height, const PixelSource& source, int sourceX,
                   int sourceY, int sourceWidth, int sourceHeight, DWORD rop);

}  // namespace win16
