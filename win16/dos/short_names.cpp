#include "win16/dos/short_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace win16 {

namespace {

// Characters that a short form cannot hold become '_'; spaces and dots are dropped.
std::string ShortPart(std::string_view part, size_t limit) {
    std::string out;
    for (char c : part) {
        if (out.size() == limit) break;
        if (c == ' ' || c == '.') continue;
        std::string candidate(1, c);
        out += CanonicalName(candidate) ? ToUpperAscii(c) : '_';
    }
    return out;
}

// For each width of number, the names that share the shortened stem and extension count up
// from where the last of them stopped, so that a folder of many similar long names costs
// linear time.
std::string ShortForm(const std::string& hostName, const std::unordered_set<std::string>& taken,
                      std::unordered_map<std::string, unsigned>& lastNumbers) {
    std::string_view name = hostName;
    name.remove_prefix(std::min(name.find_first_not_of('.'), name.size()));
    size_t dot = name.rfind('.');
    std::string base = ShortPart(name.substr(0, dot), 8);
    std::string extension = dot == std::string_view::npos ? "" : ShortPart(name.substr(dot + 1), 3);
    if (base.empty()) base = "_";
    std::string suffix = extension.empty() ? "" : "." + extension;
    unsigned first = 1;
    for (size_t digits = 1; digits <= 7; ++digits, first *= 10) {
        std::string stem = base.substr(0, 7 - digits);
        unsigned& number = lastNumbers[stem + suffix];
        number = std::max(number, first - 1);
        while (++number < first * 10) {
            std::string candidate = stem + "~" + std::to_string(number) + suffix;
            if (!taken.contains(candidate)) return candidate;
        }
        --number;
    }
    return "_~" + suffix;  // beyond ten million names that share their stem
}

bool KeepsItsName(const std::string& hostName) {
    auto canonical = CanonicalName(hostName);
    return canonical && hostName.back() != '.';
}

bool IsVisible(const std::filesystem::path& folder, const std::string& hostName, unsigned char type,
               const std::filesystem::path& root) {
    if (hostName == "." || hostName == "..") return false;
    if (type != DT_LNK && type != DT_UNKNOWN) return true;
    return IsInside(folder / hostName, root);
}

}  // namespace

bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    std::error_code error;
    auto target = std::filesystem::canonical(path, error);
    if (error) return false;
    auto relative = target.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

std::vector<HostEntry> ListDirectory(const std::filesystem::path& folder, const std::filesystem::path& root) {
    std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(folder.c_str()), closedir);
    std::vector<HostEntry> entries;
    if (!directory) return entries;
    while (dirent* entry = readdir(directory.get())) {
        std::string name = entry->d_name;
        if (IsVisible(folder, name, entry->d_type, root)) entries.push_back({name, {}, {}});
    }
    std::sort(entries.begin(), entries.end(),
              [](const HostEntry& a, const HostEntry& b) { return a.hostName < b.hostName; });
    std::unordered_set<std::string> taken;
    for (auto& entry : entries) {
        if (!KeepsItsName(entry.hostName)) continue;
        std::string dosName = *CanonicalName(entry.hostName);
        if (taken.insert(dosName).second) entry.dosName = dosName;
    }
    std::unordered_map<std::string, unsigned> lastNumbers;
    for (auto& entry : entries) {
        if (entry.dosName.empty()) {
            entry.dosName = ShortForm(entry.hostName, taken, lastNumbers);
            taken.insert(entry.dosName);
        }
        entry.fcbName = ToFcbName(entry.dosName);
    }
    return entries;
}

std::optional<HostEntry> FindEntry(const std::filesystem::path& folder, const std::string& dosName,
                                   const std::filesystem::path& root) {
    // The upper-case host name sorts before its other case variants, so it owns the DOS name.
    struct stat status;
    if (lstat((folder / dosName).c_str(), &status) == 0 &&
        (!S_ISLNK(status.st_mode) || IsInside(folder / dosName, root)))
        return HostEntry{dosName, dosName, ToFcbName(dosName)};
    for (auto& entry : ListDirectory(folder, root))
        if (entry.dosName == dosName) return entry;
    return std::nullopt;
}

}  // namespace win16
