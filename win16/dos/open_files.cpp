#include "win16/dos/open_files.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace win16 {

std::shared_ptr<OpenFileEntry> DeviceEntry(HandleKind kind, int descriptor, BYTE access) {
    auto entry = std::make_shared<OpenFileEntry>();
    entry->kind = kind;
    entry->descriptor = descriptor;
    entry->access = access;
    entry->sharing = OpenMode::kDenyNone;
    return entry;
}

namespace {

UniqueFd OpenStandardInput(const DosConfiguration& configuration) {
    if (configuration.standardInput != StandardInput::File) return {};
    UniqueFd file(open(configuration.standardInputFile.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file)
        throw std::runtime_error("cannot read " + configuration.standardInputFile.string() + ": " +
                                 std::strerror(errno));
    return file;
}

std::shared_ptr<OpenFileEntry> StandardInputDevice(const DosConfiguration& configuration, const UniqueFd& file) {
    switch (configuration.standardInput) {
    case StandardInput::Nothing: return DeviceEntry(HandleKind::Discard, -1, OpenMode::kRead);
    case StandardInput::File: return DeviceEntry(HandleKind::StandardInput, file.get(), OpenMode::kRead);
    default: return DeviceEntry(HandleKind::StandardInput, 0, OpenMode::kRead);
    }
}

bool IsOpenOf(const OpenFileEntry* entry, const FileIdentity& file) {
    return entry && entry->kind == HandleKind::File && entry->identity == file;
}

// Calls `visit` once for every open file that holds bytes back, however many handles share it.
template <typename Handles, typename Visit>
void ForEachHoldingBack(const Handles& handles, Visit visit) {
    for (auto entry = handles.begin(); entry != handles.end(); ++entry) {
        if (!*entry || (*entry)->kind != HandleKind::File || (*entry)->writeBehind.empty()) continue;
        if (std::find(handles.begin(), entry, *entry) == entry) visit(**entry);
    }
}

// Writes out the opens that `chosen` picks; the first failure's errno.
template <typename Handles, typename Chosen>
int WriteOutChosen(const Handles& handles, Chosen chosen) {
    int first = 0;
    ForEachHoldingBack(handles, [&](OpenFileEntry& entry) {
        if (!chosen(entry)) return;
        int error = entry.writeBehind.WriteOut(*entry.file);
        if (first == 0) first = error;
    });
    return first;
}

}  // namespace

ShareClaim ClaimOf(BYTE access, BYTE sharing) {
    BYTE mode = static_cast<BYTE>(sharing & 0x70);
    ShareClaim claim;
    claim.reads = (access & 7) != OpenMode::kWrite;
    claim.writes = (access & 7) != OpenMode::kRead;
    claim.deniesRead = mode == OpenMode::kDenyAll || mode == OpenMode::kDenyRead;
    claim.deniesWrite = mode == OpenMode::kDenyAll || mode == OpenMode::kDenyWrite;
    claim.compatibility = mode == OpenMode::kCompatibility;
    return claim;
}

bool Conflict(const ShareClaim& held, const ShareClaim& wanted) {
    if (held.compatibility || wanted.compatibility) return held.compatibility != wanted.compatibility;
    return (held.deniesRead && wanted.reads) || (held.deniesWrite && wanted.writes) ||
           (wanted.deniesRead && held.reads) || (wanted.deniesWrite && held.writes);
}

FileTable::FileTable(const DosConfiguration& configuration)
    : standardInputFile_(OpenStandardInput(configuration)), limit_(std::min<WORD>(configuration.files, kHandles)) {
    handles_[0] = StandardInputDevice(configuration, standardInputFile_);
    consoleInput_ = handles_[0]->descriptor;
    handles_[1] = DeviceEntry(HandleKind::StandardOutput, 1, OpenMode::kWrite);
    handles_[2] = DeviceEntry(HandleKind::StandardError, 2, OpenMode::kWrite);
    handles_[3] = DeviceEntry(HandleKind::Discard, -1, OpenMode::kReadWrite);
    handles_[4] = DeviceEntry(HandleKind::Discard, -1, OpenMode::kWrite);
}

std::shared_ptr<OpenFileEntry> FileTable::Console(BYTE access) const {
    return DeviceEntry(HandleKind::StandardInput, consoleInput_, access);
}

FileTable::~FileTable() {
    ForEachHoldingBack(handles_, [](OpenFileEntry& entry) {
        if (int error = entry.writeBehind.WriteOut(*entry.file))
            std::cerr << "vudazo: " << entry.name
                      << ": bytes written could not reach the drive: " << std::strerror(error) << "\n";
    });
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

bool FileTable::Conflicts(const FileIdentity& file, const ShareClaim& wanted) const {
    for (const auto& entry : handles_)
        if (IsOpenOf(entry.get(), file) && Conflict(ClaimOf(entry->access, entry->sharing), wanted)) return true;
    return false;
}

bool FileTable::IsOpen(const FileIdentity& file) const {
    for (const auto& entry : handles_)
        if (IsOpenOf(entry.get(), file)) return true;
    return false;
}

void FileTable::ForgetAttributes(const FileIdentity& file) {
    for (const auto& entry : handles_)
        if (IsOpenOf(entry.get(), file)) entry->archived = false;
}

void FileTable::ForgetReadAhead(const FileIdentity& file) {
    for (const auto& entry : handles_)
        if (IsOpenOf(entry.get(), file)) entry->readAhead.Forget();
}

int FileTable::WriteOut(const FileIdentity& file, const OpenFileEntry* keeping) {
    return WriteOutChosen(handles_,
                          [&](const OpenFileEntry& entry) { return &entry != keeping && entry.identity == file; });
}

int FileTable::WriteOutAll() {
    return WriteOutChosen(handles_, [](const OpenFileEntry&) { return true; });
}

uint64_t FileTable::RoomHeldBack(const Drive& drive) const {
    uint64_t room = 0;
    ForEachHoldingBack(handles_, [&](const OpenFileEntry& entry) {
        if (entry.drive.get() == &drive) room += entry.writeBehind.growth();
    });
    return room;
}

}  // namespace win16
