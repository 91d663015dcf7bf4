// The screen: a grid of 24-bit colours, each kept as a COLORREF (red in the low byte).
#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "win16/types.h"

namespace win16 {

// A rectangle in screen pixels, wide enough to hold sums of 16-bit coordinates; right and bottom
// lie just outside it.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    PixelRect Intersect(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

constexpr COLORREF kInvalidColour = 0xFFFFFFFF;

class Framebuffer {
public:
    Framebuffer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect bounds() const { return {0, 0, width_, height_}; }

    // kInvalidColour off the screen.
    COLORREF Pixel(int x, int y) const;
    // Both clip to the screen.
    void Set(int x, int y, COLORREF colour);
    void Fill(const PixelRect& area, COLORREF colour);
    void Invert(const PixelRect& area);

    // Row by row from the top left, so that a display can copy the screen at once.
    std::span<const COLORREF> pixels() const {
        WriteOutUniformColour();
        return {pixels_.get(), PixelCount()};
    }
    // Goes up whenever a pixel takes a new colour: a display shows the screen again only then.
    uint64_t changes() const { return changes_; }

private:
    size_t PixelCount() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }
    void Put(COLORREF& pixel, COLORREF colour);
    // Gives every pixel the uniform colour, before the first is drawn on its own.
    void WriteOutUniformColour() const;

    int width_;
    int height_;
    struct Release {
        void operator()(COLORREF* pixels) const { std::free(pixels); }
    };
    // From calloc: a fresh machine (one per test or fuzzer input) gets the system's zeroed pages
    // without writing 1.2 MB, and pays only for what it draws on.
    std::unique_ptr<COLORREF[], Release> pixels_;
    // Filled whole in one colour (the desktop, a cleared bitmap), the grid is that colour without
    // a pixel written until something is drawn on part of it: a command that never shows the
    // screen never writes the 1.2 MB of the desktop.
    mutable bool uniform_ = true;
    COLORREF uniformColour_ = 0;
    uint64_t changes_ = 0;
};

}  // namespace win16
