#include "win16/dos/entry_lookups.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace win16 {

namespace {

// Fewer entries than this for each thread are not worth a thread's start.
constexpr size_t kLeastPerThread = 64;
constexpr size_t kMostThreads = 16;

void LookUpRun(DriveDirectory& folder, std::span<const HostEntry> entries, std::span<EntryLookup> lookups) {
    for (size_t i = 0; i < entries.size(); ++i)
        lookups[i].error = folder.Status(entries[i].hostName, lookups[i].status);
}

size_t ThreadsFor(size_t entries) {
    // Asked once: the host reads it from a file each time.
    static const size_t cores = std::max<size_t>(std::thread::hardware_concurrency(), 1);
    return std::clamp<size_t>(entries / kLeastPerThread, 1, std::min(cores, kMostThreads));
}

}  // namespace

void LookUp(DriveDirectory& folder, std::span<const HostEntry> entries, std::span<EntryLookup> lookups) {
    size_t threads = ThreadsFor(entries.size());
    size_t run = (entries.size() + threads - 1) / threads;
    auto runAt = [&](size_t first) {
        size_t count = std::min(run, entries.size() - first);
        return std::pair(entries.subspan(first, count), lookups.subspan(first, count));
    };
    {
        std::vector<std::jthread> helpers;
        for (size_t first = run; first < entries.size(); first += run) {
            auto [some, theirs] = runAt(first);
            try {
                helpers.emplace_back(LookUpRun, std::ref(folder), some, theirs);
            } catch (const std::system_error&) {  // the host has no thread to spare
                LookUpRun(folder, some, theirs);
            }
        }
        auto [some, theirs] = runAt(0);
        LookUpRun(folder, some, theirs);
    }  // every helper is done
}

}  // namespace win16
