// A host entry's status as a drive reports it.
#pragma once
#include <sys/stat.h>

#include "win16/dos/drive.h"

namespace win16 {

EntryStatus StatusOf(const struct stat& status, BYTE attributes);
// With the attributes that the host's status alone tells: read-only and directory.
EntryStatus QuickStatusOf(const struct stat& status);

}  // namespace win16
