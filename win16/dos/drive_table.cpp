#include "win16/dos/drive_table.h"

#include "win16/dos/dos_errors.h"
#include "win16/dos/host_folder/host_folder_drive.h"
#include "win16/dos/short_names.h"

namespace win16 {

namespace {

int IndexOf(char letter) { return ToUpperAscii(letter) - 'A'; }

DrivePath FolderOf(const DrivePath& path) { return DrivePath(path.begin(), path.end() - (path.empty() ? 0 : 1)); }

bool IsFolder(Drive& drive, const DrivePath& path) {
    EntryStatus status;
    return drive.QuickStatus(path, status) == 0 && status.kind == EntryKind::Directory;
}

}  // namespace

DriveTable::DriveTable(const std::vector<DriveMapping>& mappings) {
    std::vector<DriveMapping> effective = mappings;
    if (effective.empty()) effective.push_back({'C', std::filesystem::current_path(), "", false, std::nullopt});
    for (const auto& mapping : effective) {
        int index = IndexOf(mapping.letter);
        if (index < 0 || index >= 26) continue;
        drives_[index].emplace().drive = std::make_shared<HostFolderDrive>(mapping);
    }
    defaultDrive_ = drives_[2] ? 2 : IndexOf(effective.front().letter);
}

int MountedDrive::Create(const DrivePath& path, std::unique_ptr<DriveFile>& file) {
    int error = drive->Create(path, file);
    if (error == 0) names.Added(*drive, FolderOf(path), path.back());
    return error;
}

int MountedDrive::MakeDirectory(const DrivePath& path) {
    int error = drive->MakeDirectory(path);
    if (error == 0) names.Added(*drive, FolderOf(path), path.back());
    return error;
}

MountedDrive* DriveTable::Find(int drive) {
    return const_cast<MountedDrive*>(static_cast<const DriveTable&>(*this).Find(drive));
}

const MountedDrive* DriveTable::Find(int drive) const {
    if (drive < 0 || drive >= 26 || !drives_[drive]) return nullptr;
    return &*drives_[drive];
}

void DriveTable::Mount(char letter, std::shared_ptr<Drive> drive) {
    int index = IndexOf(letter);
    if (index < 0 || index >= 26) return;
    drives_[index].emplace().drive = std::move(drive);
}

int DriveTable::LastDrive() const {
    int last = 5;
    for (int drive = 0; drive < 26; ++drive)
        if (drives_[drive]) last = std::max(last, drive + 1);
    return last;
}

WORD DriveTable::ResolveDirectory(MountedDrive& drive, const std::vector<std::string>& directory, DrivePath& folder,
                                  std::optional<EntryStatus>& last) const {
    folder.clear();
    for (const auto& component : directory) {
        last.reset();
        auto hostName = drive.names.HostName(*drive.drive, folder, component, &last);
        if (!hostName) return DosError::kPathNotFound;
        folder.push_back(*hostName);
        if (last ? last->kind != EntryKind::Directory : !IsFolder(*drive.drive, folder)) return DosError::kPathNotFound;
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
    std::optional<EntryStatus> folderStatus;
    if (WORD error = ResolveDirectory(*resolved.drive, resolved.path.directory, resolved.folder, folderStatus))
        return error;
    resolved.entry.reset();
    resolved.device = DeviceOf(resolved.path.name);
    if (resolved.device) return DosError::kNone;
    auto canonical = CanonicalName(resolved.path.name);
    resolved.validName = canonical && *canonical == resolved.path.name;
    if (resolved.path.name.empty()) {
        resolved.entry = resolved.folder;
    } else if (!resolved.validName) {
        return DosError::kNone;
    } else if (auto hostName = resolved.drive->names.EntryName(*resolved.drive->drive, resolved.folder,
                                                               resolved.path.name, folderStatus)) {
        resolved.entry = resolved.folder;
        resolved.entry->push_back(*hostName);
    }
    return DosError::kNone;
}

int StatusOf(const ResolvedPath& resolved, EntryStatus& status) {
    return resolved.drive->drive->Status(*resolved.entry, status);
}

}  // namespace win16
