// The room on a drive: a configured capacity less what its folder holds, or the host's free
// space; a drive made to fill up (fault injection) has no more than it was left.
#pragma once
#include <cstdint>

#include "win16/dos/dos_state.h"

namespace win16 {

struct DriveSpace {
    uint64_t total = 0;
    uint64_t free = 0;
};

DriveSpace SpaceOf(DosState& state, int drive);
// Whether writes on `drive` must be held to its room (else the host's own limits apply).
bool IsLimited(const DosState& state, int drive);
// Counts `bytes` of new data against a drive made to fill up.
void TakeRoom(DosState& state, int drive, uint64_t bytes);

}  // namespace win16
