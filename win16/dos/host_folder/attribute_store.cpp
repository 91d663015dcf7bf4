#include "win16/dos/host_folder/attribute_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "win16/dos/file_attributes.h"

namespace win16 {

namespace {

constexpr const char* kAttributeName = "user.DOSATTRIB";

// getxattrat(2) of Linux 6.13 reads an attribute of a name in an open folder in one lookup,
// as fast as a read by path; older kernels answer through /proc/self/fd, at twice the cost.
constexpr long kGetXattrAt = 464;
struct XattrArguments {
    uint64_t value;
    uint32_t size;
    uint32_t flags;
};

bool IsUnsupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

// The place as a path through /proc/self/fd, which the host resolves from the descriptor alone.
std::string ProcPath(const AttributePlace& place) {
    std::string path = "/proc/self/fd/" + std::to_string(place.descriptor);
    return place.name.empty() ? path : path + "/" + place.name;
}

int WriteText(const AttributePlace& place, const char* text, size_t size) {
    if (place.open) return fsetxattr(place.descriptor, kAttributeName, text, size, 0);
    std::string path = ProcPath(place);
    // /proc/self/fd/N alone is followed to the descriptor's file; a name is not followed.
    return place.name.empty() ? setxattr(path.c_str(), kAttributeName, text, size, 0)
                              : lsetxattr(path.c_str(), kAttributeName, text, size, 0);
}

int ChangeMode(const AttributePlace& place, mode_t mode) {
    if (place.open) return fchmod(place.descriptor, mode & 07777);
    if (!place.name.empty()) return fchmodat(place.descriptor, place.name.c_str(), mode & 07777, AT_SYMLINK_NOFOLLOW);
    return fchmodat(AT_FDCWD, ProcPath(place).c_str(), mode & 07777, 0);
}

}  // namespace

ssize_t AttributeStore::ReadText(const AttributePlace& place, char* text, size_t size) {
    if (place.open) return fgetxattr(place.descriptor, kAttributeName, text, size);
    if (!place.name.empty() && !withoutGetXattrAt_) {
        XattrArguments arguments{reinterpret_cast<uintptr_t>(text), static_cast<uint32_t>(size), 0};
        auto length = static_cast<ssize_t>(syscall(kGetXattrAt, place.descriptor, place.name.c_str(),
                                                   AT_SYMLINK_NOFOLLOW, kAttributeName, &arguments, sizeof arguments));
        // A container's filter may refuse a call it does not know instead of the kernel.
        if (length >= 0 || (errno != ENOSYS && errno != EPERM)) return length;
        withoutGetXattrAt_ = true;
    }
    std::string path = ProcPath(place);
    return place.name.empty() ? getxattr(path.c_str(), kAttributeName, text, size)
                              : lgetxattr(path.c_str(), kAttributeName, text, size);
}

bool AttributeStore::UseMemory(int error) {
    if (!IsUnsupported(error)) return inMemory_;
    if (!inMemory_.exchange(true))
        std::cerr << "vudazo: the file system keeps no extended attributes; DOS file attributes "
                     "last only until the machine stops\n";
    return true;
}

BYTE AttributeStore::Get(const AttributePlace& place, const struct stat& status) {
    bool folder = S_ISDIR(status.st_mode);
    BYTE stored = folder ? 0 : DosAttribute::kArchive;
    char text[32];
    ssize_t length = inMemory_ ? -1 : ReadText(place, text, sizeof text - 1);
    if (length > 0) {
        text[length] = 0;
        stored = static_cast<BYTE>(std::strtoul(text, nullptr, 16));
    } else if (length < 0 && UseMemory(inMemory_ ? ENOTSUP : errno)) {
        auto found = memory_.find({status.st_dev, status.st_ino});
        if (found != memory_.end()) stored = found->second;
    }
    BYTE attributes =
        static_cast<BYTE>(stored & (DosAttribute::kHidden | DosAttribute::kSystem | DosAttribute::kArchive));
    if ((status.st_mode & S_IWUSR) == 0) attributes |= DosAttribute::kReadOnly;
    if (folder) attributes |= DosAttribute::kDirectory;
    return attributes;
}

int AttributeStore::Set(const AttributePlace& place, const struct stat& status, BYTE attributes) {
    BYTE kept = static_cast<BYTE>(attributes & DosAttribute::kChangeable);
    if (S_ISDIR(status.st_mode)) kept |= DosAttribute::kDirectory;
    bool readOnly = (kept & DosAttribute::kReadOnly) != 0;
    // Writable while the extended attribute changes: the host asks write permission for it.
    if (ChangeMode(place, status.st_mode | S_IWUSR) != 0) return errno;
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", kept);
    if (inMemory_ || WriteText(place, text, std::char_traits<char>::length(text)) != 0) {
        int error = inMemory_ ? ENOTSUP : errno;
        if (!UseMemory(error)) return error;
        memory_[{status.st_dev, status.st_ino}] = kept;
    }
    if (!readOnly) return 0;
    return ChangeMode(place, status.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? 0 : errno;
}

}  // namespace win16
