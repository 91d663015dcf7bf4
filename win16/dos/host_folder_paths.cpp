// Dos::PathOfHostFolder: where the host finds a folder of its own (a program's) on the drives.
#include <algorithm>

#include "win16/dos/dos.h"
#include "win16/dos/dos_state.h"
#include "win16/dos/short_names.h"

namespace win16 {

namespace {

// `folder`'s names below `root`, or none when it lies elsewhere.
std::optional<std::vector<std::string>> Below(const std::filesystem::path& root, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(folder, error);
    const std::filesystem::path top = std::filesystem::weakly_canonical(root, error);
    auto [topEnd, realAt] = std::mismatch(top.begin(), top.end(), real.begin(), real.end());
    if (topEnd != top.end()) return std::nullopt;
    std::vector<std::string> names;
    for (; realAt != real.end(); ++realAt)
        if (!realAt->empty()) names.push_back(realAt->string());
    return names;
}

}  // namespace

std::optional<std::string> Dos::PathOfHostFolder(const std::filesystem::path& folder) {
    std::vector<DriveMapping> mappings = state_->configuration.drives;
    if (mappings.empty()) mappings.push_back({'C', std::filesystem::current_path(), "", false, std::nullopt});
    for (const DriveMapping& mapping : mappings) {
        std::optional<std::vector<std::string>> names = Below(mapping.folder, folder);
        MountedDrive* drive = state_->drives.Find(ToUpperAscii(mapping.letter) - 'A');
        if (!names || drive == nullptr) continue;
        std::string path = std::string(1, ToUpperAscii(mapping.letter)) + ":";
        DrivePath at;
        for (const std::string& name : *names) {
            std::unique_ptr<DriveDirectory> directory;
            if (drive->drive->OpenDirectory(at, directory) != 0) return std::nullopt;
            std::vector<HostEntry> entries = ListDirectory(*directory);
            auto entry = std::ranges::find(entries, name, &HostEntry::hostName);
            if (entry == entries.end()) return std::nullopt;
            path += "\\" + entry->dosName;
            at.push_back(name);
        }
        return names->empty() ? path + "\\" : path;
    }
    return std::nullopt;
}

}  // namespace win16
