// Device contexts: a window's view of the screen, with an origin, a clip rectangle, the selected
// objects and the text colours. Coordinates given to drawing functions are relative to the
// origin; the clip rectangle is in screen pixels.
#pragma once
#include <map>
#include <vector>

#include "win16/gdi/framebuffer.h"
#include "win16/types.h"

namespace win16 {

constexpr INT16 TRANSPARENT = 1;
constexpr INT16 OPAQUE = 2;

struct DeviceContext {
    POINT origin;
    PixelRect clip;  // screen pixels, within the screen
    // Screen pixels inside the clip that the context leaves alone: the windows that lie over the
    // window it draws on (its clipped children, the windows above it).
    std::vector<PixelRect> excluded;
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    COLORREF textColour = 0x000000;
    COLORREF backgroundColour = 0xFFFFFF;
    INT16 backgroundMode = OPAQUE;
    POINT position;  // the current position that MoveTo sets and LineTo moves
};

class DeviceContexts {
public:
    HDC Open(DeviceContext context);
    // False for an unknown handle.
    bool Close(HDC dc);

    DeviceContext* Find(HDC dc);
    bool AnySelects(HANDLE object) const;

private:
    std::map<HDC, DeviceContext> contexts_;
    HDC next_ = kFirst;
    static constexpr HDC kFirst = 0x8000;
};

// Drawing through one device context onto the screen: logical coordinates in, clipped pixels out.
class Canvas {
public:
    Canvas(Framebuffer& screen, const DeviceContext& context)
        : screen_(screen),
          originX_(context.origin.x),
          originY_(context.origin.y),
          clip_(context.clip),
          excluded_(context.excluded) {}

    // Narrows the clip further to a rectangle in logical coordinates.
    void ClipTo(const PixelRect& logical) { clip_ = clip_.Intersect(ToScreen(logical)); }

    // Whether any of a rectangle in logical coordinates lies inside the clip.
    bool Touches(const PixelRect& logical) const { return !ToScreen(logical).Intersect(clip_).Empty(); }

    void Plot(int x, int y, COLORREF colour) {
        if (Reaches(x + originX_, y + originY_)) screen_.Set(x + originX_, y + originY_, colour);
    }
    void Fill(const PixelRect& logical, COLORREF colour);
    void Invert(const PixelRect& logical);

private:
    bool Reaches(int x, int y) const;
    // The parts of a screen rectangle that the clip holds and no exclusion covers.
    std::vector<PixelRect> Reached(const PixelRect& screen) const;

    PixelRect ToScreen(const PixelRect& r) const {
        return {r.left + originX_, r.top + originY_, r.right + originX_, r.bottom + originY_};
    }

    Framebuffer& screen_;
    int originX_;
    int originY_;
    PixelRect clip_;
    const std::vector<PixelRect>& excluded_;
};

PixelRect ToPixelRect(const RECT& r);
// The rectangle a far pointer points at.
RECT ReadRect(SEGPTR rect);
void WriteRect(SEGPTR at, const RECT& r);

}  // namespace win16
