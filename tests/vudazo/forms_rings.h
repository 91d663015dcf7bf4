// The pixels a ring of a three-dimensional border must cover, for the border tests to compare
// the screen with.
#pragma once
#include <map>
#include <utility>

#include "win16/types.h"

namespace forms_test {

constexpr win16::COLORREF kWhite = win16::RGB(255, 255, 255);
constexpr win16::COLORREF kGrey = win16::RGB(128, 128, 128);

// Screen pixels and the colours they must have.
using Pixels = std::map<std::pair<int, int>, win16::COLORREF>;

struct Ring {
    int left, top, right, bottom;
};

// One ring as it must look: the row `top` from `left` to `right` - 1 and the column `left` from
// `top` to `bottom` - 1 in the first colour; the column `right` from `top` to `bottom` and the row
// `bottom` from `left` to `right` in the second. Positions are relative to `origin`, on the screen
// only inside `clip`.
inline void AddRing(Pixels& pixels, Ring ring, bool raised, win16::POINT origin, win16::RECT clip) {
    win16::COLORREF first = raised ? kWhite : kGrey;
    win16::COLORREF second = raised ? kGrey : kWhite;
    auto put = [&](int x, int y, win16::COLORREF colour) {
        int sx = x + origin.x;
        int sy = y + origin.y;
        if (sx >= clip.left && sx < clip.right && sy >= clip.top && sy < clip.bottom) pixels[{sx, sy}] = colour;
    };
    for (int x = ring.left; x < ring.right; ++x) put(x, ring.top, first);
    for (int y = ring.top; y < ring.bottom; ++y) put(ring.left, y, first);
    for (int y = ring.top; y <= ring.bottom; ++y) put(ring.right, y, second);
    for (int x = ring.left; x <= ring.right; ++x) put(x, ring.bottom, second);
}

}  // namespace forms_test
