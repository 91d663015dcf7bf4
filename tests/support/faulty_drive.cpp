#include "tests/support/faulty_drive.h"

#include <algorithm>
#include <cerrno>

#include "win16/dos/dos.h"
#include "win16/dos/host_folder/host_folder_drive.h"

namespace {

std::string Joined(const win16::DrivePath& path) {
    std::string text;
    for (const auto& name : path) text += (text.empty() ? "" : "/") + name;
    return text;
}

}  // namespace

class FaultyFile : public win16::DriveFile {
public:
    FaultyFile(std::unique_ptr<win16::DriveFile> inner, FaultyDrive& drive, std::string path)
        : inner_(std::move(inner)), drive_(drive), path_(std::move(path)), vanishings_(drive.vanishings_[path_]) {}

    int Status(win16::EntryStatus& status) override { return Gone() ? ESTALE : inner_->Status(status); }
    int QuickStatus(win16::EntryStatus& status) override { return Gone() ? ESTALE : inner_->QuickStatus(status); }

    int64_t Read(std::span<win16::BYTE> buffer, uint64_t position) override {
        if (Gone()) return -ESTALE;
        buffer = buffer.first(std::min(buffer.size(), drive_.longestRead_));
        auto failing = drive_.failingReads_.find(path_);
        if (failing != drive_.failingReads_.end() && position + buffer.size() > failing->second) return -EIO;
        return inner_->Read(buffer, position);
    }

    int64_t Write(std::span<const win16::BYTE> buffer, uint64_t position) override {
        if (Gone()) return -ESTALE;
        auto failing = drive_.failingWrites_.find(path_);
        if (failing != drive_.failingWrites_.end() && position + buffer.size() > failing->second.first)
            return -failing->second.second;
        if (!drive_.roomLeft_) return inner_->Write(buffer, position);
        win16::EntryStatus status;
        if (int error = inner_->Status(status)) return -error;
        uint64_t end = position + buffer.size();
        uint64_t growth = end > status.size ? end - status.size : 0;
        uint64_t& room = *drive_.roomLeft_;
        if (growth > room) buffer = buffer.first(buffer.size() - static_cast<size_t>(growth - room));
        if (buffer.empty()) return -ENOSPC;
        int64_t put = inner_->Write(buffer, position);
        if (put > 0 && position + static_cast<uint64_t>(put) > status.size)
            room -= std::min(room, position + static_cast<uint64_t>(put) - status.size);
        return put;
    }

    int Resize(uint64_t size) override { return Gone() ? ESTALE : inner_->Resize(size); }
    int SetModified(std::chrono::system_clock::time_point moment) override {
        return Gone() ? ESTALE : inner_->SetModified(moment);
    }
    int SetAttributes(win16::BYTE attributes) override { return Gone() ? ESTALE : inner_->SetAttributes(attributes); }
    bool Share(const win16::ShareClaim& claim) override { return inner_->Share(claim); }

private:
    bool Gone() const { return drive_.vanishings_[path_] != vanishings_; }

    std::unique_ptr<win16::DriveFile> inner_;
    FaultyDrive& drive_;
    std::string path_;
    int vanishings_;  // as many as when it was opened: the file it has is still there
};

void FaultyDrive::Vanish(const std::string& path) {
    win16::DrivePath parts;
    for (const auto& part : std::filesystem::path(path)) parts.push_back(part.string());
    inner_->Remove(parts);
    ++vanishings_[path];
}

win16::DriveSpace FaultyDrive::Space() {
    win16::DriveSpace space = inner_->Space();
    if (roomLeft_) space.free = std::min(space.free, *roomLeft_);
    return space;
}

int FaultyDrive::Open(const win16::DrivePath& path, win16::FileAccess access, std::unique_ptr<win16::DriveFile>& file) {
    if (beforeOpen_) beforeOpen_(path);
    std::unique_ptr<win16::DriveFile> inner;
    if (int error = inner_->Open(path, access, inner)) return error;
    file = std::make_unique<FaultyFile>(std::move(inner), *this, Joined(path));
    return 0;
}

int FaultyDrive::Create(const win16::DrivePath& path, std::unique_ptr<win16::DriveFile>& file) {
    if (beforeOpen_) beforeOpen_(path);
    std::unique_ptr<win16::DriveFile> inner;
    if (int error = inner_->Create(path, inner)) return error;
    file = std::make_unique<FaultyFile>(std::move(inner), *this, Joined(path));
    return 0;
}

FaultyDrive& MountFaultyDrive(win16::Machine& machine, char letter, const std::filesystem::path& folder) {
    win16::DriveMapping mapping;
    mapping.letter = letter;
    mapping.folder = folder;
    auto drive = std::make_unique<FaultyDrive>(std::make_unique<win16::HostFolderDrive>(mapping));
    FaultyDrive& faulty = *drive;
    machine.dos().Mount(letter, std::move(drive));
    return faulty;
}
