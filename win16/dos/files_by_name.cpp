// Functions 41h, 4300h/4301h, 56h and 60h: files named by path.
#include "win16/dos/dos_errors.h"
#include "win16/dos/dos_functions.h"
#include "win16/dos/handler_support.h"
#include "win16/memory/far_memory.h"

namespace win16::DosFunctions {

namespace {

constexpr BYTE kGetAttributes = 0;
constexpr BYTE kSetAttributes = 1;
constexpr WORD kRefusedAttributes = DosAttribute::kVolumeLabel | DosAttribute::kDirectory | 0xFFC0;

bool IsOpen(const DosState& state, const EntryStatus& status) { return state.files.IsOpen(status.identity); }

}  // namespace

WORD Delete(DosState& state, CpuRegisters& registers) {
    ResolvedPath resolved;
    if (WORD error = ResolveName(state, DsDx(registers), resolved)) return error;
    if (resolved.path.name.empty()) return DosError::kAccessDenied;
    if (!resolved.entry) return MissingNameError(resolved, DosError::kFileNotFound);
    EntryStatus status;
    if (int error = StatusOf(resolved, status)) return NotFoundOr(error, DosError::kFileNotFound);
    if (status.kind != EntryKind::File) return DosError::kAccessDenied;
    if (status.attributes & DosAttribute::kReadOnly) return DosError::kAccessDenied;
    if (IsOpen(state, status)) return DosError::kSharingViolation;
    return resolved.drive->drive->Remove(*resolved.entry) == 0 ? 0 : DosError::kAccessDenied;
}

WORD Attributes(DosState& state, CpuRegisters& registers) {
    if (registers.al() != kGetAttributes && registers.al() != kSetAttributes) return DosError::kInvalidFunction;
    ResolvedPath resolved;
    if (WORD error = ResolveName(state, DsDx(registers), resolved)) return error;
    if (!resolved.entry) return MissingNameError(resolved, DosError::kFileNotFound);
    if (resolved.path.name.empty()) return DosError::kFileNotFound;  // the root has no entry
    EntryStatus status;
    if (int error = StatusOf(resolved, status)) return NotFoundOr(error, DosError::kFileNotFound);
    if (status.kind == EntryKind::Other) return DosError::kAccessDenied;
    if (registers.al() == kGetAttributes) {
        registers.cx = status.attributes;
        registers.ax = registers.cx;
        return 0;
    }
    if (registers.cx & kRefusedAttributes) return DosError::kAccessDenied;
    state.files.ForgetAttributes(status.identity);
    return resolved.drive->drive->SetAttributes(*resolved.entry, registers.cl()) == 0 ? 0 : DosError::kAccessDenied;
}

WORD Rename(DosState& state, CpuRegisters& registers) {
    ResolvedPath from;
    if (WORD error = ResolveName(state, DsDx(registers), from)) return error;
    ResolvedPath to;
    if (WORD error = ResolveName(state, MAKESEGPTR(registers.es, registers.di), to)) return error;
    if (from.path.name.empty()) return DosError::kAccessDenied;
    if (!from.entry) return MissingNameError(from, DosError::kFileNotFound);
    if (from.path.drive != to.path.drive) return DosError::kNotSameDevice;
    if (to.path.name.empty() || !to.validName || to.entry) return DosError::kAccessDenied;
    EntryStatus status;
    if (int error = StatusOf(from, status)) return NotFoundOr(error, DosError::kFileNotFound);
    if (status.kind == EntryKind::Other) return DosError::kAccessDenied;
    // DOS moves files between directories, but a directory only within its own.
    bool isFolder = status.kind == EntryKind::Directory;
    if (isFolder && from.path.directory != to.path.directory) return DosError::kAccessDenied;
    if (IsOpen(state, status)) return DosError::kSharingViolation;
    DrivePath target = to.folder;
    target.push_back(to.path.name);
    return from.drive->drive->Rename(*from.entry, target) == 0 ? 0 : DosError::kAccessDenied;
}

WORD TrueName(DosState& state, CpuRegisters& registers) {
    auto text = ReadDosName(MAKESEGPTR(registers.ds, registers.si));
    if (!text) return DosError::kPathNotFound;
    PathSyntax syntax = SplitPath(*text);
    int drive = syntax.drive < 0 ? state.drives.defaultDrive() : syntax.drive;
    MountedDrive* host = state.drives.Find(drive);
    if (host == nullptr) return DosError::kInvalidDrive;
    DosPath path;
    path.drive = drive;
    if (WORD error = ApplyPath(syntax, host->currentDirectory, path)) return error;
    std::string canonical = PathText(path);
    if (canonical.size() >= kMaxPathLength) return DosError::kPathNotFound;
    auto buffer = FarBytes(MAKESEGPTR(registers.es, registers.di), static_cast<DWORD>(canonical.size() + 1));
    std::copy(canonical.begin(), canonical.end(), buffer.begin());
    buffer[canonical.size()] = 0;
    return 0;
}

}  // namespace win16::DosFunctions
