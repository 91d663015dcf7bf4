// The status of many entries of an open folder, looked up on several threads at once when they
// are many: a search of a large folder would otherwise wait on the host for each in turn.
#pragma once
#include <span>

#include "win16/dos/drive.h"
#include "win16/dos/short_names.h"

namespace win16 {

struct EntryLookup {
    int error = 0;  // or the drive's errno, and no status
    EntryStatus status;
};

// The status of every one of `entries` in `folder`, into the same place of `lookups`.
void LookUp(DriveDirectory& folder, std::span<const HostEntry> entries, std::span<EntryLookup> lookups);

}  // namespace win16
