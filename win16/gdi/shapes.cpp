#include "win16/gdi/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "win16/gdi/gdi_system.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/pixel_mask.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

// A shape's inside (vertices on pixel centres: vertex (x, y) is the centre of pixel (x, y)) and
// its outline through pixels; an open outline draws no line back to its start.
struct Shape {
    std::vector<FloatPoint> inside;
    std::vector<POINT> outline;
};

PixelRect Reach(const Shape& shape, int penWidth) {
    PixelRect reach{32767, 32767, -32768, -32768};
    auto take = [&](double x, double y) {
        reach.left = std::min(reach.left, static_cast<int>(std::floor(x)) - penWidth);
        reach.top = std::min(reach.top, static_cast<int>(std::floor(y)) - penWidth);
        reach.right = std::max(reach.right, static_cast<int>(std::ceil(x)) + penWidth + 1);
        reach.bottom = std::max(reach.bottom, static_cast<int>(std::ceil(y)) + penWidth + 1);
    };
    for (const FloatPoint& point : shape.inside) take(point.x, point.y);
    for (const POINT& point : shape.outline) take(point.x, point.y);
    return reach;
}

// The brush over the inside, then the pen over the outline, so that no pixel is mixed twice.
BOOL Paint(HDC dc, const Shape& shape) {
    Gdi& gdi = Machine::Current().gdi();
    const DeviceContext* context = gdi.contexts().Find(dc);
    if (context == nullptr) return 0;
    Canvas canvas(*context);
    const auto* pen = std::get_if<Pen>(gdi.objects().Find(context->pen));
    const bool outlined = pen != nullptr && pen->style != PS_NULL && !shape.outline.empty();
    const int width = outlined ? pen->width : 0;
    const PixelRect area = Reach(shape, width).Intersect(canvas.LogicalClip());
    PixelMask outline(outlined ? area : PixelRect{});
    if (outlined) {
        const std::span<const int> pattern = width == 1 ? DashPattern(pen->style) : std::span<const int>{};
        if (pattern.empty()) {
            AddPolyline(outline, shape.outline, width);
        } else {
            for (size_t i = 0; i + 1 < shape.outline.size(); ++i)
                AddLine(outline, shape.outline[i], shape.outline[i + 1], width, pattern);
        }
    }
    const auto* brush = std::get_if<Brush>(gdi.objects().Find(context->brush));
    if (brush != nullptr && !brush->hollow && !shape.inside.empty()) {
        std::vector<FloatPoint> edges;
        for (const FloatPoint& point : shape.inside) edges.push_back({point.x + 0.5, point.y + 0.5});
        PixelMask inside(area);
        AddPolygonInside(inside, edges, context->polygonFillMode == WINDING);
        inside.Remove(outline);
        canvas.MixBrush(inside, *brush, context->backgroundMode == OPAQUE ? context->backgroundColour : kInvalidColour);
    }
    if (outlined) canvas.Mix(outline, pen->colour);
    return 1;
}

struct FittedEllipse {
    FloatPoint centre;
    double radiusX;
    double radiusY;
};

// The ellipse that fits the bounding rectangle's pixels.
FittedEllipse Fitting(INT16 left, INT16 top, INT16 right, INT16 bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    return {{(left + right - 1) / 2.0, (top + bottom - 1) / 2.0},
            std::max(0.0, (right - left - 1) / 2.0),
            std::max(0.0, (bottom - top - 1) / 2.0)};
}

// Where the line from the centre to the point meets the ellipse, as the ellipse's own angle.
double AngleTowards(const FittedEllipse& ellipse, INT16 x, INT16 y) {
    const double dx = (x - ellipse.centre.x) / std::max(ellipse.radiusX, 1.0);
    const double dy = (ellipse.centre.y - y) / std::max(ellipse.radiusY, 1.0);
    return dx == 0 && dy == 0 ? 0 : std::atan2(dy, dx);
}

// The arc's points, counter-clockwise; a whole ellipse when both points lie on one line.
std::vector<FloatPoint> ArcPoints(const FittedEllipse& ellipse, INT16 startX, INT16 startY, INT16 endX, INT16 endY) {
    const double start = AngleTowards(ellipse, startX, startY);
    double sweep = AngleTowards(ellipse, endX, endY) - start;
    if (sweep <= 0) sweep += kFullTurn;
    return EllipsePoints(ellipse.centre, ellipse.radiusX, ellipse.radiusY, start, sweep);
}

enum class ArcForm { Arc, Pie, Chord };

// A pen of PS_INSIDEFRAME wider than a pixel draws inside the bounding rectangle: the figure is
// shrunk by the pen's width, so that the pen's outer edge is the rectangle's.
void FitInsideFrame(HDC dc, INT16& left, INT16& top, INT16& right, INT16& bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    Gdi& gdi = Machine::Current().gdi();
    const DeviceContext* context = gdi.contexts().Find(dc);
    const auto* pen = context != nullptr ? std::get_if<Pen>(gdi.objects().Find(context->pen)) : nullptr;
    if (pen == nullptr || pen->style != PS_INSIDEFRAME || pen->width <= 1) return;
    // Where a wide pen's centre lies: (width - 1) / 2 of it before, width / 2 after.
    const auto before = static_cast<INT16>((pen->width - 1) / 2);
    const auto after = static_cast<INT16>(pen->width / 2);
    left = static_cast<INT16>(std::min<int>(left + before, (left + right) / 2));
    top = static_cast<INT16>(std::min<int>(top + before, (top + bottom) / 2));
    right = static_cast<INT16>(std::max<int>(right - after, left + 1));
    bottom = static_cast<INT16>(std::max<int>(bottom - after, top + 1));
}

BOOL DrawArcShape(HDC dc, ArcForm form, INT16 left, INT16 top, INT16 right, INT16 bottom, INT16 startX, INT16 startY,
                  INT16 endX, INT16 endY) {
    FitInsideFrame(dc, left, top, right, bottom);
    const FittedEllipse ellipse = Fitting(left, top, right, bottom);
    std::vector<FloatPoint> arc = ArcPoints(ellipse, startX, startY, endX, endY);
    Shape shape;
    if (form == ArcForm::Pie) {
        arc.insert(arc.begin(), ellipse.centre);
        arc.push_back(ellipse.centre);
    }
    if (form == ArcForm::Chord) arc.push_back(arc.front());
    shape.outline = Rounded(arc);
    if (form != ArcForm::Arc) shape.inside = arc;
    return Paint(dc, shape);
}

std::vector<POINT> ReadPoints(SEGPTR at, INT16 count) {
    std::vector<POINT> points;
    if (count <= 0) return points;
    FarBytes(at, static_cast<DWORD>(count) * 4);
    for (INT16 i = 0; i < count; ++i) {
        const SEGPTR point = FarAdvance(at, static_cast<WORD>(i * 4));
        points.push_back(
            {static_cast<INT16>(FarReadWord(point)), static_cast<INT16>(FarReadWord(FarAdvance(point, 2)))});
    }
    return points;
}

}  // namespace

BOOL Rectangle(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom) {
    FitInsideFrame(dc, left, top, right, bottom);
    Shape shape;
    // Every pixel from left to right - 1: what the outline leaves of it is the inside.
    const double l = left - 0.5;
    const double t = top - 0.5;
    const double r = right - 0.5;
    const double b = bottom - 0.5;
    shape.inside = {{l, t}, {r, t}, {r, b}, {l, b}};
    if (right - left > 0 && bottom - top > 0) {
        const auto lastX = static_cast<INT16>(right - 1);
        const auto lastY = static_cast<INT16>(bottom - 1);
        shape.outline = {{left, top}, {lastX, top}, {lastX, lastY}, {left, lastY}, {left, top}};
    }
    return Paint(dc, shape);
}

BOOL Ellipse(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom) {
    FitInsideFrame(dc, left, top, right, bottom);
    const FittedEllipse ellipse = Fitting(left, top, right, bottom);
    const std::vector<FloatPoint> points =
        EllipsePoints(ellipse.centre, ellipse.radiusX, ellipse.radiusY, 0, kFullTurn);
    return Paint(dc, {points, Rounded(points)});
}

// Four quarters of the corner ellipse joined by the sides, counter-clockwise from the top right.
BOOL RoundRect(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom, INT16 cornerWidth, INT16 cornerHeight) {
    FitInsideFrame(dc, left, top, right, bottom);
    const double radiusX = std::max(0, std::min<int>(cornerWidth, right - left) - 1) / 2.0;
    const double radiusY = std::max(0, std::min<int>(cornerHeight, bottom - top) - 1) / 2.0;
    const double lastX = right - 1;
    const double lastY = bottom - 1;
    const FloatPoint centres[] = {{lastX - radiusX, top + radiusY},
                                  {left + radiusX, top + radiusY},
                                  {left + radiusX, lastY - radiusY},
                                  {lastX - radiusX, lastY - radiusY}};
    std::vector<FloatPoint> points;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const std::vector<FloatPoint> corner =
            EllipsePoints(centres[quarter], radiusX, radiusY, quarter * kFullTurn / 4, kFullTurn / 4);
        points.insert(points.end(), corner.begin(), corner.end());
    }
    points.push_back(points.front());
    return Paint(dc, {points, Rounded(points)});
}

BOOL Arc(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom, INT16 startX, INT16 startY, INT16 endX, INT16 endY) {
    return DrawArcShape(dc, ArcForm::Arc, left, top, right, bottom, startX, startY, endX, endY);
}

BOOL Pie(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom, INT16 startX, INT16 startY, INT16 endX, INT16 endY) {
    return DrawArcShape(dc, ArcForm::Pie, left, top, right, bottom, startX, startY, endX, endY);
}

BOOL Chord(HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom, INT16 startX, INT16 startY, INT16 endX,
           INT16 endY) {
    return DrawArcShape(dc, ArcForm::Chord, left, top, right, bottom, startX, startY, endX, endY);
}

BOOL Polygon(HDC dc, std::span<const POINT> points) {
    if (points.size() < 2) return 0;
    Shape shape;
    for (const POINT& point : points)
        shape.inside.push_back({static_cast<double>(point.x), static_cast<double>(point.y)});
    shape.outline.assign(points.begin(), points.end());
    shape.outline.push_back(points.front());
    return Paint(dc, shape);
}

// A polyline leaves its last point out, as LineTo does.
BOOL Polyline(HDC dc, std::span<const POINT> points) {
    if (points.size() < 2) return 0;
    Gdi& gdi = Machine::Current().gdi();
    const DeviceContext* context = gdi.contexts().Find(dc);
    if (context == nullptr) return 0;
    const auto* pen = std::get_if<Pen>(gdi.objects().Find(context->pen));
    if (pen == nullptr) return 1;
    Canvas canvas(*context);
    for (size_t i = 0; i + 1 < points.size(); ++i) DrawLine(canvas, *context, *pen, points[i], points[i + 1]);
    return 1;
}

BOOL Polygon(HDC dc, SEGPTR points, INT16 count) { return Polygon(dc, ReadPoints(points, count)); }
BOOL Polyline(HDC dc, SEGPTR points, INT16 count) { return Polyline(dc, ReadPoints(points, count)); }

INT16 SetPolyFillMode(HDC dc, INT16 mode) {
    DeviceContext* context = FindContext(dc);
    if (context == nullptr || (mode != ALTERNATE && mode != WINDING)) return 0;
    return std::exchange(context->polygonFillMode, mode);
}

}  // namespace win16
