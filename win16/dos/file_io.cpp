#include "win16/dos/file_io.h"

#include <algorithm>
#include <cerrno>

#include "win16/dos/dos_errors.h"

namespace win16 {

namespace {

// MS-DOS counts a file's length in a signed 32-bit number, and a FAT disk of its time held no
// file longer: bytes beyond it find the disk full.
constexpr uint64_t kLongestFile = 0x7FFFFFFF;

// How many of `count` bytes at the file pointer the drive has room for once it holds all that is
// held back, and in `growth` the room they take: what a write of them would have found.
size_t Fitting(DosState& state, const OpenFileEntry& file, size_t count, uint64_t& growth) {
    growth = 0;
    if (!file.drive->LimitsRoom()) return count;
    EntryStatus status;
    if (file.file->QuickStatus(status) != 0) return count;  // writing it out will tell
    uint64_t length = file.writeBehind.empty() ? status.size : std::max(status.size, file.writeBehind.end());
    uint64_t end = uint64_t{file.position} + count;
    if (end <= length) return count;
    uint64_t free = file.drive->Space().free;
    uint64_t held = state.files.RoomHeldBack(*file.drive);
    uint64_t room = free > held ? free - held : 0;
    uint64_t wanted = end - length;
    if (wanted <= room) {
        growth = wanted;
        return count;
    }
    size_t fitting = count - static_cast<size_t>(std::min<uint64_t>(wanted - room, count));
    if (fitting > 0) growth = room;
    return fitting;
}

WORD EndFile(DosState& state, OpenFileEntry& file, WORD& written) {
    if (file.position > kLongestFile) return DosError::kDiskFull;
    if (WORD error = WriteOut(state, file.identity)) return error;
    if (file.file->Resize(file.position) != 0) return DosError::kAccessDenied;
    file.written = true;
    written = 0;
    return DosError::kNone;
}

}  // namespace

WORD WriteOutError(int error) {
    if (error == 0) return DosError::kNone;
    return error == ENOSPC || error == EDQUOT ? DosError::kDiskFull : DosError::kWriteFault;
}

WORD WriteOut(DosState& state, const FileIdentity& file) { return WriteOutError(state.files.WriteOut(file)); }

WORD ReadFile(DosState& state, OpenFileEntry& file, std::span<BYTE> buffer, WORD& read) {
    if (WORD error = WriteOut(state, file.identity)) return error;
    // Compatibility opens shut out every other program, and so do those that deny writing.
    const BYTE sharing = static_cast<BYTE>(file.sharing & 0x70);
    const bool othersWrite = sharing == OpenMode::kDenyRead || sharing == OpenMode::kDenyNone;
    int64_t got = file.readAhead.Read(*file.file, buffer, file.position, othersWrite);
    if (got < 0) return DosError::kReadFault;
    file.position += static_cast<uint32_t>(got);
    read = static_cast<WORD>(got);
    return DosError::kNone;
}

WORD WriteFile(DosState& state, OpenFileEntry& file, std::span<const BYTE> buffer, WORD& written) {
    // One open of a file holds bytes back at a time, so that they reach the drive in their order.
    if (WORD error = WriteOutError(state.files.WriteOut(file.identity, &file))) return error;
    state.files.ForgetReadAhead(file.identity);
    if (buffer.empty()) return EndFile(state, file, written);
    buffer = buffer.first(static_cast<size_t>(
        std::min<uint64_t>(buffer.size(), file.position >= kLongestFile ? 0 : kLongestFile - file.position)));
    if (!file.writeBehind.Continues(file.position, buffer.size()))
        if (WORD error = WriteOutError(file.writeBehind.WriteOut(*file.file))) return error;
    uint64_t growth = 0;
    size_t fitting = Fitting(state, file, buffer.size(), growth);
    if (fitting > 0) file.writeBehind.Take(buffer.first(fitting), file.position, growth);
    file.position += static_cast<uint32_t>(fitting);
    file.written = true;
    written = static_cast<WORD>(fitting);
    return DosError::kNone;
}

}  // namespace win16
