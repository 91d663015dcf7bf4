// A host folder as the root of a drive. Every path below it is walked from the folder's own
// descriptor one entry at a time, the host never following a link on the way; this walk follows
// links itself, and only those whose targets lie inside the folder. So no name, no link and no
// swap of either made between two calls leads out of it.
#pragma once
#include <sys/types.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "win16/dos/drive.h"
#include "win16/dos/unique_fd.h"

namespace win16 {

// An entry reached by a walk: the open folder that holds it and its name there.
struct Location {
    UniqueFd held;     // the folder, unless it is the root
    int folder = -1;   // descriptor of the folder, for the *at calls
    std::string name;  // empty: the folder itself
};

class RootedFolder {
public:
    // A folder that cannot be opened is a drive on which nothing is found.
    explicit RootedFolder(const std::filesystem::path& folder);

    int descriptor() const { return root_.get(); }

    // Where `path` leads. With `followLast` a link at its end is followed too; without, the
    // entry is the last name as it stands (a link itself, or a name not yet taken). Errors:
    // ENOENT, ENOTDIR on the way, ELOOP after too many links, EXDEV for a link that leads out.
    int Walk(const DrivePath& path, bool followLast, Location& location) const;

    // Opens `path` with openat's `flags` in one call, the host itself holding the walk beneath the
    // folder (openat2 with RESOLVE_BENEATH): 0, the errno of a failure, or kWalkInstead when the
    // host cannot, or the path takes what only Walk allows (an absolute link that leads inside).
    static constexpr int kWalkInstead = -1;
    int OpenBeneath(const DrivePath& path, int flags, mode_t mode, UniqueFd& opened) const;

private:
    // Puts the names of a link's target in front of those left to walk; an absolute target must
    // lead inside the folder, and is walked again from its root.
    int Splice(const std::string& target, std::deque<std::string>& left, std::vector<UniqueFd>& folders) const;

    std::filesystem::path path_;  // canonical, for the targets of absolute links
    UniqueFd root_;
    mutable bool withoutOpenat2_ = false;  // the host (or a container's filter) refuses openat2
};

}  // namespace win16
