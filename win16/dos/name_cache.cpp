#include "win16/dos/name_cache.h"

#include <algorithm>

#include "win16/dos/short_names.h"

namespace win16 {

std::optional<std::string> NameCache::HostName(Drive& drive, const DrivePath& folder, const std::string& dosName,
                                               std::optional<EntryStatus>* seen) {
    // The upper-case host name sorts before its other case variants, so it owns the DOS name.
    DrivePath exact = folder;
    exact.push_back(dosName);
    EntryStatus status;
    if (drive.QuickStatus(exact, status) == 0) {
        if (seen != nullptr) *seen = status;
        return dosName;
    }
    const Folder* names = Current(drive, folder);
    if (names == nullptr) return std::nullopt;
    auto found = names->hostNames.find(dosName);
    if (found == names->hostNames.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> NameCache::EntryName(Drive& drive, const DrivePath& folder, const std::string& dosName,
                                                const std::optional<EntryStatus>& folderStatus) {
    auto kept = folders_.find(folder);
    if (kept == folders_.end()) {
        // A folder whose names are looked up again and again is listed once and kept.
        if (looks_.size() > kKept * 4) looks_.clear();
        if (++looks_[folder] < kLooksBeforeListing) return HostName(drive, folder, dosName);
        looks_.erase(folder);
        const Folder* names = Current(drive, folder);
        if (names == nullptr) return std::nullopt;
        auto found = names->hostNames.find(dosName);
        if (found == names->hostNames.end()) return std::nullopt;
        return found->second;
    }
    std::optional<uint64_t> mark;
    EntryStatus status;
    if (folderStatus) {
        status = *folderStatus;
        mark = drive.EntriesMark(folder, status.identity);
    }
    if (!mark && drive.MarkedStatus(folder, status, mark) != 0) return HostName(drive, folder, dosName);
    // Changed names are looked up as HostName does, lest every look list a busy folder again.
    if (!mark || !Holds(kept->second, *mark, status)) return HostName(drive, folder, dosName);
    auto found = kept->second.hostNames.find(dosName);
    if (found == kept->second.hostNames.end()) return std::nullopt;
    return found->second;
}

void NameCache::Added(Drive& drive, const DrivePath& folder, const std::string& dosName) {
    auto kept = folders_.find(folder);
    if (kept == folders_.end()) return;
    std::optional<uint64_t> mark;
    EntryStatus status;
    if (drive.MarkedStatus(folder, status, mark) != 0 || !mark) {
        folders_.erase(kept);
        return;
    }
    // A name that no entry had changes no other entry's short form.
    kept->second.mark = *mark;
    kept->second.modified = status.modified;
    kept->second.hostNames.emplace(dosName, dosName);
}

bool NameCache::Holds(const Folder& names, uint64_t mark, const EntryStatus& status) {
    return names.mark == mark && names.identity == status.identity && names.modified == status.modified;
}

const NameCache::Folder* NameCache::Current(Drive& drive, const DrivePath& folder) {
    // Both are taken before the listing, so that a change made during it lists again.
    std::optional<uint64_t> mark;
    EntryStatus status;
    if (drive.MarkedStatus(folder, status, mark) != 0) return nullptr;
    auto kept = folders_.find(folder);
    if (mark && kept != folders_.end() && Holds(kept->second, *mark, status)) return &kept->second;
    std::unique_ptr<DriveDirectory> directory;
    if (drive.OpenDirectory(folder, directory) != 0) return nullptr;
    Folder names{mark.value_or(0), status.identity, status.modified, {}, 0};
    for (auto& entry : ListDirectory(*directory)) names.hostNames.emplace(entry.dosName, std::move(entry.hostName));
    if (!mark) {
        unkept_ = std::move(names);
        return &unkept_;
    }
    Keep(folder, std::move(names));
    return &folders_[folder];
}

void NameCache::Keep(const DrivePath& folder, Folder names) {
    if (!folders_.contains(folder) && folders_.size() >= kKept) {
        auto oldest = std::min_element(folders_.begin(), folders_.end(),
                                       [](const auto& a, const auto& b) { return a.second.listed < b.second.listed; });
        folders_.erase(oldest);
    }
    names.listed = ++listings_;
    folders_[folder] = std::move(names);
}

}  // namespace win16
