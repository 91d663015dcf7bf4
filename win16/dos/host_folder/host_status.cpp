#include "win16/dos/host_folder/host_status.h"

#include "win16/dos/file_attributes.h"

namespace win16 {

namespace {

EntryKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::File;
    if (S_ISDIR(mode)) return EntryKind::Directory;
    return EntryKind::Other;
}

}  // namespace

EntryStatus StatusOf(const struct stat& status, BYTE attributes) {
    auto since = std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    EntryStatus entry;
    entry.kind = KindOf(status.st_mode);
    entry.identity = {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
    entry.size = static_cast<uint64_t>(status.st_size);
    entry.modified =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
    entry.attributes = attributes;
    return entry;
}

EntryStatus QuickStatusOf(const struct stat& status) {
    BYTE attributes = S_ISDIR(status.st_mode) ? DosAttribute::kDirectory : 0;
    if ((status.st_mode & S_IWUSR) == 0) attributes |= DosAttribute::kReadOnly;
    return StatusOf(status, attributes);
}

}  // namespace win16
