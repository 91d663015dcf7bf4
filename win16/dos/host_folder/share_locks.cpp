#include "win16/dos/host_folder/share_locks.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace win16 {

namespace {

// Above every 32-bit file position, so that no lock on a file's own bytes meets them.
constexpr off_t kFirstMark = INT64_MAX - 16;
// Below the marks, a byte for every program, which its compatibility opens hold: they admit each
// other and shut out every other program's, as MS-DOS with sharing loaded does, and every open
// in another mode.
constexpr off_t kPrograms = off_t{1} << 40;
constexpr off_t kFirstProgram = kFirstMark - kPrograms;

// In this order the marks that common opens hold lie side by side, to be locked at once.
enum Mark : off_t { kOtherModes, kReads, kDeniesRead, kDeniesWrite, kWrites, kMarks };

struct flock Range(short type, off_t start, off_t length) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return range;
}

off_t MarkByte(Mark mark) { return kFirstMark + mark; }

off_t ProgramByte(uint64_t program) {
    return kFirstProgram + static_cast<off_t>(program % static_cast<uint64_t>(kPrograms));
}

// The bytes an open holds, ascending.
std::vector<off_t> BytesHeld(const ShareClaim& claim) {
    if (claim.compatibility) return {ProgramByte(claim.program)};
    std::vector<off_t> bytes{MarkByte(kOtherModes)};
    if (claim.reads) bytes.push_back(MarkByte(kReads));
    if (claim.deniesRead) bytes.push_back(MarkByte(kDeniesRead));
    if (claim.deniesWrite) bytes.push_back(MarkByte(kDeniesWrite));
    if (claim.writes) bytes.push_back(MarkByte(kWrites));
    return bytes;
}

// The marks that another open holds when it conflicts with `claim`.
std::vector<Mark> MarksAgainst(const ShareClaim& claim) {
    if (claim.compatibility) return {kOtherModes};
    std::vector<Mark> marks;
    if (claim.reads) marks.push_back(kDeniesRead);
    if (claim.writes) marks.push_back(kDeniesWrite);
    if (claim.deniesRead) marks.push_back(kReads);
    if (claim.deniesWrite) marks.push_back(kWrites);
    return marks;
}

// Whether a lock of another open on [start, end) stands against the claim.
bool Counts(const ShareClaim& claim, off_t start, off_t end) {
    for (Mark mark : MarksAgainst(claim))
        if (MarkByte(mark) >= start && MarkByte(mark) < end) return true;
    // A program's byte: a compatibility open, which shuts out every other mode and program.
    if (std::max(start, kFirstProgram) >= std::min(end, kFirstMark)) return false;
    off_t own = ProgramByte(claim.program);
    return !claim.compatibility || !(start == own && end == own + 1);
}

// Whether another open holds a lock on [start, end) that counts against the claim. One look
// answers when nothing else is open; a lock that does not count is stepped round.
bool HeldAgainst(int descriptor, const ShareClaim& claim, off_t start, off_t end) {
    while (start < end) {
        struct flock probe = Range(F_WRLCK, start, end - start);
        if (fcntl(descriptor, F_OFD_GETLK, &probe) != 0) return false;  // what cannot be asked refuses nothing
        if (probe.l_type == F_UNLCK) return false;
        off_t lockStart = std::max(probe.l_start, start);
        off_t lockEnd = probe.l_len == 0 ? end : std::min(end, probe.l_start + probe.l_len);
        if (lockEnd <= lockStart) return false;  // an answer outside what was asked
        if (Counts(claim, lockStart, lockEnd)) return true;
        if (HeldAgainst(descriptor, claim, start, lockStart)) return true;
        start = lockEnd;
    }
    return false;
}

bool LocksUnsupported(int error) { return error == ENOLCK || error == EINVAL || error == EOPNOTSUPP; }

void Release(int descriptor) {
    struct flock all = Range(F_UNLCK, kFirstProgram, kPrograms + kMarks);
    fcntl(descriptor, F_OFD_SETLK, &all);  // should it fail, the locks still go with the descriptor
}

// Locks the bytes, neighbours in one call; the errno of the first that fails, or 0.
int Hold(int descriptor, const std::vector<off_t>& bytes) {
    for (size_t first = 0; first < bytes.size();) {
        size_t last = first;
        while (last + 1 < bytes.size() && bytes[last + 1] == bytes[last] + 1) ++last;
        struct flock held = Range(F_RDLCK, bytes[first], bytes[last] - bytes[first] + 1);
        if (fcntl(descriptor, F_OFD_SETLK, &held) != 0) return errno;
        first = last + 1;
    }
    return 0;
}

}  // namespace

bool HoldShareClaim(int descriptor, const ShareClaim& claim) {
    if (int error = Hold(descriptor, BytesHeld(claim))) {
        Release(descriptor);
        return LocksUnsupported(error);
    }
    if (HeldAgainst(descriptor, claim, kFirstProgram, kFirstMark + kMarks)) {
        Release(descriptor);
        return false;
    }
    return true;
}

}  // namespace win16
