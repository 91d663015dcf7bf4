// A drive that is a host folder, as --drive maps it: its label, its remote flag, and a capacity
// that holds it to that many bytes (so a full disk is a real, testable state).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "win16/dos/dos_configuration.h"
#include "win16/dos/drive.h"
#include "win16/dos/host_folder/attribute_store.h"
#include "win16/dos/host_folder/folder_watch.h"
#include "win16/dos/host_folder/rooted_folder.h"

namespace win16 {

class HostFolderDrive : public Drive {
public:
    explicit HostFolderDrive(const DriveMapping& mapping);

    const std::string& Label() const override { return mapping_.label; }
    bool IsRemote() const override { return mapping_.remote; }
    DriveSpace Space() override;
    bool LimitsRoom() const override { return mapping_.capacity.has_value(); }

    int OpenDirectory(const DrivePath& path, std::unique_ptr<DriveDirectory>& directory) override;
    int MarkedStatus(const DrivePath& path, EntryStatus& status, std::optional<uint64_t>& mark) override;
    std::optional<uint64_t> EntriesMark(const DrivePath& path, const FileIdentity& identity) override;
    int Status(const DrivePath& path, EntryStatus& status) override;
    int QuickStatus(const DrivePath& path, EntryStatus& status) override;
    int Open(const DrivePath& path, FileAccess access, std::unique_ptr<DriveFile>& file) override;
    int Create(const DrivePath& path, std::unique_ptr<DriveFile>& file) override;
    int Remove(const DrivePath& path) override;
    int Rename(const DrivePath& from, const DrivePath& to) override;
    int MakeDirectory(const DrivePath& path) override;
    int RemoveDirectory(const DrivePath& path) override;
    int SetAttributes(const DrivePath& path, BYTE attributes) override;

    AttributeStore& attributes() { return attributes_; }

private:
    // The entry at `path` and its host status, a link at its end followed.
    int StatusFollowed(const DrivePath& path, Location& at, struct stat& host) const;

    struct WatchedFolder {
        int watch;
        FileIdentity identity;
    };
    static constexpr size_t kMostWatchedPaths = 1024;

    DriveMapping mapping_;
    RootedFolder root_;
    AttributeStore attributes_;
    FolderWatch watch_;
    std::map<DrivePath, WatchedFolder> watched_;
};

}  // namespace win16
