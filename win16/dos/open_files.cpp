#include "win16/dos/open_files.h"

#include <unistd.h>

namespace win16 {

namespace {

std::shared_ptr<OpenFileEntry> Device(DeviceKind kind, int descriptor, BYTE access) {
    auto entry = std::make_shared<OpenFileEntry>();
    entry->kind = kind;
    entry->descriptor = descriptor;
    entry->access = access;
    entry->sharing = OpenMode::kDenyNone;
    return entry;
}

bool Reads(BYTE access) { return (access & 7) != OpenMode::kWrite; }
bool Writes(BYTE access) { return (access & 7) != OpenMode::kRead; }

// Whether a holder with `sharing` lets another open with `access` in.
bool Admits(BYTE sharing, BYTE access) {
    switch (sharing & 0x70) {
    case OpenMode::kDenyNone: return true;
    case OpenMode::kDenyRead: return !Reads(access);
    case OpenMode::kDenyWrite: return !Writes(access);
    default: return false;  // deny all, and compatibility mode against the other modes
    }
}

bool IsOpenOf(const OpenFileEntry* entry, dev_t device, ino_t inode) {
    return entry && entry->kind == DeviceKind::File && entry->device == device && entry->inode == inode;
}

}  // namespace

OpenFileEntry::~OpenFileEntry() {
    if (kind == DeviceKind::File && descriptor >= 0) close(descriptor);
}

FileTable::FileTable() {
    handles_[0] = Device(DeviceKind::StandardInput, 0, OpenMode::kRead);
    handles_[1] = Device(DeviceKind::StandardOutput, 1, OpenMode::kWrite);
    handles_[2] = Device(DeviceKind::StandardError, 2, OpenMode::kWrite);
    handles_[3] = Device(DeviceKind::Discard, -1, OpenMode::kReadWrite);
    handles_[4] = Device(DeviceKind::Discard, -1, OpenMode::kWrite);
}

std::shared_ptr<OpenFileEntry> FileTable::Find(WORD handle) const {
    return handle < kHandles ? handles_[handle] : nullptr;
}

std::optional<WORD> FileTable::Bind(std::shared_ptr<OpenFileEntry> entry) {
    for (WORD handle = 0; handle < limit_; ++handle) {
        if (!handles_[handle]) {
            handles_[handle] = std::move(entry);
            return handle;
        }
    }
    return std::nullopt;
}

bool FileTable::HasFreeHandle() const {
    for (WORD handle = 0; handle < limit_; ++handle)
        if (!handles_[handle]) return true;
    return false;
}

std::shared_ptr<OpenFileEntry> FileTable::Release(WORD handle) {
    std::shared_ptr<OpenFileEntry> entry = std::move(handles_[handle]);
    for (const auto& other : handles_)
        if (other == entry) return nullptr;
    return entry;
}

bool FileTable::Conflicts(dev_t device, ino_t inode, BYTE access, BYTE sharing) const {
    for (const auto& entry : handles_) {
        if (!IsOpenOf(entry.get(), device, inode)) continue;
        bool bothCompatible = (entry->sharing & 0x70) == 0 && (sharing & 0x70) == 0;
        if (bothCompatible) continue;
        if (!Admits(entry->sharing, access) || !Admits(sharing, entry->access)) return true;
    }
    return false;
}

bool FileTable::IsOpen(dev_t device, ino_t inode) const {
    for (const auto& entry : handles_)
        if (IsOpenOf(entry.get(), device, inode)) return true;
    return false;
}

void FileTable::ForgetReadAhead(dev_t device, ino_t inode) {
    for (const auto& entry : handles_)
        if (IsOpenOf(entry.get(), device, inode)) entry->readAhead.Forget();
}

}  // namespace win16
