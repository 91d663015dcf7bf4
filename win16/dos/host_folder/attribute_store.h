// The DOS attributes of host files: hidden, system and archive in the extended attribute
// user.DOSATTRIB as the text "0xNN", read-only in the write permission. Where the file system
// keeps no extended attributes, they live in memory for the drive's lifetime (said once on
// standard error). Entries are reached from an open descriptor, never by a name from the root.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <map>
#include <string>
#include <utility>

#include "win16/types.h"

namespace win16 {

// An entry whose attributes are kept: the name of an entry in an open folder (never followed,
// should it be a link), or with no name the open file or folder itself.
struct AttributePlace {
    int descriptor = -1;
    std::string name;
    bool open = false;  // the descriptor is the file itself open for reading or writing, not a path
};

class AttributeStore {
public:
    // The attributes of the file or folder whose host status is `status`.
    BYTE Get(const AttributePlace& place, const struct stat& status);
    // Sets read-only, hidden, system and archive; errno when the host refuses.
    int Set(const AttributePlace& place, const struct stat& status, BYTE attributes);

private:
    using FileKey = std::pair<dev_t, ino_t>;
    bool UseMemory(int error);
    ssize_t ReadText(const AttributePlace& place, char* text, size_t size);

    // Get may run on several threads at once; the memory is written only by Set.
    std::atomic<bool> inMemory_ = false;
    std::atomic<bool> withoutGetXattrAt_ = false;  // the kernel is older than getxattrat
    std::map<FileKey, BYTE> memory_;
};

}  // namespace win16
