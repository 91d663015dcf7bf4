#include "vbhost/running/graphics_methods.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "vbhost/basic/run_time_error.h"
#include "vbhost/forms/drawing_objects.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/pixels.h"
#include "win16/gdi/shapes.h"
#include "win16/gdi/text.h"

namespace vbhost {

namespace {

using basic::GraphicsCall;
using basic::GraphicsPoint;
using win16::INT16;

constexpr double kFullTurn = 2 * std::numbers::pi;

INT16 Coordinate(double pixels) { return static_cast<INT16>(std::clamp(std::round(pixels), -32768.0, 32767.0)); }

// CurrentX and CurrentY are Singles: a place beyond them overflows, as Visual Basic says.
float Single(double value) {
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) basic::Raise(basic::ErrorNumber::kOverflow);
    return static_cast<float>(value);
}

void MoveCurrent(DrawingSurface& surface, double x, double y) {
    surface.CurrentX() = Single(x);
    surface.CurrentY() = Single(y);
}

win16::COLORREF ColourOf(const std::optional<double>& value, win16::COLORREF otherwise) {
    if (!value) return otherwise;
    if (*value < -2147483648.0 || *value > 2147483647.0) basic::Raise(basic::ErrorNumber::kOverflow);
    return static_cast<win16::COLORREF>(static_cast<int32_t>(*value)) & 0x00FFFFFF;
}

std::optional<double> ValueAt(const GraphicsCall& call, size_t index) {
    return index < call.values.size() ? call.values[index] : std::nullopt;
}

// One method's device context, with a pen and brush of the surface's settings, given back with
// them and its raster operation and background mode as they were (the persistent bitmap's is
// the program's hDC too).
class Drawing {
public:
    explicit Drawing(DrawingSurface& surface)
        : surface_(surface), settings_(surface.Settings()), placement_(surface.Placement()), dc_(surface.Begin()) {
        oldMode_ = win16::SetROP2(dc_, settings_.drawMode);
        oldBackground_ = win16::SetBkMode(dc_, win16::TRANSPARENT);
    }
    ~Drawing() {
        win16::SetROP2(dc_, oldMode_);
        win16::SetBkMode(dc_, oldBackground_);
        if (oldPen_ != 0) win16::SelectObject(dc_, oldPen_);
        if (oldBrush_ != 0) win16::SelectObject(dc_, oldBrush_);
        if (pen_ != 0) win16::DeleteObject(pen_);
        if (brush_ != 0) win16::DeleteObject(brush_);
        surface_.End(dc_);
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    win16::HDC dc() const { return dc_; }
    const DrawingSettings& settings() const { return settings_; }
    const ScalePlacement& placement() const { return placement_; }
    win16::POINT Pixel(double x, double y) const {
        return {Coordinate(placement_.XPixels(x)), Coordinate(placement_.YPixels(y))};
    }

    void UsePen(win16::COLORREF colour) {
        Replace(pen_, oldPen_, CreateDrawStylePen(settings_.drawStyle, settings_.drawWidth, colour));
    }
    // The FillStyle's brush in the FillColor, or one of this colour.
    void UseFill() {
        Replace(brush_, oldBrush_, CreateFillBrush(settings_.fillStyle, settings_.fillColor),
                win16::GetStockObject(win16::NULL_BRUSH));
    }
    void UseSolid(win16::COLORREF colour) { Replace(brush_, oldBrush_, win16::CreateSolidBrush(colour)); }

private:
    // `made` is deleted later; a stock object `stock` is only selected.
    void Replace(win16::HGDIOBJ& current, win16::HGDIOBJ& old, win16::HGDIOBJ made, win16::HGDIOBJ stock = 0) {
        const win16::HGDIOBJ previous = win16::SelectObject(dc_, made != 0 ? made : stock);
        if (old == 0) old = previous;
        if (current != 0) win16::DeleteObject(current);
        current = made;
    }

    DrawingSurface& surface_;
    DrawingSettings settings_;
    ScalePlacement placement_;
    win16::HDC dc_;
    win16::HPEN pen_ = 0;
    win16::HBRUSH brush_ = 0;
    win16::HGDIOBJ oldPen_ = 0;
    win16::HGDIOBJ oldBrush_ = 0;
    win16::INT16 oldMode_ = win16::R2_COPYPEN;
    win16::INT16 oldBackground_ = win16::TRANSPARENT;
};

// Where a point lies in the surface's scale; Step makes it relative to `from`.
std::pair<double, double> Place(const GraphicsPoint& point, double fromX, double fromY) {
    if (!point.step) return {point.x, point.y};
    return {fromX + point.x, fromY + point.y};
}

void DrawLine(DrawingSurface& surface, const GraphicsCall& call) {
    const auto [x1, y1] = call.first ? Place(*call.first, surface.CurrentX(), surface.CurrentY())
                                     : std::pair<double, double>{surface.CurrentX(), surface.CurrentY()};
    const auto [x2, y2] = Place(*call.second, x1, y1);
    {
        Drawing drawing(surface);
        const win16::COLORREF colour = ColourOf(ValueAt(call, 0), drawing.settings().foreColor);
        const win16::POINT from = drawing.Pixel(x1, y1);
        const win16::POINT to = drawing.Pixel(x2, y2);
        drawing.UsePen(colour);
        if (call.box) {
            if (call.filled) drawing.UseSolid(colour);
            else drawing.UseFill();
            // The box holds both corners.
            win16::Rectangle(drawing.dc(), std::min(from.x, to.x), std::min(from.y, to.y),
                             static_cast<INT16>(std::max(from.x, to.x) + 1),
                             static_cast<INT16>(std::max(from.y, to.y) + 1));
        } else {
            win16::MoveTo(drawing.dc(), from.x, from.y);
            win16::LineTo(drawing.dc(), to.x, to.y);
        }
    }
    MoveCurrent(surface, x2, y2);
}

double Angle(const std::optional<double>& value, double otherwise) {
    if (!value) return otherwise;
    if (std::abs(*value) > kFullTurn + 1e-6) basic::Raise(basic::ErrorNumber::kIllegalFunctionCall);
    return *value;
}

void DrawCircle(DrawingSurface& surface, const GraphicsCall& call) {
    const auto [x, y] = Place(*call.first, surface.CurrentX(), surface.CurrentY());
    const double radius = ValueAt(call, 0).value_or(0);
    if (radius < 0) basic::Raise(basic::ErrorNumber::kIllegalFunctionCall);
    const std::optional<double> start = ValueAt(call, 2);
    const std::optional<double> end = ValueAt(call, 3);
    const double aspect = std::abs(ValueAt(call, 4).value_or(1));
    {
        Drawing drawing(surface);
        drawing.UsePen(ColourOf(ValueAt(call, 1), drawing.settings().foreColor));
        drawing.UseFill();
        // The radius is measured across; an aspect above 1 makes it the height instead.
        const double pixels = std::abs(drawing.placement().WidthInPixels(radius));
        const double across = aspect > 1 ? pixels / aspect : pixels;
        const double down = aspect > 1 ? pixels : pixels * aspect;
        const win16::POINT centre = drawing.Pixel(x, y);
        const auto left = Coordinate(centre.x - across);
        const auto top = Coordinate(centre.y - down);
        const auto right = Coordinate(centre.x + across + 1);
        const auto bottom = Coordinate(centre.y + down + 1);
        if (!start && !end) {
            win16::Ellipse(drawing.dc(), left, top, right, bottom);
        } else {
            const double from = Angle(start, 0);
            const double to = Angle(end, kFullTurn);
            // A point far along each angle's line from the centre.
            const double reach = across + down + 16;
            auto along = [&](double angle) {
                return win16::POINT{Coordinate(centre.x + reach * std::cos(std::abs(angle))),
                                    Coordinate(centre.y - reach * std::sin(std::abs(angle)))};
            };
            const win16::POINT a = along(from);
            const win16::POINT b = along(to);
            if (from < 0 && to < 0) {
                win16::Pie(drawing.dc(), left, top, right, bottom, a.x, a.y, b.x, b.y);
            } else {
                win16::Arc(drawing.dc(), left, top, right, bottom, a.x, a.y, b.x, b.y);
                for (double angle : {from, to}) {
                    if (angle >= 0) continue;
                    // Where the angle's line meets the ellipse.
                    const double t =
                        std::atan2(std::sin(-angle) / std::max(down, 1.0), std::cos(-angle) / std::max(across, 1.0));
                    win16::MoveTo(drawing.dc(), centre.x, centre.y);
                    win16::LineTo(drawing.dc(), Coordinate(centre.x + across * std::cos(t)),
                                  Coordinate(centre.y - down * std::sin(t)));
                }
            }
        }
    }
    MoveCurrent(surface, x, y);
}

void SetPoint(DrawingSurface& surface, const GraphicsCall& call) {
    const auto [x, y] = Place(*call.first, surface.CurrentX(), surface.CurrentY());
    {
        Drawing drawing(surface);
        drawing.UsePen(ColourOf(ValueAt(call, 0), drawing.settings().foreColor));
        const win16::POINT at = drawing.Pixel(x, y);
        // A line one pixel long: the point in the DrawWidth, through the DrawMode.
        win16::MoveTo(drawing.dc(), at.x, at.y);
        win16::LineTo(drawing.dc(), static_cast<INT16>(at.x + 1), at.y);
    }
    MoveCurrent(surface, x, y);
}

void SetScaleOf(DrawingSurface& surface, const GraphicsCall& call) {
    if (!call.first) {
        surface.SetScale(nullptr);
        return;
    }
    const Scale scale{Single(call.first->x), Single(call.first->y), Single(call.second->x - call.first->x),
                      Single(call.second->y - call.first->y)};
    if (scale.width == 0 || scale.height == 0) basic::Raise(basic::ErrorNumber::kIllegalFunctionCall);
    surface.SetScale(&scale);
}

// The lines of a text, as TextWidth and TextHeight measure them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

}  // namespace

void DrawGraphics(DrawingSurface& surface, const GraphicsCall& call) {
    switch (call.method) {
    case GraphicsCall::Method::Line: DrawLine(surface, call); break;
    case GraphicsCall::Method::Circle: DrawCircle(surface, call); break;
    case GraphicsCall::Method::PSet: SetPoint(surface, call); break;
    case GraphicsCall::Method::Scale: SetScaleOf(surface, call); break;
    }
}

int32_t PointOn(DrawingSurface& surface, double x, double y) {
    const ScalePlacement placement = surface.Placement();
    win16::HDC dc = surface.Begin();
    const win16::COLORREF colour =
        win16::GetPixel(dc, Coordinate(std::floor(placement.XPixels(x))), Coordinate(std::floor(placement.YPixels(y))));
    surface.End(dc);
    return colour == win16::kInvalidColour ? -1 : static_cast<int32_t>(colour);
}

double TextWidthOn(DrawingSurface& surface, std::string_view text) {
    win16::HDC dc = surface.Begin();
    int widest = 0;
    for (std::string_view line : Lines(text))
        widest = std::max<int>(widest, win16::LOWORD(win16::GetTextExtent(dc, line)));
    surface.End(dc);
    return surface.Placement().WidthInUnits(widest);
}

double TextHeightOn(DrawingSurface& surface, std::string_view text) {
    win16::HDC dc = surface.Begin();
    win16::TEXTMETRIC metrics;
    win16::GetTextMetrics(dc, metrics);
    surface.End(dc);
    const auto lines = static_cast<double>(Lines(text).size());
    return surface.Placement().HeightInUnits(lines * (metrics.tmHeight + metrics.tmExternalLeading));
}

}  // namespace vbhost
