// Functions 3Ch to 42h, 45h, 5700h/5701h, 5Ah, 5Bh and 68h: files opened by handle.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

#include "win16/dos/dos_errors.h"
#include "win16/dos/dos_functions.h"
#include "win16/dos/dos_time.h"
#include "win16/dos/file_io.h"
#include "win16/dos/handler_support.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16::DosFunctions {

namespace {

constexpr BYTE kRefusedCreateAttributes = DosAttribute::kVolumeLabel | DosAttribute::kDirectory;

FileAccess AccessOf(BYTE access) {
    switch (access & 7) {
    case OpenMode::kRead: return FileAccess::Read;
    case OpenMode::kWrite: return FileAccess::Write;
    default: return FileAccess::ReadWrite;
    }
}

// Whether an open of the file with `access` and `sharing` may join the opens there are, this
// machine's and other programs'; the file then holds the claim for as long as it stays open.
WORD Admit(DosState& state, DriveFile& file, const EntryStatus& status, BYTE access, BYTE sharing) {
    ShareClaim claim = ClaimOf(access, sharing);
    claim.program = state.program;
    if (state.files.Conflicts(status.identity, claim) || !file.Share(claim)) return DosError::kSharingViolation;
    return DosError::kNone;
}

// Binds an open file, admitted, to the lowest free handle.
WORD Bind(DosState& state, const ResolvedPath& resolved, std::unique_ptr<DriveFile> file, const EntryStatus& status,
          BYTE access, BYTE sharing, WORD& handle, bool archived = false) {
    auto entry = std::make_shared<OpenFileEntry>();
    entry->archived = archived;
    entry->drive = resolved.drive->drive;
    entry->file = std::move(file);
    entry->name = PathText(resolved.path);
    entry->identity = status.identity;
    entry->access = access;
    entry->sharing = sharing;
    auto bound = state.files.Bind(std::move(entry));
    if (!bound) return DosError::kTooManyOpenFiles;
    handle = *bound;
    return DosError::kNone;
}

// A device opens wherever its name leads.
WORD BindDevice(DosState& state, const DeviceName& device, BYTE access, WORD& handle) {
    std::shared_ptr<OpenFileEntry> entry;
    if (WORD error = OpenDevice(state, device, access, entry)) return error;
    auto bound = state.files.Bind(std::move(entry));
    if (!bound) return DosError::kTooManyOpenFiles;
    handle = *bound;
    return DosError::kNone;
}

WORD OpenResolved(DosState& state, const ResolvedPath& resolved, BYTE mode, WORD& handle) {
    BYTE access = static_cast<BYTE>(mode & 7);
    BYTE sharing = static_cast<BYTE>(mode & 0x70);
    if (access > OpenMode::kReadWrite || sharing > OpenMode::kDenyNone) return DosError::kInvalidAccessCode;
    if (!state.files.HasFreeHandle()) return DosError::kTooManyOpenFiles;
    if (resolved.device) return BindDevice(state, *resolved.device, access, handle);
    if (!resolved.entry) return MissingNameError(resolved, DosError::kFileNotFound);
    std::unique_ptr<DriveFile> file;
    if (int error = resolved.drive->drive->Open(*resolved.entry, AccessOf(access), file))
        return NotFoundOr(error, DosError::kAccessDenied);
    EntryStatus status;
    if (file->QuickStatus(status) != 0) return DosError::kAccessDenied;
    bool writes = access != OpenMode::kRead;
    if (writes && (status.attributes & DosAttribute::kReadOnly)) return DosError::kAccessDenied;
    if (WORD error = Admit(state, *file, status, access, sharing)) return error;
    if (WORD error = WriteOut(state, status.identity)) return error;
    return Bind(state, resolved, std::move(file), status, access, sharing, handle);
}

// The file that a create opens: the existing one, emptied once nothing holds it against the
// create, or a new one.
WORD CreatedFile(DosState& state, const ResolvedPath& resolved, std::unique_ptr<DriveFile>& file, EntryStatus& status) {
    Drive& drive = *resolved.drive->drive;
    bool existing = resolved.entry.has_value();
    DrivePath path = resolved.folder;
    path.push_back(resolved.path.name);
    int error =
        existing ? drive.Open(*resolved.entry, FileAccess::ReadWrite, file) : resolved.drive->Create(path, file);
    if (error != 0) return existing ? DosError::kAccessDenied : NotFoundOr(error, DosError::kAccessDenied);
    if (file->QuickStatus(status) != 0) return DosError::kAccessDenied;
    if (existing && (status.attributes & DosAttribute::kReadOnly)) return DosError::kAccessDenied;
    if (WORD error = Admit(state, *file, status, OpenMode::kReadWrite, OpenMode::kCompatibility)) return error;
    if (!existing) return DosError::kNone;
    if (WORD error = WriteOut(state, status.identity)) return error;
    state.files.ForgetReadAhead(status.identity);
    return file->Resize(0) == 0 ? DosError::kNone : DosError::kAccessDenied;
}

// Creates (or, unless `mustBeNew`, empties) the file and opens it for reading and writing.
WORD CreateResolved(DosState& state, const ResolvedPath& resolved, WORD attributes, bool mustBeNew, WORD& handle) {
    if (attributes & kRefusedCreateAttributes) return DosError::kAccessDenied;
    if (!state.files.HasFreeHandle()) return DosError::kTooManyOpenFiles;
    if (resolved.device) return BindDevice(state, *resolved.device, OpenMode::kReadWrite, handle);
    if (resolved.path.name.empty() || !resolved.validName) return DosError::kPathNotFound;
    if (resolved.entry && mustBeNew) return DosError::kFileExists;
    std::unique_ptr<DriveFile> file;
    EntryStatus status;
    if (WORD error = CreatedFile(state, resolved, file, status)) return error;
    // The file is made either way; a host that will not keep the attributes leaves those it has.
    auto wanted = static_cast<BYTE>((attributes & DosAttribute::kChangeable) | DosAttribute::kArchive);
    // A new file has the archive bit alone already; the bit is known set, so its close sets nothing.
    bool archived = true;
    if (resolved.entry || wanted != DosAttribute::kArchive) archived = file->SetAttributes(wanted) == 0;
    return Bind(state, resolved, std::move(file), status, OpenMode::kReadWrite, OpenMode::kCompatibility, handle,
                archived);
}

// Sets the archive bit of a file whose contents changed.
void MarkChanged(DriveFile& file) {
    EntryStatus status;
    if (file.Status(status) != 0 || (status.attributes & DosAttribute::kArchive)) return;
    file.SetAttributes(static_cast<BYTE>(status.attributes | DosAttribute::kArchive));  // as DOS: a close succeeds
}

// Before a call on a file's handle looks at the file: every byte written to it is on the drive.
WORD WriteOutFileOf(DosState& state, const OpenFileEntry& entry) {
    return entry.kind == HandleKind::File ? WriteOut(state, entry.identity) : DosError::kNone;
}

size_t WriteDevice(int descriptor, std::span<const BYTE> buffer) {
    bool failed = false;
    size_t done = 0;
    while (done < buffer.size() && !failed) {
        ssize_t put = write(descriptor, buffer.data() + done, buffer.size() - done);
        if (put < 0 && errno == EINTR) continue;
        failed = put <= 0;
        if (!failed) done += static_cast<size_t>(put);
    }
    return done;
}

}  // namespace

WORD Create(DosState& state, CpuRegisters& registers) {
    ResolvedPath resolved;
    if (WORD error = ResolveName(state, DsDx(registers), resolved)) return error;
    WORD handle = 0;
    if (WORD error = CreateResolved(state, resolved, registers.cx, false, handle)) return error;
    registers.ax = handle;
    return 0;
}

WORD CreateNew(DosState& state, CpuRegisters& registers) {
    ResolvedPath resolved;
    if (WORD error = ResolveName(state, DsDx(registers), resolved)) return error;
    WORD handle = 0;
    if (WORD error = CreateResolved(state, resolved, registers.cx, true, handle)) return error;
    registers.ax = handle;
    return 0;
}

WORD CreateUnique(DosState& state, CpuRegisters& registers) {
    auto directory = ReadDosName(DsDx(registers));
    if (!directory || directory->size() + 9 > kMaxPathLength) return DosError::kPathNotFound;
    // The name goes behind the path in the caller's buffer: it must have room for it.
    SEGPTR nameAt = FarAdvance(DsDx(registers), static_cast<WORD>(directory->size()));
    auto room = FarBytes(nameAt, 9);
    auto now = state.machine.time().Now().time_since_epoch();
    auto seed = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    for (;;) {
        char name[9];
        std::snprintf(name, sizeof name, "%08X", static_cast<unsigned>(seed + state.uniqueCounter++));
        ResolvedPath resolved;
        if (WORD error = state.drives.Resolve(*directory + name, resolved)) return error;
        if (resolved.entry) continue;
        WORD handle = 0;
        if (WORD error = CreateResolved(state, resolved, registers.cx, true, handle)) return error;
        std::copy(name, name + 9, room.begin());
        registers.ax = handle;
        return 0;
    }
}

WORD Open(DosState& state, CpuRegisters& registers) {
    ResolvedPath resolved;
    if (WORD error = ResolveName(state, DsDx(registers), resolved)) return error;
    WORD handle = 0;
    if (WORD error = OpenResolved(state, resolved, registers.al(), handle)) return error;
    registers.ax = handle;
    return 0;
}

// Every close writes the file out, so that closing a duplicate commits it as on DOS. The handle
// is closed also when that fails; the failure is told.
WORD Close(DosState& state, CpuRegisters& registers) {
    auto file = state.files.Find(registers.bx);
    if (!file) return DosError::kInvalidHandle;
    WORD error = WriteOutFileOf(state, *file);
    auto last = state.files.Release(registers.bx);
    if (last && last->kind == HandleKind::File && last->written && !last->archived) MarkChanged(*last->file);
    return error;
}

WORD Commit(DosState& state, CpuRegisters& registers) {
    auto file = state.files.Find(registers.bx);
    if (!file) return DosError::kInvalidHandle;
    return WriteOutFileOf(state, *file);
}

WORD Read(DosState& state, CpuRegisters& registers) {
    auto file = state.files.Find(registers.bx);
    if (!file) return DosError::kInvalidHandle;
    if (!file->MayRead()) return DosError::kAccessDenied;
    auto buffer = FarBytes(DsDx(registers), registers.cx);
    WORD got = 0;
    if (file->kind == HandleKind::File) {
        if (WORD error = ReadFile(state, *file, buffer, got)) return error;
    } else if (file->kind == HandleKind::Clock) {
        got = ReadClock(state, buffer);
    } else if (file->kind == HandleKind::StandardInput && file->descriptor >= 0) {
        ssize_t read = ::read(file->descriptor, buffer.data(), buffer.size());
        if (read < 0) return DosError::kReadFault;
        got = static_cast<WORD>(read);
    }
    registers.ax = got;
    return 0;
}

WORD Write(DosState& state, CpuRegisters& registers) {
    auto file = state.files.Find(registers.bx);
    if (!file) return DosError::kInvalidHandle;
    if (!file->MayWrite()) return DosError::kAccessDenied;
    SEGPTR buffer = DsDx(registers);
    switch (file->kind) {
    case HandleKind::File: {
        WORD written = 0;
        if (WORD error = WriteFile(state, *file, FarBytes(buffer, registers.cx), written)) return error;
        registers.ax = written;
        return 0;
    }
    case HandleKind::Discard:
    case HandleKind::Clock: registers.ax = registers.cx; return 0;  // the clock is not set from here
    case HandleKind::Printer:
        registers.ax = static_cast<WORD>(WriteDevice(file->descriptor, FarBytes(buffer, registers.cx)));
        return 0;
    case HandleKind::StandardError:
        registers.ax = static_cast<WORD>(WriteDevice(2, FarBytes(buffer, registers.cx)));
        return 0;
    default: {  // the console: standard output
        auto bytes = FarBytes(buffer, registers.cx);
        const auto& output = state.configuration.standardOutput;
        if (!output) {
            registers.ax = static_cast<WORD>(WriteDevice(1, bytes));
            return 0;
        }
        output(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        registers.ax = registers.cx;
        return 0;
    }
    }
}

WORD Seek(DosState& state, CpuRegisters& registers) {
    auto file = state.files.Find(registers.bx);
    if (!file) return DosError::kInvalidHandle;
    if (registers.al() > 2) return DosError::kInvalidFunction;
    if (WORD error = WriteOutFileOf(state, *file)) return error;
    auto offset = static_cast<int32_t>(MAKELONG(registers.dx, registers.cx));
    uint32_t base = 0;
    if (registers.al() == 1) base = file->position;
    if (registers.al() == 2 && file->kind == HandleKind::File) {
        EntryStatus status;
        if (file->file->QuickStatus(status) != 0) return DosError::kAccessDenied;
        base = static_cast<uint32_t>(status.size);
    }
    uint32_t position =
        file->kind == HandleKind::File ? static_cast<uint32_t>(base + static_cast<uint32_t>(offset)) : 0;
    file->position = position;
    registers.ax = LOWORD(position);
    registers.dx = HIWORD(position);
    return 0;
}

WORD Duplicate(DosState& state, CpuRegisters& registers) {
    auto file = state.files.Find(registers.bx);
    if (!file) return DosError::kInvalidHandle;
    auto handle = state.files.Bind(file);
    if (!handle) return DosError::kTooManyOpenFiles;
    registers.ax = *handle;
    return 0;
}

WORD FileStamp(DosState& state, CpuRegisters& registers) {
    auto file = state.files.Find(registers.bx);
    if (!file) return DosError::kInvalidHandle;
    if (registers.al() > 1) return DosError::kInvalidFunction;
    // Written out first, so that the stamp is the last write's, and a stamp set is not overwritten.
    if (WORD error = WriteOutFileOf(state, *file)) return error;
    bool isFile = file->kind == HandleKind::File;
    if (registers.al() == 1) {
        if (!isFile) return 0;
        return file->file->SetModified(FromDosStamp({registers.dx, registers.cx})) == 0 ? 0 : DosError::kAccessDenied;
    }
    DosStamp stamp = ToDosStamp(state.machine.time().Now());
    if (isFile) {
        EntryStatus status;
        if (file->file->QuickStatus(status) != 0) return DosError::kAccessDenied;
        stamp = ToDosStamp(status.modified);
    }
    registers.cx = stamp.time;
    registers.dx = stamp.date;
    return 0;
}

}  // namespace win16::DosFunctions
