// Open files: the program's handle table (handles 0 to 4 the standard devices) over shared
// open-file entries (a duplicated handle shares its entry, its file pointer and the bytes it
// holds back), and the sharing rules of function 3Dh between every open of the same file in this
// machine.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "win16/dos/dos_configuration.h"
#include "win16/dos/drive.h"
#include "win16/dos/read_ahead.h"
#include "win16/dos/unique_fd.h"
#include "win16/dos/write_behind.h"
#include "win16/types.h"

namespace win16 {

// StandardInput reads `descriptor` (none: nothing) and writes standard output, as the console;
// Printer writes its own `port`; Clock reads CLOCK$'s record.
enum class HandleKind { File, StandardInput, StandardOutput, StandardError, Discard, Printer, Clock };

// The low byte of function 3Dh's mode: access in bits 0-2, sharing in bits 4-6.
namespace OpenMode {
constexpr BYTE kRead = 0;
constexpr BYTE kWrite = 1;
constexpr BYTE kReadWrite = 2;
constexpr BYTE kCompatibility = 0x00;
constexpr BYTE kDenyAll = 0x10;
constexpr BYTE kDenyWrite = 0x20;
constexpr BYTE kDenyRead = 0x30;
constexpr BYTE kDenyNone = 0x40;
}  // namespace OpenMode

// What an open with `access` and `sharing` holds, and whether two such holds exclude each other.
ShareClaim ClaimOf(BYTE access, BYTE sharing);
bool Conflict(const ShareClaim& held, const ShareClaim& wanted);

struct OpenFileEntry {
    bool MayRead() const { return (access & 7) != OpenMode::kWrite; }
    bool MayWrite() const { return (access & 7) != OpenMode::kRead; }

    HandleKind kind = HandleKind::File;
    int descriptor = -1;           // a device's host descriptor
    UniqueFd port;                 // the file a printer port's bytes go to
    std::shared_ptr<Drive> drive;  // a file's drive, kept while the file is open
    std::unique_ptr<DriveFile> file;
    std::string name;  // the DOS path it was opened by
    FileIdentity identity;
    BYTE access = OpenMode::kRead;
    BYTE sharing = OpenMode::kCompatibility;
    uint32_t position = 0;
    bool written = false;
    bool archived = false;  // its archive bit is set already (this open made it so): a close leaves it
    ReadAhead readAhead;
    WriteBehind writeBehind;  // held by at most one open of a file, so bytes land in their order
};

// An open of a device, shared by every program (deny none).
std::shared_ptr<OpenFileEntry> DeviceEntry(HandleKind kind, int descriptor, BYTE access);

class FileTable {
public:
    static constexpr WORD kHandles = 20;

    // Handle 0 reads what the configuration says; throws when its file cannot be opened.
    explicit FileTable(const DosConfiguration& configuration);
    // Writes out what the open files hold back; what the drive refuses is told on standard error.
    ~FileTable();
    FileTable(const FileTable&) = delete;
    FileTable& operator=(const FileTable&) = delete;

    // The entry behind `handle`, or null when it is not open.
    std::shared_ptr<OpenFileEntry> Find(WORD handle) const;
    // A new open of CON: it reads what handle 0 reads at the start, and writes standard output.
    std::shared_ptr<OpenFileEntry> Console(BYTE access) const;
    // The lowest free handle within the limit, bound to `entry`; nothing when all are taken.
    std::optional<WORD> Bind(std::shared_ptr<OpenFileEntry> entry);
    bool HasFreeHandle() const;
    // Frees `handle`; the entry when this was its last handle.
    std::shared_ptr<OpenFileEntry> Release(WORD handle);
    // Whether an open of `file` that holds `wanted` conflicts with an existing one.
    bool Conflicts(const FileIdentity& file, const ShareClaim& wanted) const;
    bool IsOpen(const FileIdentity& file) const;
    // The file's attributes were set by name: what its opens knew of them holds no more.
    void ForgetAttributes(const FileIdentity& file);
    // Drops what every open of the file has read ahead: its bytes or its length are changing.
    void ForgetReadAhead(const FileIdentity& file);
    // Gives the drive the bytes that the opens of the file hold back (but those of `keeping`):
    // 0, or the errno of the first write that failed, its bytes still held.
    int WriteOut(const FileIdentity& file, const OpenFileEntry* keeping = nullptr);
    // The same for every open file; the first failure's errno.
    int WriteOutAll();
    // The room on `drive` that bytes held back will take.
    uint64_t RoomHeldBack(const Drive& drive) const;

private:
    UniqueFd standardInputFile_;
    int consoleInput_ = -1;  // what CON reads: -1 nothing
    std::array<std::shared_ptr<OpenFileEntry>, kHandles> handles_;
    WORD limit_;
};

}  // namespace win16
