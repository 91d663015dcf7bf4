#include "vbhost/running/project_entries.h"

#include <cctype>

#include "vbhost/source_text.h"

namespace vbhost {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Components(std::string_view text) {
    std::vector<std::string> components;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find_first_of("\\/", at);
        if (end == std::string_view::npos) end = text.size();
        if (end > at) components.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return components;
}

// The entry of the folder of that name in any case; the name as it stands first.
std::optional<fs::path> Child(const fs::path& folder, const std::string& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return folder / name;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, error))
        if (SameName(entry.path().filename().string(), name)) return folder / entry.path().filename();
    return std::nullopt;
}

// `components` below `start`, .. going up; with `root`, never above it.
std::optional<fs::path> Walk(fs::path at, const std::vector<std::string>& components, bool rooted) {
    size_t depth = 0;
    for (const std::string& component : components) {
        if (component == ".") continue;
        if (component == "..") {
            if (rooted && depth == 0) return std::nullopt;
            if (depth > 0) --depth;
            at /= "..";
            continue;
        }
        std::optional<fs::path> child = Child(at, component);
        if (!child) return std::nullopt;
        at = *child;
        ++depth;
    }
    std::error_code error;
    if (!fs::is_regular_file(at, error)) return std::nullopt;
    return at;
}

// Inside the folder once links are followed: a drive's files lead nowhere else.
bool Inside(const fs::path& path, const fs::path& folder) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(path, error);
    const fs::path root = fs::weakly_canonical(folder, error);
    auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end();
}

std::optional<fs::path> OnDrive(char letter, const std::vector<std::string>& components,
                                const std::vector<win16::DriveMapping>& drives) {
    std::vector<win16::DriveMapping> effective = drives;
    if (effective.empty()) effective.push_back({'C', fs::current_path(), "", false, std::nullopt});
    for (const win16::DriveMapping& drive : effective) {
        if (std::toupper(static_cast<unsigned char>(drive.letter)) != letter) continue;
        std::optional<fs::path> found = Walk(drive.folder, components, true);
        if (found && Inside(*found, drive.folder)) return found;
    }
    return std::nullopt;
}

}  // namespace

std::string FileNameOf(std::string_view entry) {
    size_t cut = entry.find_last_of("\\/:");
    return std::string(cut == std::string_view::npos ? entry : entry.substr(cut + 1));
}

FoundEntry FindProjectEntry(const fs::path& projectFolder, std::string_view entry,
                            const std::vector<win16::DriveMapping>& drives) {
    const bool hasDrive = entry.size() >= 2 && entry[1] == ':' && std::isalpha(static_cast<unsigned char>(entry[0]));
    const bool fromRoot = !entry.empty() && (entry.front() == '\\' || entry.front() == '/');
    if (!hasDrive && !fromRoot) {
        if (std::optional<fs::path> found = Walk(projectFolder, Components(entry), false)) return {found, ""};
        return {std::nullopt, std::string(entry) + " is not there, from the project's folder"};
    }
    const char letter = hasDrive ? static_cast<char>(std::toupper(static_cast<unsigned char>(entry[0]))) : 'C';
    if (std::optional<fs::path> found = OnDrive(letter, Components(entry.substr(hasDrive ? 2 : 0)), drives))
        return {found, ""};
    if (std::optional<fs::path> beside = Walk(projectFolder, {FileNameOf(entry)}, false)) return {beside, ""};
    return {std::nullopt,
            std::string(entry) + " is neither on drive " + std::string(1, letter) + ": nor beside the project"};
}

}  // namespace vbhost
