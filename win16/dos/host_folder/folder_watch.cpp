#include "win16/dos/host_folder/folder_watch.h"

#include <limits.h>
#include <sys/inotify.h>

#include <string>

namespace win16 {

namespace {

constexpr uint32_t kEntryChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

}  // namespace

FolderWatch::FolderWatch() : notifications_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

std::optional<int> FolderWatch::Watch(int folder) {
    if (!notifications_) return std::nullopt;
    if (marks_.size() >= kMostWatches) {
        for (const auto& [watch, mark] : marks_) inotify_rm_watch(notifications_.get(), watch);
        marks_.clear();
    }
    // The descriptor's own folder, whatever names lead to it now.
    std::string path = "/proc/self/fd/" + std::to_string(folder);
    int watch = inotify_add_watch(notifications_.get(), path.c_str(), kEntryChanges);
    if (watch < 0) return std::nullopt;
    Drain();
    auto [found, added] = marks_.try_emplace(watch, 0);
    if (added) found->second = ++next_;
    return watch;
}

std::optional<uint64_t> FolderWatch::Mark(int watch) {
    Drain();
    auto found = marks_.find(watch);
    if (found == marks_.end()) return std::nullopt;
    return found->second;
}

void FolderWatch::Drain() {
    alignas(inotify_event) char events[4096];
    for (;;) {
        ssize_t got = read(notifications_.get(), events, sizeof events);
        if (got <= 0) return;
        const bool more = static_cast<size_t>(got) > sizeof events - sizeof(inotify_event) - NAME_MAX - 1;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->mask & IN_Q_OVERFLOW) marks_.clear();  // every folder may have changed
            if (event->mask & IN_IGNORED) marks_.erase(event->wd);
            auto found = marks_.find(event->wd);
            if (found != marks_.end()) found->second = ++next_;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        if (!more) return;  // what a later change brings, the next look takes
    }
}

}  // namespace win16
