// The DOS attributes of host files: read-only, hidden, system and archive in the extended
// attribute user.DOSATTRIB as the text "0xNN", read-only mirrored in the write permission.
// Where the file system keeps no extended attributes, they live in memory for the machine's
// lifetime (said once on standard error).
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <utility>

#include "win16/types.h"

namespace win16 {

namespace DosAttribute {
constexpr BYTE kReadOnly = 0x01;
constexpr BYTE kHidden = 0x02;
constexpr BYTE kSystem = 0x04;
constexpr BYTE kVolumeLabel = 0x08;
constexpr BYTE kDirectory = 0x10;
constexpr BYTE kArchive = 0x20;
constexpr BYTE kChangeable = kReadOnly | kHidden | kSystem | kArchive;
}  // namespace DosAttribute

class AttributeStore {
public:
    // The attributes of an existing host file or folder (following links).
    BYTE Get(const std::filesystem::path& path);
    // The same, with the host's status of the file at hand.
    BYTE Get(const std::filesystem::path& path, const struct stat& status);
    // Sets read-only, hidden, system and archive; false when the host refuses.
    bool Set(const std::filesystem::path& path, BYTE attributes);
    // Notes the archive bit after a change to the file's contents.
    void MarkChanged(const std::filesystem::path& path);

private:
    using FileKey = std::pair<dev_t, ino_t>;
    bool UseMemory(int error);

    bool inMemory_ = false;
    std::map<FileKey, BYTE> memory_;
};

}  // namespace win16
