// The places of a chart's points, as its drawers record them, and which lies under a click.
#include <cmath>
#include <numbers>

#include "vbx/graph/chart.h"

namespace vbx::graph {

namespace {

// How far from a mark a click still hits it.
constexpr int kMarkReach = 3;

bool Inside(const RECT& box, win16::POINT where) {
    return where.x >= box.left && where.x < box.right && where.y >= box.top && where.y < box.bottom;
}

}  // namespace

void HotSpots::Box(int set, int point, const RECT& box) {
    spots_.push_back({set, point, false, box, 0, 0, 0, 0, 0, 0});
}

void HotSpots::Slice(int set, int point, double x, double y, double across, double down, double from, double to) {
    spots_.push_back({set, point, true, {}, x, y, across, down, from, to});
}

void HotSpots::Mark(int set, int point, win16::POINT at) {
    Box(set, point,
        {static_cast<INT16>(at.x - kMarkReach), static_cast<INT16>(at.y - kMarkReach),
         static_cast<INT16>(at.x + kMarkReach + 1), static_cast<INT16>(at.y + kMarkReach + 1)});
}

std::optional<HotSpots::Hit> HotSpots::At(win16::POINT where) const {
    for (auto spot = spots_.rbegin(); spot != spots_.rend(); ++spot) {
        bool hit = false;
        if (!spot->slice) {
            hit = Inside(spot->box, where);
        } else if (spot->across > 0 && spot->down > 0) {
            // Upward positive, as the slices turn against the clock from three o'clock.
            const double dx = (where.x - spot->x) / spot->across, dy = (spot->y - where.y) / spot->down;
            double angle = std::atan2(dy, dx);
            if (angle < 0) angle += 2 * std::numbers::pi;
            hit = dx * dx + dy * dy <= 1 && angle >= spot->from && angle < spot->to;
        }
        if (hit) return Hit{static_cast<INT16>(spot->set + 1), static_cast<INT16>(spot->point + 1)};
    }
    return std::nullopt;
}

}  // namespace vbx::graph
