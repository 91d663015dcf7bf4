#include "win16/dos/search_table.h"

#include <algorithm>

namespace win16 {

uint32_t SearchTable::Start(std::vector<FoundEntry> entries) {
    uint32_t number = next_++;
    if (next_ == 0) next_ = 1;
    snapshots_[number] = std::move(entries);
    order_.push_back(number);
    if (order_.size() > kKept) {
        snapshots_.erase(order_.front());
        order_.pop_front();
    }
    return number;
}

const FoundEntry* SearchTable::At(uint32_t number, uint32_t position) {
    auto found = snapshots_.find(number);
    if (found == snapshots_.end()) return nullptr;
    if (position >= found->second.size()) {
        // Over: its memory goes at once rather than when it ages out.
        snapshots_.erase(found);
        std::erase(order_, number);
        return nullptr;
    }
    return &found->second[position];
}

}  // namespace win16
