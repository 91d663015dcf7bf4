// A drive as MS-DOS stands on it: entries named by their host names from the drive's root, files
// opened for reading and writing, the DOS attributes kept with each entry, and the room left. DOS
// itself (8.3 names, handles, sharing, searches, error codes) sits above; a drive answers
// failures with the host's errno values.
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "win16/types.h"

namespace win16 {

// Host names from the drive's root; empty: the root itself.
using DrivePath = std::vector<std::string>;

// Only regular files and directories are files to DOS; anything else (a FIFO, a socket, a device)
// is Other and is never opened.
enum class EntryKind { File, Directory, Other };

// Two opens of the same file have the same identity, whatever names led to it.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct EntryStatus {
    EntryKind kind = EntryKind::Other;
    FileIdentity identity;
    uint64_t size = 0;
    std::chrono::system_clock::time_point modified;
    BYTE attributes = 0;  // DOS attributes, the directory bit included
};

struct DriveSpace {
    uint64_t total = 0;
    uint64_t free = 0;
};

// What an open holds against the opens of other programs on the host: its own access and what
// its sharing mode denies. Compatibility mode shuts out every other mode, and the compatibility
// opens of every other program.
struct ShareClaim {
    bool reads = false;
    bool writes = false;
    bool deniesRead = false;
    bool deniesWrite = false;
    bool compatibility = false;
    uint64_t program = 0;  // which program opens: a number of its own, chosen at random
};

enum class FileAccess { Read, Write, ReadWrite };

// A regular file of the drive, open.
class DriveFile {
public:
    virtual ~DriveFile() = default;

    virtual int Status(EntryStatus& status) = 0;
    // The same but for hidden, system and archive (left out), as Drive::QuickStatus.
    virtual int QuickStatus(EntryStatus& status) = 0;
    // The count of bytes read at `position`: fewer than asked at the end of the file, and a drive
    // may give fewer before it; -errno when the read fails.
    virtual int64_t Read(std::span<BYTE> buffer, uint64_t position) = 0;
    // The count of bytes written, fewer than asked when the drive is full (-ENOSPC once nothing
    // fits); -errno when the write fails.
    virtual int64_t Write(std::span<const BYTE> buffer, uint64_t position) = 0;
    virtual int Resize(uint64_t size) = 0;
    virtual int SetModified(std::chrono::system_clock::time_point moment) = 0;
    virtual int SetAttributes(BYTE attributes) = 0;
    // Holds `claim` for as long as the file is open; false when an open by another program
    // conflicts with it.
    virtual bool Share(const ShareClaim& claim) = 0;
};

// A folder of the drive, open.
class DriveDirectory {
public:
    virtual ~DriveDirectory() = default;

    // The names in the folder; entries that lead nowhere or out of the drive are left out.
    virtual int List(std::vector<std::string>& names) = 0;
    // The status of the entry `name` of the folder, as Drive::Status gives it; asked from several
    // threads at once, for the entries of a large folder.
    virtual int Status(const std::string& name, EntryStatus& status) = 0;
};

class Drive {
public:
    virtual ~Drive() = default;

    virtual const std::string& Label() const = 0;  // empty: no volume label
    virtual bool IsRemote() const = 0;
    virtual DriveSpace Space() = 0;
    // Whether writes fall short exactly where Space().free runs out (a capacity), so that the
    // room for bytes can be counted before they are written; otherwise only the host's disk
    // limits them, and tells as it writes.
    virtual bool LimitsRoom() const = 0;

    // The folder at `path`, open for listing it and its entries' status.
    virtual int OpenDirectory(const DrivePath& path, std::unique_ptr<DriveDirectory>& directory) = 0;
    // The folder at `path` as QuickStatus gives it, and in `mark` a mark of its entries that stays
    // the same until anyone on this host adds, removes or renames one of them (nothing when the
    // drive cannot tell).
    virtual int MarkedStatus(const DrivePath& path, EntryStatus& status, std::optional<uint64_t>& mark) = 0;
    // The mark alone, for the folder at `path` that a status has just shown to be `identity`.
    virtual std::optional<uint64_t> EntriesMark(const DrivePath& path, const FileIdentity& identity) = 0;
    // The entry at `path`, links followed.
    virtual int Status(const DrivePath& path, EntryStatus& status) = 0;
    // The same but for hidden, system and archive (left out), which cost a look of their own.
    virtual int QuickStatus(const DrivePath& path, EntryStatus& status) = 0;
    // Opens an existing regular file (EACCES for anything else).
    virtual int Open(const DrivePath& path, FileAccess access, std::unique_ptr<DriveFile>& file) = 0;
    // Makes a new, empty file open for reading and writing, its attributes the archive bit alone;
    // EEXIST when the name is taken.
    virtual int Create(const DrivePath& path, std::unique_ptr<DriveFile>& file) = 0;
    // Remove and Rename act on the entry itself, also when it is a link.
    virtual int Remove(const DrivePath& path) = 0;
    virtual int Rename(const DrivePath& from, const DrivePath& to) = 0;
    virtual int MakeDirectory(const DrivePath& path) = 0;
    virtual int RemoveDirectory(const DrivePath& path) = 0;
    // Keeps read-only, hidden, system and archive.
    virtual int SetAttributes(const DrivePath& path, BYTE attributes) = 0;
};

}  // namespace win16
