// A regular file of a host-folder drive, open on a descriptor of its own.
#pragma once
#include <sys/stat.h>

#include <optional>

#include "win16/dos/drive.h"
#include "win16/dos/unique_fd.h"

namespace win16 {

class HostFolderDrive;

class HostFile : public DriveFile {
public:
    // `opened`: the file's status as its open found it, which the first QuickStatus gives.
    HostFile(UniqueFd descriptor, HostFolderDrive& drive, std::optional<struct stat> opened = std::nullopt)
        : descriptor_(std::move(descriptor)), drive_(drive), opened_(opened) {}

    int Status(EntryStatus& status) override;
    int QuickStatus(EntryStatus& status) override;
    int64_t Read(std::span<BYTE> buffer, uint64_t position) override;
    int64_t Write(std::span<const BYTE> buffer, uint64_t position) override;
    int Resize(uint64_t size) override;
    int SetModified(std::chrono::system_clock::time_point moment) override;
    int SetAttributes(BYTE attributes) override;
    bool Share(const ShareClaim& claim) override;

private:
    // How many of `count` bytes at `position` fit in the drive's capacity.
    int Fitting(size_t count, uint64_t position, size_t& fitting);

    UniqueFd descriptor_;
    HostFolderDrive& drive_;  // kept by whoever keeps the file
    std::optional<struct stat> opened_;
};

}  // namespace win16
