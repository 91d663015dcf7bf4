#include "win16/dos/host_drive.h"

#include <sys/stat.h>

#include "win16/dos/dos_errors.h"
#include "win16/dos/short_names.h"

namespace win16 {

namespace {

std::filesystem::path CanonicalFolder(const std::filesystem::path& folder) {
    std::error_code error;
    auto canonical = std::filesystem::canonical(folder, error);
    return error ? std::filesystem::absolute(folder).lexically_normal() : canonical;
}

bool IsFolder(const std::filesystem::path& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

DriveTable::DriveTable(const std::vector<DriveMapping>& mappings) {
    std::vector<DriveMapping> effective = mappings;
    if (effective.empty()) effective.push_back({'C', std::filesystem::current_path(), "", false, std::nullopt});
    for (const auto& mapping : effective) {
        int index = ToUpperAscii(mapping.letter) - 'A';
        if (index < 0 || index >= 26) continue;
        drives_[index] = HostDrive{mapping, CanonicalFolder(mapping.folder), {}};
    }
    defaultDrive_ = drives_[2] ? 2 : ToUpperAscii(effective.front().letter) - 'A';
}

HostDrive* DriveTable::Find(int drive) {
    return const_cast<HostDrive*>(static_cast<const DriveTable&>(*this).Find(drive));
}

const HostDrive* DriveTable::Find(int drive) const {
    if (drive < 0 || drive >= 26 || !drives_[drive]) return nullptr;
    return &*drives_[drive];
}

int DriveTable::LastDrive() const {
    int last = 5;
    for (int drive = 0; drive < 26; ++drive)
        if (drives_[drive]) last = std::max(last, drive + 1);
    return last;
}

WORD DriveTable::ResolveDirectory(const HostDrive& drive, const std::vector<std::string>& directory,
                                  std::filesystem::path& folder) const {
    folder = drive.root;
    for (const auto& component : directory) {
        auto entry = FindEntry(folder, component, drive.root);
        if (!entry || !IsFolder(folder / entry->hostName)) return DosError::kPathNotFound;
        folder /= entry->hostName;
    }
    return DosError::kNone;
}

WORD DriveTable::Resolve(std::string_view text, ResolvedPath& resolved) {
    if (text.size() >= kMaxPathLength) return DosError::kPathNotFound;
    PathSyntax syntax = SplitPath(text);
    int driveNumber = syntax.drive < 0 ? defaultDrive_ : syntax.drive;
    resolved.drive = Find(driveNumber);
    if (resolved.drive == nullptr) return DosError::kInvalidDrive;
    resolved.path.drive = driveNumber;
    if (WORD error = ApplyPath(syntax, resolved.drive->currentDirectory, resolved.path)) return error;
    if (WORD error = ResolveDirectory(*resolved.drive, resolved.path.directory, resolved.folder)) return error;
    resolved.entry.reset();
    auto canonical = CanonicalName(resolved.path.name);
    resolved.validName = canonical && *canonical == resolved.path.name;
    if (resolved.path.name.empty()) {
        resolved.entry = resolved.folder;
    } else if (!resolved.validName) {
        return DosError::kNone;
    } else if (auto entry = FindEntry(resolved.folder, resolved.path.name, resolved.drive->root)) {
        resolved.entry = resolved.folder / entry->hostName;
    }
    return DosError::kNone;
}

}  // namespace win16
