// A drive that fails as real disks and networks do, over a host-folder drive: it fills up, it
// gives an I/O error at a chosen byte of a file (reading or writing), it gives fewer bytes than asked, and a file can
// vanish under an open handle. It is mounted as any drive is, through Dos::Mount.
#pragma once
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "win16/dos/drive.h"
#include "win16/machine.h"

class FaultyDrive : public win16::Drive {
public:
    explicit FaultyDrive(std::unique_ptr<win16::Drive> inner) : inner_(std::move(inner)) {}

    // The drive takes `bytes` more bytes of new data, then it is full.
    void FillAfter(uint64_t bytes) { roomLeft_ = bytes; }
    // Reads of the file `path` ("DIR/NAME.TXT", host names from the root) that reach beyond its
    // first `bytes` bytes fail with an I/O error.
    void FailReadsAfter(const std::string& path, uint64_t bytes) { failingReads_[path] = bytes; }
    // Writes to the file `path` that reach beyond its first `bytes` bytes fail with an I/O error,
    // or with `error` (ENOSPC: a host disk full that did not say so before).
    void FailWritesAfter(const std::string& path, uint64_t bytes, int error = EIO) {
        failingWrites_[path] = {bytes, error};
    }
    // No read gives more than `bytes` bytes.
    void ShortenReads(size_t bytes) { longestRead_ = bytes; }
    // The file is gone: removed from its folder, and every open of it fails from now on.
    void Vanish(const std::string& path);
    // Runs `action` with the path of every open or create just before it is passed on, as if
    // another program acted between DOS's look at the name and its open.
    void BeforeOpen(std::function<void(const win16::DrivePath&)> action) { beforeOpen_ = std::move(action); }

    const std::string& Label() const override { return inner_->Label(); }
    bool IsRemote() const override { return inner_->IsRemote(); }
    win16::DriveSpace Space() override;
    bool LimitsRoom() const override { return roomLeft_ || inner_->LimitsRoom(); }
    int OpenDirectory(const win16::DrivePath& path, std::unique_ptr<win16::DriveDirectory>& directory) override {
        return inner_->OpenDirectory(path, directory);
    }
    int MarkedStatus(const win16::DrivePath& path, win16::EntryStatus& status, std::optional<uint64_t>& mark) override {
        return inner_->MarkedStatus(path, status, mark);
    }
    std::optional<uint64_t> EntriesMark(const win16::DrivePath& path, const win16::FileIdentity& identity) override {
        return inner_->EntriesMark(path, identity);
    }
    int Status(const win16::DrivePath& path, win16::EntryStatus& status) override {
        return inner_->Status(path, status);
    }
    int QuickStatus(const win16::DrivePath& path, win16::EntryStatus& status) override {
        return inner_->QuickStatus(path, status);
    }
    int Open(const win16::DrivePath& path, win16::FileAccess access, std::unique_ptr<win16::DriveFile>& file) override;
    int Create(const win16::DrivePath& path, std::unique_ptr<win16::DriveFile>& file) override;
    int Remove(const win16::DrivePath& path) override { return inner_->Remove(path); }
    int Rename(const win16::DrivePath& from, const win16::DrivePath& to) override { return inner_->Rename(from, to); }
    int MakeDirectory(const win16::DrivePath& path) override { return inner_->MakeDirectory(path); }
    int RemoveDirectory(const win16::DrivePath& path) override { return inner_->RemoveDirectory(path); }
    int SetAttributes(const win16::DrivePath& path, win16::BYTE attributes) override {
        return inner_->SetAttributes(path, attributes);
    }

private:
    friend class FaultyFile;

    std::unique_ptr<win16::Drive> inner_;
    std::optional<uint64_t> roomLeft_;
    std::map<std::string, uint64_t> failingReads_;
    std::map<std::string, std::pair<uint64_t, int>> failingWrites_;
    size_t longestRead_ = SIZE_MAX;
    std::map<std::string, int> vanishings_;  // path -> how often a file there vanished
    std::function<void(const win16::DrivePath&)> beforeOpen_;
};

// Mounts a faulty drive over `folder` as `letter` of the machine; the machine owns it.
FaultyDrive& MountFaultyDrive(win16::Machine& machine, char letter, const std::filesystem::path& folder);
