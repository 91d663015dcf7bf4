#include "win16/gdi/device_contexts.h"

#include <algorithm>

#include "win16/gdi/objects.h"
#include "win16/gdi/pixel_mask.h"
#include "win16/memory/far_memory.h"

namespace win16 {

HDC DeviceContexts::Open(DeviceContext context) {
    // Handles are reused once closed, so that a long run of GetDC and ReleaseDC never runs out.
    auto following = [](HDC dc) { return dc == 0xFFFF ? kFirst : static_cast<HDC>(dc + 1); };
    HDC dc = next_;
    while (contexts_.contains(dc)) dc = following(dc);
    contexts_.emplace(dc, context);
    next_ = following(dc);
    return dc;
}

bool DeviceContexts::Close(HDC dc) { return contexts_.erase(dc) != 0; }

DeviceContext* DeviceContexts::Find(HDC dc) {
    auto found = contexts_.find(dc);
    return found == contexts_.end() ? nullptr : &found->second;
}

bool DeviceContexts::AnySelects(HANDLE object) const {
    return std::any_of(contexts_.begin(), contexts_.end(), [object](const auto& entry) {
        const DeviceContext& c = entry.second;
        return c.pen == object || c.brush == object || c.font == object || c.bitmap == object;
    });
}

COLORREF MonochromeOf(COLORREF colour) {
    const unsigned red = colour & 0xFF;
    const unsigned green = (colour >> 8) & 0xFF;
    const unsigned blue = (colour >> 16) & 0xFF;
    return red * 30 + green * 59 + blue * 11 >= 128 * 100 ? 0xFFFFFF : 0x000000;
}

Canvas::Canvas(const DeviceContext& context)
    : surface_(*context.surface),
      originX_(context.origin.x),
      originY_(context.origin.y),
      clip_(context.clip),
      excluded_(context.excluded),
      rasterOperation_(context.rasterOperation),
      monochrome_(context.monochrome) {}

PixelRect Canvas::LogicalClip() const {
    return {clip_.left - originX_, clip_.top - originY_, clip_.right - originX_, clip_.bottom - originY_};
}

bool Canvas::Reaches(int x, int y) const {
    if (!clip_.Contains(x, y)) return false;
    for (const PixelRect& covered : excluded_)
        if (covered.Contains(x, y)) return false;
    return true;
}

std::vector<PixelRect> Canvas::Reached(const PixelRect& area) const {
    std::vector<PixelRect> pieces{area.Intersect(clip_)};
    for (const PixelRect& covered : excluded_) {
        std::vector<PixelRect> left;
        for (const PixelRect& piece : pieces) {
            const PixelRect overlap = piece.Intersect(covered);
            if (overlap.Empty()) {
                left.push_back(piece);
                continue;
            }
            // What lies above, below, left and right of the covered part.
            left.push_back({piece.left, piece.top, piece.right, overlap.top});
            left.push_back({piece.left, overlap.bottom, piece.right, piece.bottom});
            left.push_back({piece.left, overlap.top, overlap.left, overlap.bottom});
            left.push_back({overlap.right, overlap.top, piece.right, overlap.bottom});
        }
        std::erase_if(left, [](const PixelRect& piece) { return piece.Empty(); });
        pieces = std::move(left);
    }
    return pieces;
}

void Canvas::Put(int x, int y, COLORREF colour) {
    if (Reaches(x + originX_, y + originY_))
        surface_.Set(x + originX_, y + originY_, monochrome_ ? MonochromeOf(colour) : colour);
}

void Canvas::Plot(int x, int y, COLORREF colour) { Put(x, y, colour); }

void Canvas::Fill(const PixelRect& logical, COLORREF colour) {
    for (const PixelRect& piece : Reached(ToSurface(logical)))
        surface_.Fill(piece, monochrome_ ? MonochromeOf(colour) : colour);
}

void Canvas::Invert(const PixelRect& logical) {
    for (const PixelRect& piece : Reached(ToSurface(logical))) surface_.Invert(piece);
}

COLORREF Canvas::Pixel(int x, int y) const {
    if (!clip_.Contains(x + originX_, y + originY_)) return kInvalidColour;
    return surface_.Pixel(x + originX_, y + originY_);
}

void Canvas::Mix(const PixelMask& mask, COLORREF colour) {
    const PixelRect area = mask.bounds().Intersect(LogicalClip());
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (mask.Covers(x, y)) Put(x, y, MixBinary(rasterOperation_, colour, Pixel(x, y)));
}

void Canvas::MixBrush(const PixelMask& mask, const Brush& brush, COLORREF gaps) {
    const PixelRect area = mask.bounds().Intersect(LogicalClip());
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (!mask.Covers(x, y)) continue;
            COLORREF colour = brush.ColourAt(x, y);
            if (colour == kInvalidColour) colour = gaps;
            if (colour != kInvalidColour) Put(x, y, MixBinary(rasterOperation_, colour, Pixel(x, y)));
        }
}

PixelRect ToPixelRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

RECT ReadRect(SEGPTR rect) {
    FarBytes(rect, 8);
    return {static_cast<INT16>(FarReadWord(rect)), static_cast<INT16>(FarReadWord(FarAdvance(rect, 2))),
            static_cast<INT16>(FarReadWord(FarAdvance(rect, 4))), static_cast<INT16>(FarReadWord(FarAdvance(rect, 6)))};
}

void WriteRect(SEGPTR at, const RECT& r) {
    FarBytes(at, 8);
    FarWriteWord(at, static_cast<WORD>(r.left));
    FarWriteWord(FarAdvance(at, 2), static_cast<WORD>(r.top));
    FarWriteWord(FarAdvance(at, 4), static_cast<WORD>(r.right));
    FarWriteWord(FarAdvance(at, 6), static_cast<WORD>(r.bottom));
}

}  // namespace win16
