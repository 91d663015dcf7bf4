// The DOS names of a drive's folders, each listed once and kept while its folder stays as it was:
// a name that is no host name as it stands (another case, a short form, or one not taken yet) is
// looked up without reading the whole folder again for every file. Every change of a folder's
// entries on this host shows in the drive's mark of the folder, one made elsewhere (a network
// folder) in its modification time; either lists it again, but for names this machine added.
#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "win16/dos/drive.h"

namespace win16 {

class NameCache {
public:
    // The host name of the entry of `folder` that DOS calls `dosName` (canonical); with it, in
    // `seen`, the entry's quick status when that was seen on the way.
    std::optional<std::string> HostName(Drive& drive, const DrivePath& folder, const std::string& dosName,
                                        std::optional<EntryStatus>* seen = nullptr);
    // The same for the last name of a path: when the folder's names are kept, they answer after
    // one look at the folder (the name itself may be a new one, that a look at it would not find),
    // none when `folderStatus` is its quick status just taken.
    std::optional<std::string> EntryName(Drive& drive, const DrivePath& folder, const std::string& dosName,
                                         const std::optional<EntryStatus>& folderStatus);
    // After this machine made the entry `dosName` in `folder`, named so on the host too: the
    // names kept stay good (any other change lists the folder again).
    void Added(Drive& drive, const DrivePath& folder, const std::string& dosName);

private:
    struct Folder {
        uint64_t mark = 0;
        FileIdentity identity;
        std::chrono::system_clock::time_point modified;
        std::unordered_map<std::string, std::string> hostNames;  // by DOS name
        uint64_t listed = 0;                                     // the listing's number, for the oldest
    };

    // The names of `folder` as it is now: those kept while it is unchanged, else listed afresh.
    const Folder* Current(Drive& drive, const DrivePath& folder);
    // Whether `names` still holds for the folder, marked `mark`, whose status is `status`.
    static bool Holds(const Folder& names, uint64_t mark, const EntryStatus& status);
    void Keep(const DrivePath& folder, Folder names);

    static constexpr size_t kKept = 16;
    static constexpr int kLooksBeforeListing = 8;
    std::map<DrivePath, int> looks_;  // of names in folders not kept
    std::map<DrivePath, Folder> folders_;
    Folder unkept_;  // the last listing of a folder that the drive cannot mark
    uint64_t listings_ = 0;
};

}  // namespace win16
