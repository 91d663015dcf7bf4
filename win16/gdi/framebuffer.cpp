#include "win16/gdi/framebuffer.h"

#include <algorithm>
#include <new>

namespace win16 {

namespace {

// The colour as the screen keeps it: only its red, green and blue bytes.
COLORREF Solid(COLORREF colour) { return colour & 0x00FFFFFF; }

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Framebuffer::Framebuffer(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<COLORREF*>(
          std::calloc(static_cast<size_t>(width_) * static_cast<size_t>(height_), sizeof(COLORREF)))) {
    if (!pixels_) throw std::bad_alloc();
}

COLORREF Framebuffer::Pixel(int x, int y) const {
    if (!bounds().Contains(x, y)) return kInvalidColour;
    if (uniform_) return uniformColour_;
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Framebuffer::Set(int x, int y, COLORREF colour) {
    if (!bounds().Contains(x, y) || (uniform_ && Solid(colour) == uniformColour_)) return;
    WriteOutUniformColour();
    Put(pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)], Solid(colour));
}

void Framebuffer::Fill(const PixelRect& area, COLORREF colour) {
    PixelRect inside = area.Intersect(bounds());
    if (inside.Empty()) return;
    if (uniform_ && (inside == bounds() || Solid(colour) == uniformColour_)) {
        if (Solid(colour) != uniformColour_) changes_ += PixelCount();
        uniformColour_ = Solid(colour);
        return;
    }
    WriteOutUniformColour();
    for (int y = inside.top; y < inside.bottom; ++y) {
        COLORREF* row = pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_;
        std::for_each(row + inside.left, row + inside.right, [&](COLORREF& pixel) { Put(pixel, Solid(colour)); });
    }
}

void Framebuffer::Invert(const PixelRect& area) {
    PixelRect inside = area.Intersect(bounds());
    if (inside.Empty()) return;
    WriteOutUniformColour();
    for (int y = inside.top; y < inside.bottom; ++y) {
        COLORREF* row = pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_;
        std::for_each(row + inside.left, row + inside.right, [](COLORREF& c) { c ^= 0x00FFFFFF; });
    }
    changes_ += static_cast<uint64_t>(inside.right - inside.left) * static_cast<uint64_t>(inside.bottom - inside.top);
}

void Framebuffer::WriteOutUniformColour() const {
    if (!uniform_) return;
    uniform_ = false;
    if (uniformColour_ != 0) std::fill_n(pixels_.get(), PixelCount(), uniformColour_);  // calloc made them 0
}

void Framebuffer::Put(COLORREF& pixel, COLORREF colour) {
    if (pixel == colour) return;
    pixel = colour;
    ++changes_;
}

}  // namespace win16
