#include "win16/dos/whole_files.h"

#include <cerrno>
#include <cstdio>

#include "win16/dos/dos.h"
#include "win16/dos/dos_errors.h"
#include "win16/dos/file_io.h"
#include "win16/dos/handler_support.h"

namespace win16 {

namespace {

WORD ReadAll(DriveFile& file, uint64_t size, std::string& contents) {
    contents.assign(static_cast<size_t>(size), '\0');
    uint64_t done = 0;
    while (done < size) {
        auto into = std::span<BYTE>(reinterpret_cast<BYTE*>(contents.data()) + done, static_cast<size_t>(size - done));
        int64_t read = file.Read(into, done);
        if (read < 0) return DosError::kReadFault;
        if (read == 0) break;  // it shrank meanwhile
        done += static_cast<uint64_t>(read);
    }
    contents.resize(static_cast<size_t>(done));
    return DosError::kNone;
}

WORD WriteAll(DriveFile& file, std::string_view contents) {
    uint64_t done = 0;
    while (done < contents.size()) {
        auto from = std::span<const BYTE>(reinterpret_cast<const BYTE*>(contents.data()) + done,
                                          static_cast<size_t>(contents.size() - done));
        int64_t written = file.Write(from, done);
        if (written == -ENOSPC || written == 0) return DosError::kDiskFull;
        if (written < 0) return DosError::kWriteFault;
        done += static_cast<uint64_t>(written);
    }
    return DosError::kNone;
}

// A new file in `folder` under a name of its own, open for writing.
int CreateBeside(MountedDrive& drive, const DrivePath& folder, std::unique_ptr<DriveFile>& file, DrivePath& path) {
    for (unsigned attempt = 0;; ++attempt) {
        char name[13];
        std::snprintf(name, sizeof name, "~VZ%05X.TMP", attempt & 0xFFFFF);
        path = folder;
        path.push_back(name);
        int error = drive.Create(path, file);
        if (error != EEXIST) return error;
    }
}

}  // namespace

WORD ReadWholeFile(DosState& state, std::string_view name, std::string& contents) {
    ResolvedPath resolved;
    if (WORD error = state.drives.Resolve(name, resolved)) return error;
    if (resolved.path.name.empty()) return DosError::kAccessDenied;
    if (!resolved.entry) return MissingNameError(resolved, DosError::kFileNotFound);
    std::unique_ptr<DriveFile> file;
    if (int error = resolved.drive->drive->Open(*resolved.entry, FileAccess::Read, file))
        return NotFoundOr(error, DosError::kAccessDenied);
    EntryStatus status;
    if (file->QuickStatus(status) != 0 || status.kind != EntryKind::File) return DosError::kAccessDenied;
    if (status.size > kLargestWholeFile) return DosError::kAccessDenied;
    ShareClaim claim = ClaimOf(OpenMode::kRead, OpenMode::kDenyNone);
    if (state.files.Conflicts(status.identity, claim) || !file->Share(claim)) return DosError::kSharingViolation;
    if (WORD error = WriteOut(state, status.identity)) return error;
    return ReadAll(*file, status.size, contents);
}

WORD ReplaceWholeFile(DosState& state, std::string_view name, std::string_view contents) {
    ResolvedPath resolved;
    if (WORD error = state.drives.Resolve(name, resolved)) return error;
    if (resolved.path.name.empty() || !resolved.validName) return DosError::kPathNotFound;
    BYTE attributes = DosAttribute::kArchive;
    DrivePath target = resolved.folder;
    target.push_back(resolved.path.name);
    if (resolved.entry) {
        target = *resolved.entry;
        EntryStatus status;
        if (int error = StatusOf(resolved, status)) return NotFoundOr(error, DosError::kAccessDenied);
        if (status.kind != EntryKind::File || (status.attributes & DosAttribute::kReadOnly))
            return DosError::kAccessDenied;
        if (state.files.Conflicts(status.identity, ClaimOf(OpenMode::kWrite, OpenMode::kDenyNone)))
            return DosError::kSharingViolation;
        if (WORD error = WriteOut(state, status.identity)) return error;
        attributes |= status.attributes & DosAttribute::kChangeable;
    }
    std::unique_ptr<DriveFile> file;
    DrivePath written;
    if (int error = CreateBeside(*resolved.drive, resolved.folder, file, written))
        return NotFoundOr(error, DosError::kAccessDenied);
    WORD error = WriteAll(*file, contents);
    if (error == DosError::kNone) file->SetAttributes(attributes);
    file.reset();
    Drive& drive = *resolved.drive->drive;
    if (error == DosError::kNone && drive.Rename(written, target) != 0) error = DosError::kAccessDenied;
    if (error != DosError::kNone) drive.Remove(written);
    return error;
}

WORD MakeFolders(DosState& state, std::string_view name) {
    ResolvedPath resolved;
    WORD error = state.drives.Resolve(name, resolved);
    if (error == DosError::kPathNotFound) {
        size_t parent = name.find_last_of("\\/");
        if (parent == std::string_view::npos || parent == 0 || name[parent - 1] == ':') return error;
        if (WORD made = MakeFolders(state, name.substr(0, parent))) return made;
        error = state.drives.Resolve(name, resolved);
    }
    if (error != DosError::kNone) return error;
    if (resolved.entry) return DosError::kNone;  // there already (a file there fails at its use)
    if (!resolved.validName) return DosError::kPathNotFound;
    DrivePath folder = resolved.folder;
    folder.push_back(resolved.path.name);
    return resolved.drive->MakeDirectory(folder) == 0 ? DosError::kNone : DosError::kAccessDenied;
}

WORD Dos::ReadWholeFile(std::string_view name, std::string& contents) {
    return win16::ReadWholeFile(*state_, name, contents);
}
WORD Dos::ReplaceWholeFile(std::string_view name, std::string_view contents) {
    return win16::ReplaceWholeFile(*state_, name, contents);
}
WORD Dos::MakeFolders(std::string_view name) { return win16::MakeFolders(*state_, name); }

}  // namespace win16
