#include "win16/gdi/pixel_mask.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "win16/gdi/objects.h"

namespace win16 {

PixelMask::PixelMask(const PixelRect& bounds)
    : bounds_(bounds.Empty() ? PixelRect{} : bounds),
      covered_(static_cast<size_t>(bounds_.right - bounds_.left) * static_cast<size_t>(bounds_.bottom - bounds_.top)) {}

size_t PixelMask::Offset(int x, int y) const {
    return static_cast<size_t>(y - bounds_.top) * static_cast<size_t>(bounds_.right - bounds_.left) +
           static_cast<size_t>(x - bounds_.left);
}

void PixelMask::Set(int x, int y) {
    if (bounds_.Contains(x, y)) covered_[Offset(x, y)] = 1;
}

void PixelMask::SetSpan(int y, int left, int right) {
    if (y < bounds_.top || y >= bounds_.bottom) return;
    left = std::max(left, bounds_.left);
    right = std::min(right, bounds_.right);
    if (left < right) std::fill_n(covered_.begin() + static_cast<std::ptrdiff_t>(Offset(left, y)), right - left, 1);
}

bool PixelMask::Covers(int x, int y) const { return bounds_.Contains(x, y) && covered_[Offset(x, y)] != 0; }

void PixelMask::Remove(const PixelMask& other) {
    const PixelRect both = bounds_.Intersect(other.bounds_);
    for (int y = both.top; y < both.bottom; ++y)
        for (int x = both.left; x < both.right; ++x)
            if (other.Covers(x, y)) covered_[Offset(x, y)] = 0;
}

std::span<const int> DashPattern(INT16 penStyle) {
    static constexpr int dash[] = {18, 6};
    static constexpr int dot[] = {3, 3};
    static constexpr int dashDot[] = {9, 6, 3, 6};
    static constexpr int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (penStyle) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashDot;
    case PS_DASHDOTDOT: return dashDotDot;
    default: return {};
    }
}

namespace {

// Whether the `step`th pixel of a line falls in a drawn run.
bool InDrawnRun(std::span<const int> pattern, int step) {
    int length = 0;
    for (int run : pattern) length += run;
    int at = step % length;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i]) return i % 2 == 0;
        at -= pattern[i];
    }
    return true;
}

void Stamp(PixelMask& mask, int x, int y, int width) {
    const int half = (width - 1) / 2;
    const int top = std::max(y - half, mask.bounds().top);
    const int bottom = std::min(y - half + width, mask.bounds().bottom);
    for (int row = top; row < bottom; ++row) mask.SetSpan(row, x - half, x - half + width);
}

// Lines far outside the mask cost nothing, however long.
bool Misses(const PixelMask& mask, POINT from, POINT to, int width) {
    const PixelRect reach{std::min(from.x, to.x) - width, std::min(from.y, to.y) - width,
                          std::max(from.x, to.x) + width + 1, std::max(from.y, to.y) + width + 1};
    return reach.Intersect(mask.bounds()).Empty();
}

}  // namespace

void AddLine(PixelMask& mask, POINT from, POINT to, int width, std::span<const int> pattern, PixelMask* gaps) {
    if (Misses(mask, from, to, width)) return;
    int x = from.x;
    int y = from.y;
    const int dx = std::abs(to.x - x);
    const int dy = -std::abs(to.y - y);
    const int stepX = x < to.x ? 1 : -1;
    const int stepY = y < to.y ? 1 : -1;
    int error = dx + dy;
    for (int step = 0; x != to.x || y != to.y; ++step) {
        if (pattern.empty() || InDrawnRun(pattern, step)) Stamp(mask, x, y, width);
        else if (gaps != nullptr) gaps->Set(x, y);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void AddPolyline(PixelMask& mask, std::span<const POINT> points, int width) {
    for (size_t i = 0; i < points.size(); ++i) {
        if (i + 1 < points.size()) AddLine(mask, points[i], points[i + 1], width);
        Stamp(mask, points[i].x, points[i].y, width);
    }
}

void AddPolygonInside(PixelMask& mask, std::span<const FloatPoint> vertices, bool winding) {
    if (vertices.size() < 3) return;
    const PixelRect& bounds = mask.bounds();
    std::vector<std::pair<double, int>> crossings;  // x, direction
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        const double centre = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < vertices.size(); ++i) {
            const FloatPoint& a = vertices[i];
            const FloatPoint& b = vertices[(i + 1) % vertices.size()];
            if ((a.y <= centre) == (b.y <= centre)) continue;
            const double x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
            crossings.emplace_back(x, b.y > a.y ? 1 : -1);
        }
        std::ranges::sort(crossings);
        int inside = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            inside = winding ? inside + crossings[i].second : inside ^ 1;
            if (inside == 0) continue;
            // Pixels whose centres x + 0.5 lie between the two crossings.
            const auto left = static_cast<int>(std::ceil(crossings[i].first - 0.5));
            const auto right = static_cast<int>(std::ceil(crossings[i + 1].first - 0.5));
            mask.SetSpan(y, left, right);
        }
    }
}

std::vector<FloatPoint> EllipsePoints(FloatPoint centre, double radiusX, double radiusY, double start, double sweep) {
    const double longest = std::max({radiusX, radiusY, 1.0});
    // Far beyond the screen the points may lie further apart: lines join them.
    constexpr double kMostSteps = 65536;
    const int steps = std::max(4, static_cast<int>(std::min(std::ceil(std::abs(sweep) * longest), kMostSteps)));
    std::vector<FloatPoint> points;
    points.reserve(static_cast<size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double angle = start + sweep * i / steps;
        points.push_back({centre.x + radiusX * std::cos(angle), centre.y - radiusY * std::sin(angle)});
    }
    return points;
}

std::vector<POINT> Rounded(std::span<const FloatPoint> points) {
    std::vector<POINT> rounded;
    for (const FloatPoint& point : points) {
        auto coordinate = [](double value) {
            return static_cast<INT16>(std::clamp(std::lround(value), -32768L, 32767L));
        };
        const POINT at{coordinate(point.x), coordinate(point.y)};
        if (rounded.empty() || rounded.back().x != at.x || rounded.back().y != at.y) rounded.push_back(at);
    }
    return rounded;
}

}  // namespace win16
