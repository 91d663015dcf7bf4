#include "win16/dos/drive_space.h"

#include <sys/statvfs.h>

#include <algorithm>

namespace win16 {

namespace {

uint64_t BytesHeld(const std::filesystem::path& folder) {
    uint64_t total = 0;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::error_code sizeError;
        if (it->is_regular_file(sizeError)) total += it->file_size(sizeError);
    }
    return total;
}

}  // namespace

DriveSpace SpaceOf(DosState& state, int drive) {
    HostDrive* host = state.drives.Find(drive);
    DriveSpace space;
    if (host->mapping.capacity) {
        space.total = *host->mapping.capacity;
        uint64_t held = BytesHeld(host->root);
        space.free = held < space.total ? space.total - held : 0;
    } else {
        struct statvfs host_space;
        if (statvfs(host->root.c_str(), &host_space) == 0) {
            space.total = static_cast<uint64_t>(host_space.f_blocks) * host_space.f_frsize;
            space.free = static_cast<uint64_t>(host_space.f_bavail) * host_space.f_frsize;
        }
    }
    auto left = state.faults.driveRoomLeft.find(drive);
    if (left != state.faults.driveRoomLeft.end()) space.free = std::min(space.free, left->second);
    return space;
}

bool IsLimited(const DosState& state, int drive) {
    const HostDrive* host = state.drives.Find(drive);
    return (host != nullptr && host->mapping.capacity) || state.faults.driveRoomLeft.contains(drive);
}

void TakeRoom(DosState& state, int drive, uint64_t bytes) {
    auto left = state.faults.driveRoomLeft.find(drive);
    if (left != state.faults.driveRoomLeft.end()) left->second -= std::min(left->second, bytes);
}

}  // namespace win16
