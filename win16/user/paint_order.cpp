#include "win16/user/paint_order.h"

#include <algorithm>

namespace win16 {

namespace {

constexpr int kNumberBits = 62;
constexpr uint64_t kNumberLimit = uint64_t{1} << kNumberBits;
// Room left after a window placed last, so that windows added at the end, the usual case, seldom
// need respacing.
constexpr uint64_t kSpacing = uint64_t{1} << 32;

}  // namespace

PaintOrder::Place PaintOrder::Insert(Place next) {
    uint64_t low = next == numbers_.begin() ? 0 : *std::prev(next);
    uint64_t high = next == numbers_.end() ? kNumberLimit : *next;
    Place placed = numbers_.insert(next, low);
    if (high - low >= 2) *placed = low + std::min((high - low) / 2, kSpacing);
    else Respace(placed);
    return placed;
}

// Grows an aligned block of 2, 4, 8 ... numbers around the new entry (which still shares its
// predecessor's number) until it holds no more entries than the square root of its size, then
// spaces the block's entries evenly. The whole range holds any number of windows a machine can have.
void PaintOrder::Respace(Place crowded) {
    Place first = crowded;
    Place last = crowded;
    uint64_t count = 1;
    for (int bits = 1; bits <= kNumberBits; ++bits) {
        uint64_t size = uint64_t{1} << bits;
        uint64_t start = *crowded & ~(size - 1);
        while (first != numbers_.begin() && *std::prev(first) >= start) {
            --first;
            ++count;
        }
        while (std::next(last) != numbers_.end() && *std::next(last) - start < size) {
            ++last;
            ++count;
        }
        if (count * count > size) continue;
        uint64_t step = size / count;
        uint64_t number = start;
        for (Place each = first; each != std::next(last); ++each, number += step) *each = number;
        return;
    }
}

}  // namespace win16
