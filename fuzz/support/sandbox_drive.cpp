#include "fuzz/support/sandbox_drive.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fuzz {

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Describe(const std::filesystem::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return "gone";
    std::string description = std::to_string(status.st_mode) + ' ' + std::to_string(status.st_size) + ' ' +
                              std::to_string(status.st_ctim.tv_sec) + '.' + std::to_string(status.st_ctim.tv_nsec);
    if (S_ISLNK(status.st_mode)) description += " -> " + std::filesystem::read_symlink(path).string();
    return description;
}

}  // namespace

SandboxDrive::SandboxDrive() {
    // DOS handle 0 reads the process's standard input: an empty one, so that no input waits.
    if (std::freopen("/dev/null", "r", stdin) == nullptr) throw std::runtime_error("cannot open /dev/null");
    drive_ = root_.path() / "drive";
    const std::filesystem::path outside = root_.path() / "outside";
    std::filesystem::create_directories(outside / "deeper");
    WriteFile(outside / "SECRET.TXT", "outside the drive\r\n");
    WriteFile(outside / "deeper" / "KEEP.DAT", std::string(300, 'k'));
    WriteFile(root_.path() / "BESIDE.TXT", "beside the drive\r\n");
    LayOutDrive();
    outside_ = Take(root_.path(), drive_);
    driveAtStart_ = Take(drive_, {});
}

win16::MachineConfiguration SandboxDrive::Configuration() const {
    win16::MachineConfiguration configuration;
    win16::DriveMapping c;
    c.letter = 'C';
    c.folder = drive_;
    configuration.dos.drives.push_back(c);
    // Printed pages land on the drive too, which is laid out afresh after them.
    configuration.gdi.printerFolder = drive_;
    return configuration;
}

void SandboxDrive::CheckAndReset() {
    if (Take(root_.path(), drive_) != outside_) {
        std::fprintf(stderr, "an input changed files outside the drive %s\n", drive_.c_str());
        std::abort();
    }
    if (Take(drive_, {}) == driveAtStart_) return;
    // The folder itself stays, so that the folder around it does not change.
    std::filesystem::permissions(drive_, std::filesystem::perms::owner_all);
    for (const auto& entry : std::filesystem::directory_iterator(drive_)) std::filesystem::remove_all(entry.path());
    LayOutDrive();
    driveAtStart_ = Take(drive_, {});
}

void SandboxDrive::LayOutDrive() const {
    std::filesystem::create_directories(drive_ / "SUB");
    WriteFile(drive_ / "README.TXT", "one\r\ntwo\r\nthree\r\n");
    WriteFile(drive_ / "DATA.BIN", std::string("\x00\x01\x02\xFF\x80\x7F", 6));
    WriteFile(drive_ / "SUB" / "INNER.TXT", "inner\r\n");
    std::filesystem::create_symlink("../outside/SECRET.TXT", drive_ / "LINKED.TXT");
    std::filesystem::create_directory_symlink("../outside", drive_ / "OUT");
}

SandboxDrive::Snapshot SandboxDrive::Take(const std::filesystem::path& folder, const std::filesystem::path& skipped) {
    Snapshot snapshot{{folder.string(), Describe(folder)}};
    for (auto it = std::filesystem::recursive_directory_iterator(folder);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        if (it->path() == skipped) {
            it.disable_recursion_pending();
            continue;
        }
        snapshot[it->path().string()] = Describe(it->path());
    }
    return snapshot;
}

}  // namespace fuzz
