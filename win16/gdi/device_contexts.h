// Device contexts: a window's view of the screen, a memory context over a bitmap, or a printer
// page; each with an origin, a clip rectangle, the selected objects, the text colours and the
// raster operation. Coordinates given to drawing functions are relative to the origin; the clip
// rectangle is in the surface's pixels.
#pragma once
#include <map>
#include <vector>

#include "win16/gdi/framebuffer.h"
#include "win16/gdi/raster_operations.h"
#include "win16/types.h"

namespace win16 {

constexpr INT16 TRANSPARENT = 1;
constexpr INT16 OPAQUE = 2;

enum class DeviceKind : uint8_t { Display, Memory, Printer };

class PixelMask;
struct Brush;

struct DeviceContext {
    DeviceKind kind = DeviceKind::Display;
    Framebuffer* surface = nullptr;  // the screen, the selected bitmap's pixels or the printer's page
    bool monochrome = false;         // a monochrome bitmap: every colour becomes black or white
    POINT origin;
    PixelRect clip;  // the surface's pixels, within the surface
    // Screen pixels inside the clip that the context leaves alone: the windows that lie over the
    // window it draws on (its clipped children, the windows above it).
    std::vector<PixelRect> excluded;
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    HBITMAP bitmap = 0;  // a memory context's
    COLORREF textColour = 0x000000;
    COLORREF backgroundColour = 0xFFFFFF;
    INT16 backgroundMode = OPAQUE;
    INT16 rasterOperation = R2_COPYPEN;
    WORD textAlign = 0;
    INT16 polygonFillMode = 1;  // ALTERNATE
    POINT position;             // the current position that MoveTo sets and LineTo moves
};

class DeviceContexts {
public:
    HDC Open(DeviceContext context);
    // False for an unknown handle.
    bool Close(HDC dc);

    DeviceContext* Find(HDC dc);
    bool AnySelects(HANDLE object) const;
    size_t count() const { return contexts_.size(); }

private:
    std::map<HDC, DeviceContext> contexts_;
    HDC next_ = kFirst;
    static constexpr HDC kFirst = 0x8000;
};

// What a monochrome surface keeps of a colour: white for the light ones, black for the rest.
COLORREF MonochromeOf(COLORREF colour);

// Drawing through one device context onto its surface: logical coordinates in, clipped pixels out.
class Canvas {
public:
    explicit Canvas(const DeviceContext& context);

    // Narrows the clip further to a rectangle in logical coordinates.
    void ClipTo(const PixelRect& logical) { clip_ = clip_.Intersect(ToSurface(logical)); }

    // Whether any of a rectangle in logical coordinates lies inside the clip.
    bool Touches(const PixelRect& logical) const { return !ToSurface(logical).Intersect(clip_).Empty(); }
    // The clip in logical coordinates: the bounds a mask of this canvas needs.
    PixelRect LogicalClip() const;

    // These ignore the raster operation, as text and FillRect do.
    void Plot(int x, int y, COLORREF colour);
    void Fill(const PixelRect& logical, COLORREF colour);
    void Invert(const PixelRect& logical);
    // kInvalidColour outside the clip.
    COLORREF Pixel(int x, int y) const;
    // Where set in the mask, the pixel mixed with the colour through the context's raster
    // operation.
    void Mix(const PixelMask& mask, COLORREF colour);
    // The same with the brush's colour at each pixel; a hatch's gaps take `gaps`, or stay as
    // they are for kInvalidColour.
    void MixBrush(const PixelMask& mask, const Brush& brush, COLORREF gaps);
    // The pixel replaced by `colour` (already mixed), made black or white on a monochrome surface.
    void Put(int x, int y, COLORREF colour);

private:
    bool Reaches(int x, int y) const;
    // The parts of a surface rectangle that the clip holds and no exclusion covers.
    std::vector<PixelRect> Reached(const PixelRect& area) const;

    PixelRect ToSurface(const PixelRect& r) const {
        return {r.left + originX_, r.top + originY_, r.right + originX_, r.bottom + originY_};
    }

    Framebuffer& surface_;
    int originX_;
    int originY_;
    PixelRect clip_;
    const std::vector<PixelRect>& excluded_;
    INT16 rasterOperation_;
    bool monochrome_;
};

PixelRect ToPixelRect(const RECT& r);
// The rectangle a far pointer points at.
RECT ReadRect(SEGPTR rect);
void WriteRect(SEGPTR at, const RECT& r);

}  // namespace win16
