// Every window's place in the order windows are painted, as a number that grows along that order,
// so that any two windows compare at once however the tree has grown. A window goes in right after
// the one it follows; when no number is free between the two, the numbers of the smallest stretch
// around them that is sparse enough are spaced out again, which costs logarithmic time on average.
#pragma once
#include <cstdint>
#include <list>

namespace win16 {

class PaintOrder {
public:
    using Place = std::list<uint64_t>::iterator;

    Place InsertFirst() { return Insert(numbers_.begin()); }
    Place InsertAfter(Place previous) { return Insert(std::next(previous)); }
    void Erase(Place place) { numbers_.erase(place); }

    static bool Before(Place first, Place second) { return *first < *second; }

private:
    Place Insert(Place next);
    void Respace(Place crowded);

    std::list<uint64_t> numbers_;
};

}  // namespace win16
