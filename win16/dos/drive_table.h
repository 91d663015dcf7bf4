// The machine's drives: which letters exist, the default drive, the current directory of each,
// and how a DOS path finds its entry on a drive, case-insensitively and by 8.3 names.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/dos/devices.h"
#include "win16/dos/dos_configuration.h"
#include "win16/dos/dos_path.h"
#include "win16/dos/drive.h"
#include "win16/dos/name_cache.h"

namespace win16 {

struct MountedDrive {
    // The drive's Create and MakeDirectory, which keep `names` of the folder as it is.
    int Create(const DrivePath& path, std::unique_ptr<DriveFile>& file);
    int MakeDirectory(const DrivePath& path);

    std::shared_ptr<Drive> drive;               // shared with the files open on it
    std::vector<std::string> currentDirectory;  // canonical DOS names from the root
    NameCache names;
};

// Where a DOS path leads on its drive: its folder, and the entry when it exists.
struct ResolvedPath {
    DosPath path;
    MountedDrive* drive = nullptr;
    bool validName = false;            // path.name is a name DOS takes (not a pattern)
    DrivePath folder;                  // host names of path.directory
    std::optional<DrivePath> entry;    // host names of path.name (or of the folder itself when
                                       // path.name is empty); none for a device
    std::optional<DeviceName> device;  // the device path.name names, in whatever folder
};

class DriveTable {
public:
    // Host folders as the configuration maps them; none: C: is the current folder.
    explicit DriveTable(const std::vector<DriveMapping>& mappings);

    MountedDrive* Find(int drive);  // 0 = A:; null when no such drive
    const MountedDrive* Find(int drive) const;
    // Puts `drive` at `letter`, in place of any drive there, its current directory the root.
    void Mount(char letter, std::shared_ptr<Drive> drive);
    int defaultDrive() const { return defaultDrive_; }
    void SetDefaultDrive(int drive) { defaultDrive_ = drive; }
    // The number of drive letters DOS reports (its LASTDRIVE).
    int LastDrive() const;

    // Parses `text` and finds its folder. Errors: 15 no such drive, 3 when a directory on the
    // way is missing, not a directory or not a DOS name.
    WORD Resolve(std::string_view text, ResolvedPath& resolved);

private:
    // The host names of the directory components of `drive`; error 3 when one is missing. The
    // last one's quick status, when it was seen on the way.
    WORD ResolveDirectory(MountedDrive& drive, const std::vector<std::string>& directory, DrivePath& folder,
                          std::optional<EntryStatus>& last) const;

    std::array<std::optional<MountedDrive>, 26> drives_;
    int defaultDrive_ = 2;
};

// The entry as a drive reports it, or its errno.
int StatusOf(const ResolvedPath& resolved, EntryStatus& status);

}  // namespace win16
