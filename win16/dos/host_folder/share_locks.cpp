#include "win16/dos/host_folder/share_locks.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace win16 {

namespace {

// Above every 32-bit file position, so that no lock on a file's own bytes meets them.
constexpr off_t kFirstByte = INT64_MAX - 16;
// Below the marks, a byte for every program: the compatibility opens of one program admit each
// other and shut out every other program's, as MS-DOS with sharing loaded does.
constexpr off_t kPrograms = off_t{1} << 40;
constexpr off_t kProgramBytes = kFirstByte - kPrograms - 1;

enum Mark : off_t { kReads, kWrites, kDeniesRead, kDeniesWrite, kCompatibility, kOtherModes, kMarks };

struct flock Range(short type, off_t start, off_t length) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = kFirstByte + start;
    range.l_len = length;
    return range;
}

std::vector<Mark> MarksHeld(const ShareClaim& claim) {
    if (claim.compatibility) return {kCompatibility};
    std::vector<Mark> marks{kOtherModes};
    if (claim.reads) marks.push_back(kReads);
    if (claim.writes) marks.push_back(kWrites);
    if (claim.deniesRead) marks.push_back(kDeniesRead);
    if (claim.deniesWrite) marks.push_back(kDeniesWrite);
    return marks;
}

// The marks that another open holds when it conflicts with `claim`.
std::vector<Mark> MarksAgainst(const ShareClaim& claim) {
    if (claim.compatibility) return {kOtherModes};
    std::vector<Mark> marks{kCompatibility};
    if (claim.reads) marks.push_back(kDeniesRead);
    if (claim.writes) marks.push_back(kDeniesWrite);
    if (claim.deniesRead) marks.push_back(kReads);
    if (claim.deniesWrite) marks.push_back(kWrites);
    return marks;
}

bool LocksUnsupported(int error) { return error == ENOLCK || error == EINVAL || error == EOPNOTSUPP; }

void Release(int descriptor) {
    struct flock all = Range(F_UNLCK, kProgramBytes - kFirstByte, kPrograms + 1 + kMarks);
    fcntl(descriptor, F_OFD_SETLK, &all);  // should it fail, the locks still go with the descriptor
}

struct flock ProgramRange(short type, off_t start, off_t length) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return range;
}

// Whether another open holds a lock in the range.
bool Held(int descriptor, struct flock probe) {
    if (probe.l_len <= 0) return false;
    if (fcntl(descriptor, F_OFD_GETLK, &probe) != 0) return false;  // what cannot be asked refuses nothing
    return probe.l_type != F_UNLCK;
}

// A compatibility open is refused when another program holds the file so: a lock on any program's
// byte but this one's.
bool HoldCompatibility(int descriptor, uint64_t program) {
    const off_t own = kProgramBytes + static_cast<off_t>(program % static_cast<uint64_t>(kPrograms));
    struct flock mine = ProgramRange(F_RDLCK, own, 1);
    if (fcntl(descriptor, F_OFD_SETLK, &mine) != 0) return LocksUnsupported(errno);
    bool below = Held(descriptor, ProgramRange(F_WRLCK, kProgramBytes, own - kProgramBytes));
    bool above = Held(descriptor, ProgramRange(F_WRLCK, own + 1, kProgramBytes + kPrograms - own));
    return !below && !above;
}

}  // namespace

bool HoldShareClaim(int descriptor, const ShareClaim& claim) {
    for (Mark mark : MarksHeld(claim)) {
        struct flock held = Range(F_RDLCK, mark, 1);
        if (fcntl(descriptor, F_OFD_SETLK, &held) == 0) continue;
        bool unsupported = LocksUnsupported(errno);
        Release(descriptor);
        return unsupported;
    }
    for (Mark mark : MarksAgainst(claim)) {
        if (Held(descriptor, Range(F_WRLCK, mark, 1))) {
            Release(descriptor);
            return false;
        }
    }
    if (claim.compatibility && !HoldCompatibility(descriptor, claim.program)) {
        Release(descriptor);
        return false;
    }
    return true;
}

}  // namespace win16
