// The pixels one drawing covers, each at most once, so that a raster operation such as XOR acts
// on every pixel of a shape exactly once however its outline and fill overlap. Coordinates are
// the device context's; pixels outside the mask's bounds (the clip) are dropped.
#pragma once
#include <span>
#include <vector>

#include "win16/gdi/framebuffer.h"
#include "win16/types.h"

namespace win16 {

struct FloatPoint {
    double x = 0;
    double y = 0;
};

class PixelMask {
public:
    explicit PixelMask(const PixelRect& bounds);

    const PixelRect& bounds() const { return bounds_; }
    void Set(int x, int y);
    // [left, right) of row y.
    void SetSpan(int y, int left, int right);
    bool Covers(int x, int y) const;
    // Takes away every pixel the other mask covers.
    void Remove(const PixelMask& other);

private:
    size_t Offset(int x, int y) const;

    PixelRect bounds_;
    std::vector<BYTE> covered_;
};

// Runs of drawn and skipped pixels of a dashed or dotted pen, starting with a drawn run; empty
// for a solid one.
std::span<const int> DashPattern(INT16 penStyle);

// A line from `from` towards `to`. One pixel wide it leaves `to` out, so joined lines cover each
// pixel once; wider, each point is the middle of a square of that width. `gaps`, when given,
// takes the pattern's skipped pixels.
void AddLine(PixelMask& mask, POINT from, POINT to, int width, std::span<const int> pattern = {},
             PixelMask* gaps = nullptr);
// Through every point and including both ends of each segment: an outline made of many short
// segments.
void AddPolyline(PixelMask& mask, std::span<const POINT> points, int width);
// The pixels whose centres lie inside the polygon, by the even-odd rule or, `winding`, by the
// nonzero winding rule.
void AddPolygonInside(PixelMask& mask, std::span<const FloatPoint> vertices, bool winding);

// The points of an ellipse with that centre and those radii, counter-clockwise on the screen
// from angle `start` for `sweep` radians (angles as on paper: 0 at three o'clock, upwards
// positive), close enough that neighbours are at most a pixel apart.
std::vector<FloatPoint> EllipsePoints(FloatPoint centre, double radiusX, double radiusY, double start, double sweep);
std::vector<POINT> Rounded(std::span<const FloatPoint> points);

}  // namespace win16
