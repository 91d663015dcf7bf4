#include "win16/dos/host_folder/host_folder_drive.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "win16/dos/host_folder/host_directory.h"
#include "win16/dos/host_folder/host_file.h"
#include "win16/dos/host_folder/host_status.h"

namespace win16 {

namespace {

using Directory = HostDirectory::Listing;

// The entry at `at` itself, a link not followed.
int StatusAt(const Location& at, struct stat& status) {
    int flags = AT_SYMLINK_NOFOLLOW | (at.name.empty() ? AT_EMPTY_PATH : 0);
    return fstatat(at.folder, at.name.c_str(), &status, flags) == 0 ? 0 : errno;
}

const char* NameOrSelf(const Location& at) { return at.name.empty() ? "." : at.name.c_str(); }

// The folder `name` in `folder`, open for reading its entries.
int OpenListing(int folder, const char* name, Directory& directory) {
    UniqueFd listing(openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!listing) return errno;
    directory.reset(fdopendir(listing.get()));
    if (!directory) return errno;
    listing.release();  // the listing owns it now
    return 0;
}

// The bytes that the regular files below `folder` hold; links are not followed.
uint64_t BytesHeld(int folder, const char* name) {
    Directory directory(nullptr, closedir);
    if (OpenListing(folder, name, directory) != 0) return 0;
    uint64_t total = 0;
    while (dirent* entry = readdir(directory.get())) {
        std::string_view entryName = entry->d_name;
        if (entryName == "." || entryName == "..") continue;
        struct stat status;
        if (fstatat(dirfd(directory.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(status.st_mode)) total += static_cast<uint64_t>(status.st_size);
        if (S_ISDIR(status.st_mode)) total += BytesHeld(dirfd(directory.get()), entry->d_name);
    }
    return total;
}

int OpenFlags(FileAccess access) {
    // A writer reads too, so that it can hold the shared locks of its sharing mode.
    int flags = access == FileAccess::Read ? O_RDONLY : O_RDWR;
    // Not blocking: a FIFO is refused once it is open, and its open must not wait for a writer.
    return flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
}

}  // namespace

HostFolderDrive::HostFolderDrive(const DriveMapping& mapping) : mapping_(mapping), root_(mapping.folder) {}

DriveSpace HostFolderDrive::Space() {
    DriveSpace space;
    if (mapping_.capacity) {
        space.total = *mapping_.capacity;
        uint64_t held = BytesHeld(root_.descriptor(), ".");
        space.free = held < space.total ? space.total - held : 0;
        return space;
    }
    struct statvfs host;
    if (fstatvfs(root_.descriptor(), &host) == 0) {
        space.total = static_cast<uint64_t>(host.f_blocks) * host.f_frsize;
        space.free = static_cast<uint64_t>(host.f_bavail) * host.f_frsize;
    }
    return space;
}

int HostFolderDrive::OpenDirectory(const DrivePath& path, std::unique_ptr<DriveDirectory>& directory) {
    Location at;
    if (int error = root_.Walk(path, true, at)) return error;
    Directory listing(nullptr, closedir);
    if (int error = OpenListing(at.folder, NameOrSelf(at), listing)) return error;
    directory = std::make_unique<HostDirectory>(std::move(listing), *this, path);
    return 0;
}

std::optional<uint64_t> HostFolderDrive::EntriesMark(const DrivePath& path, const FileIdentity& identity) {
    auto kept = watched_.find(path);
    if (kept != watched_.end() && kept->second.identity == identity) return watch_.Mark(kept->second.watch);
    return std::nullopt;  // not watched yet: MarkedStatus starts the watch
}

// A folder's watch is kept by its path for as long as the path leads to that same folder.
int HostFolderDrive::MarkedStatus(const DrivePath& path, EntryStatus& status, std::optional<uint64_t>& mark) {
    mark.reset();
    Location at;
    struct stat host;
    if (int error = StatusFollowed(path, at, host)) return error;
    status = QuickStatusOf(host);
    if (!S_ISDIR(host.st_mode)) return 0;
    auto kept = watched_.find(path);
    if (kept != watched_.end() && kept->second.identity == status.identity) {
        mark = watch_.Mark(kept->second.watch);
        if (mark) return 0;
    }
    UniqueFd folder(openat(at.folder, NameOrSelf(at), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder) return 0;
    auto watch = watch_.Watch(folder.get());
    if (!watch) return 0;
    if (watched_.size() >= kMostWatchedPaths) watched_.clear();
    watched_[path] = {*watch, status.identity};
    mark = watch_.Mark(*watch);
    return 0;
}

// The last name is looked at as it stands first: only a link there needs a walk that reads it.
int HostFolderDrive::StatusFollowed(const DrivePath& path, Location& at, struct stat& host) const {
    if (int error = root_.Walk(path, false, at)) return error;
    if (int error = StatusAt(at, host)) return error;
    if (!S_ISLNK(host.st_mode)) return 0;
    if (int error = root_.Walk(path, true, at)) return error;
    return StatusAt(at, host);
}

int HostFolderDrive::Status(const DrivePath& path, EntryStatus& status) {
    Location at;
    struct stat host;
    if (int error = StatusFollowed(path, at, host)) return error;
    bool isFile = S_ISREG(host.st_mode) || S_ISDIR(host.st_mode);
    status = StatusOf(host, isFile ? attributes_.Get(AttributePlace{at.folder, at.name}, host) : 0);
    return 0;
}

int HostFolderDrive::QuickStatus(const DrivePath& path, EntryStatus& status) {
    Location at;
    struct stat host;
    if (int error = StatusFollowed(path, at, host)) return error;
    status = QuickStatusOf(host);
    return 0;
}

int HostFolderDrive::Open(const DrivePath& path, FileAccess access, std::unique_ptr<DriveFile>& file) {
    UniqueFd descriptor;
    int opened = root_.OpenBeneath(path, OpenFlags(access) & ~O_NOFOLLOW, 0, descriptor);
    if (opened == RootedFolder::kWalkInstead) {
        Location at;
        if (int error = root_.Walk(path, true, at)) return error;
        descriptor = UniqueFd(openat(at.folder, NameOrSelf(at), OpenFlags(access)));
        opened = descriptor ? 0 : errno;
    }
    if (opened != 0) return opened;
    struct stat host;
    if (fstat(descriptor.get(), &host) != 0) return errno;
    if (!S_ISREG(host.st_mode)) return EACCES;
    file = std::make_unique<HostFile>(std::move(descriptor), *this, host);
    return 0;
}

int HostFolderDrive::Create(const DrivePath& path, std::unique_ptr<DriveFile>& file) {
    constexpr int kFlags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    UniqueFd descriptor;
    int made = root_.OpenBeneath(path, kFlags, 0666, descriptor);
    if (made == RootedFolder::kWalkInstead) {
        Location at;
        if (int error = root_.Walk(path, false, at)) return error;
        descriptor = UniqueFd(openat(at.folder, at.name.c_str(), kFlags, 0666));
        made = descriptor ? 0 : errno;
    }
    if (made != 0) return made;
    file = std::make_unique<HostFile>(std::move(descriptor), *this);
    return 0;
}

int HostFolderDrive::Remove(const DrivePath& path) {
    Location at;
    if (int error = root_.Walk(path, false, at)) return error;
    return unlinkat(at.folder, at.name.c_str(), 0) == 0 ? 0 : errno;
}

int HostFolderDrive::Rename(const DrivePath& from, const DrivePath& to) {
    Location source;
    if (int error = root_.Walk(from, false, source)) return error;
    Location target;
    if (int error = root_.Walk(to, false, target)) return error;
    return renameat(source.folder, source.name.c_str(), target.folder, target.name.c_str()) == 0 ? 0 : errno;
}

int HostFolderDrive::MakeDirectory(const DrivePath& path) {
    Location at;
    if (int error = root_.Walk(path, false, at)) return error;
    return mkdirat(at.folder, at.name.c_str(), 0777) == 0 ? 0 : errno;
}

int HostFolderDrive::RemoveDirectory(const DrivePath& path) {
    Location at;
    if (int error = root_.Walk(path, false, at)) return error;
    return unlinkat(at.folder, at.name.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

int HostFolderDrive::SetAttributes(const DrivePath& path, BYTE attributes) {
    Location at;
    struct stat host;
    if (int error = StatusFollowed(path, at, host)) return error;
    if (!S_ISREG(host.st_mode) && !S_ISDIR(host.st_mode)) return EACCES;
    return attributes_.Set(AttributePlace{at.folder, at.name}, host, attributes);
}

}  // namespace win16
