// Changes of host folders' entries as the host reports them (inotify), so that what DOS knows of
// a folder can be kept until someone on this host adds, removes or renames one of its entries.
#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "win16/dos/unique_fd.h"

namespace win16 {

class FolderWatch {
public:
    FolderWatch();

    // Watches the folder open as `folder`: the watch, or nothing when the host cannot watch it.
    std::optional<int> Watch(int folder);
    // A mark of the watched folder that stays the same until one of its entries changes; nothing
    // once the watch has ended (the folder is gone, or watches were given back).
    std::optional<uint64_t> Mark(int watch);

private:
    // Takes in the changes the host has reported.
    void Drain();

    static constexpr size_t kMostWatches = 1024;
    UniqueFd notifications_;
    std::unordered_map<int, uint64_t> marks_;  // by watch
    uint64_t next_ = 0;
};

}  // namespace win16
