#include "win16/gdi/bitmaps.h"

#include <algorithm>
#include <cstdlib>

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/objects.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {

// Beyond this a bitmap is refused, as Windows refuses one it has no memory for.
constexpr long kMostPixels = 16L * 1024 * 1024;

GdiObjects& Objects() { return Machine::Current().gdi().objects(); }

bool Fits(int width, int height) { return width > 0 && height > 0 && static_cast<long>(width) * height <= kMostPixels; }

HBITMAP MakeBitmap(int width, int height, bool monochrome) {
    if (!Fits(width, height)) return 0;
    return Objects().Create(
        Bitmap{std::make_shared<Framebuffer>(width, height), static_cast<BYTE>(monochrome ? 1 : 24)});
}

// One axis of a stretch: where the destination starts and how it steps through the source.
struct Axis {
    int start;
    int length;
    bool mirrored;
};

Axis Normalised(int start, int length) {
    if (length >= 0) return {start, length, false};
    return {start + length, -length, true};
}

// The source pixel for the destination's `i`th pixel along an axis.
int SourceIndex(const Axis& destination, const Axis& source, int i) {
    const bool mirrored = destination.mirrored != source.mirrored;
    const int along = mirrored ? destination.length - 1 - i : i;
    return source.start + static_cast<int>(static_cast<long>(along) * source.length / destination.length);
}

// A source pixel as the destination's kind of surface takes it.
COLORREF Converted(COLORREF pixel, const PixelSource& source, const DeviceContext& destination) {
    if (source.monochrome && !destination.monochrome)
        return pixel == 0 ? destination.textColour : destination.backgroundColour;
    if (!source.monochrome && destination.monochrome) return pixel == (source.background & 0xFFFFFF) ? 0xFFFFFF : 0;
    return pixel;
}

BOOL Blit(HDC destination, int x, int y, int width, int height, const PixelSource* source, int sourceX, int sourceY,
          int sourceWidth, int sourceHeight, DWORD rop) {
    Gdi& gdi = Machine::Current().gdi();
    const DeviceContext* context = gdi.contexts().Find(destination);
    if (context == nullptr) return 0;
    if (width == 0 || height == 0) return 1;
    const Axis across = Normalised(x, width);
    const Axis down = Normalised(y, height);
    const Axis sourceAcross = Normalised(sourceX, sourceWidth);
    const Axis sourceDown = Normalised(sourceY, sourceHeight);
    const auto* brush = std::get_if<Brush>(gdi.objects().Find(context->brush));
    const bool pattern = UsesPattern(rop);
    Canvas canvas(*context);
    const PixelRect area =
        PixelRect{across.start, down.start, across.start + across.length, down.start + down.length}.Intersect(
            canvas.LogicalClip());
    for (int row = area.top; row < area.bottom; ++row) {
        for (int column = area.left; column < area.right; ++column) {
            COLORREF s = 0;
            if (source != nullptr) {
                s = source->pixels.Pixel(SourceIndex(across, sourceAcross, column - across.start),
                                         SourceIndex(down, sourceDown, row - down.start));
                if (s == kInvalidColour) continue;
                s = Converted(s, *source, *context);
            }
            COLORREF p = 0;
            if (pattern && brush != nullptr && !brush->hollow) {
                p = brush->ColourAt(column, row);
                if (p == kInvalidColour) p = context->backgroundColour;
            }
            canvas.Put(column, row, MixTernary(rop, p, s, canvas.Pixel(column, row)));
        }
    }
    return 1;
}

// The source device context's pixels, placed by its origin.
BOOL BlitFrom(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
              int sourceWidth, int sourceHeight, DWORD rop) {
    if (!UsesSource(rop)) return Blit(destination, x, y, width, height, nullptr, 0, 0, 1, 1, rop);
    const DeviceContext* from = FindContext(source);
    if (from == nullptr) return 0;
    const PixelSource pixels{*from->surface, from->monochrome, from->backgroundColour};
    return Blit(destination, x, y, width, height, &pixels, sourceX + from->origin.x, sourceY + from->origin.y,
                sourceWidth, sourceHeight, rop);
}

}  // namespace

HBITMAP CreateBitmap(INT16 width, INT16 height, BYTE planes, BYTE bitsPerPixel, SEGPTR bits) {
    const bool monochrome = planes == 1 && bitsPerPixel == 1;
    if (!monochrome && !(planes == 1 && bitsPerPixel == 24)) return 0;
    HBITMAP bitmap = MakeBitmap(width, height, monochrome);
    if (bitmap == 0 || bits == 0) return bitmap;
    const int rowBytes = ((width * bitsPerPixel + 15) / 16) * 2;
    auto bytes = FarBytes(bits, static_cast<DWORD>(rowBytes) * static_cast<DWORD>(height));
    Framebuffer& pixels = *BitmapPixels(bitmap);
    for (int y = 0; y < height; ++y) {
        const BYTE* row = bytes.data() + static_cast<size_t>(y) * static_cast<size_t>(rowBytes);
        for (int x = 0; x < width; ++x) {
            if (monochrome) {
                pixels.Set(x, y, (row[x / 8] & (0x80 >> (x % 8))) != 0 ? 0xFFFFFF : 0);
            } else {
                const BYTE* pixel = row + static_cast<ptrdiff_t>(x) * 3;
                pixels.Set(x, y, RGB(pixel[2], pixel[1], pixel[0]));
            }
        }
    }
    return bitmap;
}

HBITMAP CreateCompatibleBitmap(HDC dc, INT16 width, INT16 height) {
    const DeviceContext* context = FindContext(dc);
    return MakeBitmap(width, height, context != nullptr && context->monochrome);
}

HBITMAP CreateBitmapOf(int width, int height, std::span<const COLORREF> pixels, bool monochrome) {
    HBITMAP bitmap = MakeBitmap(width, height, monochrome);
    if (bitmap == 0) return 0;
    Framebuffer& into = *BitmapPixels(bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            if (at < pixels.size()) into.Set(x, y, monochrome ? MonochromeOf(pixels[at]) : pixels[at]);
        }
    return bitmap;
}

Framebuffer* BitmapPixels(HBITMAP bitmap) {
    const auto* found = std::get_if<Bitmap>(Objects().Find(bitmap));
    return found != nullptr ? found->pixels.get() : nullptr;
}

bool IsMonochrome(HBITMAP bitmap) {
    const auto* found = std::get_if<Bitmap>(Objects().Find(bitmap));
    return found != nullptr && found->bitsPerPixel == 1;
}

HDC CreateCompatibleDC(HDC) { return Machine::Current().gdi().OpenMemoryContext(); }

BOOL DeleteDC(HDC dc) {
    Gdi& gdi = Machine::Current().gdi();
    const DeviceContext* context = gdi.contexts().Find(dc);
    if (context == nullptr || context->kind == DeviceKind::Display) return 0;
    gdi.CloseDeviceContext(dc);
    return 1;
}

BOOL BitBlt(HDC destination, INT16 x, INT16 y, INT16 width, INT16 height, HDC source, INT16 sourceX, INT16 sourceY,
            DWORD rop) {
    return BlitFrom(destination, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

BOOL StretchBlt(HDC destination, INT16 x, INT16 y, INT16 width, INT16 height, HDC source, INT16 sourceX, INT16 sourceY,
                INT16 sourceWidth, INT16 sourceHeight, DWORD rop) {
    return BlitFrom(destination, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, rop);
}

BOOL PatBlt(HDC dc, INT16 x, INT16 y, INT16 width, INT16 height, DWORD rop) {
    return Blit(dc, x, y, width, height, nullptr, 0, 0, 1, 1, rop);
}

BOOL StretchPixels(HDC destination, INT16 x, INT16 y, INT16 width, INT16 height, const PixelSource& source, int sourceX,
                   int sourceY, int sourceWidth, int sourceHeight, DWORD rop) {
    return Blit(destination, x, y, width, height, &source, sourceX, sourceY, sourceWidth, sourceHeight, rop);
}

}  // namespace win16
