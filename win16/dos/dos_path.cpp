#include "win16/dos/dos_path.h"

#include <algorithm>
#include <array>

#include "win16/dos/dos_errors.h"

namespace win16 {

namespace {

constexpr std::string_view kRefusedInNames = "\"*+,./:;<=>?[\\]| ";

// Names are checked a character at a time for every entry of a folder: by table, not by search.
constexpr std::array<bool, 256> kNameCharacters = [] {
    std::array<bool, 256> table{};
    for (size_t code = 0x20; code < table.size(); ++code) table[code] = true;
    for (char refused : kRefusedInNames) table[static_cast<unsigned char>(refused)] = false;
    return table;
}();

bool IsNameCharacter(char c) { return kNameCharacters[static_cast<unsigned char>(c)]; }

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), ToUpperAscii);
    return upper;
}

// One part of a pattern: '?' stays, '*' fills the rest, anything after '*' is ignored.
bool FillPatternPart(std::string_view part, char* out, size_t limit) {
    std::fill(out, out + limit, ' ');
    size_t at = 0;
    for (char c : part) {
        if (c == '*') {
            std::fill(out + at, out + limit, '?');
            return true;
        }
        if (at == limit || (c != '?' && !IsNameCharacter(c))) return false;
        out[at++] = ToUpperAscii(c);
    }
    return true;
}

}  // namespace

char ToUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

PathSyntax SplitPath(std::string_view text) {
    PathSyntax syntax;
    if (text.size() >= 2 && text[1] == ':') {
        char letter = ToUpperAscii(text[0]);
        syntax.drive = (letter >= 'A' && letter <= 'Z') ? letter - 'A' : 26;
        text.remove_prefix(2);
    }
    auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    if (!text.empty() && isSeparator(text.front())) {
        syntax.rooted = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return syntax;
    size_t start = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || isSeparator(text[at])) {
            syntax.components.emplace_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    return syntax;
}

WORD ApplyPath(const PathSyntax& syntax, std::vector<std::string> base, DosPath& path) {
    if (syntax.rooted) base.clear();
    path.directory = std::move(base);
    path.name.clear();
    for (size_t index = 0; index < syntax.components.size(); ++index) {
        const std::string& component = syntax.components[index];
        bool last = index + 1 == syntax.components.size();
        if (component == ".") continue;
        if (component == "..") {
            if (path.directory.empty()) return DosError::kPathNotFound;
            path.directory.pop_back();
            continue;
        }
        if (last) {
            path.name = Upper(component);
            break;
        }
        auto name = CanonicalName(component);
        if (!name) return DosError::kPathNotFound;
        path.directory.push_back(*name);
    }
    return DosError::kNone;
}

std::optional<std::string> CanonicalName(std::string_view component) {
    size_t dot = component.find('.');
    size_t baseLength = std::min(dot, component.size());
    size_t extensionLength = dot == std::string_view::npos ? 0 : component.size() - dot - 1;
    if (baseLength == 0 || baseLength > 8 || extensionLength > 3) return std::nullopt;
    // At most twelve characters: the string holds them in place, with no allocation.
    std::string name(component.substr(0, extensionLength == 0 ? baseLength : component.size()));
    for (size_t at = 0; at < name.size(); ++at) {
        if (at == dot) continue;
        if (!IsNameCharacter(name[at])) return std::nullopt;
        name[at] = ToUpperAscii(name[at]);
    }
    return name;
}

std::optional<FcbName> PatternName(std::string_view component) {
    if (component == "." || component == "..") return ToFcbName(component);
    size_t dot = component.find('.');
    std::string_view base = component.substr(0, dot);
    std::string_view extension = dot == std::string_view::npos ? std::string_view{} : component.substr(dot + 1);
    FcbName pattern;
    if (base.empty() || !FillPatternPart(base, pattern.data(), 8) || !FillPatternPart(extension, pattern.data() + 8, 3))
        return std::nullopt;
    return pattern;
}

FcbName ToFcbName(std::string_view canonicalName) {
    FcbName name;
    name.fill(' ');
    if (canonicalName == "." || canonicalName == "..") {
        std::copy(canonicalName.begin(), canonicalName.end(), name.begin());
        return name;
    }
    size_t dot = canonicalName.find('.');
    std::string_view base = canonicalName.substr(0, std::min<size_t>(dot, 8));
    std::copy(base.begin(), base.end(), name.begin());
    if (dot != std::string_view::npos) {
        std::string_view extension = canonicalName.substr(dot + 1, 3);
        std::copy(extension.begin(), extension.end(), name.begin() + 8);
    }
    return name;
}

std::string FromFcbName(const FcbName& name) {
    std::string base(name.begin(), name.begin() + 8);
    std::string extension(name.begin() + 8, name.end());
    base.erase(base.find_last_not_of(' ') + 1);
    extension.erase(extension.find_last_not_of(' ') + 1);
    return extension.empty() ? base : base + "." + extension;
}

bool MatchesPattern(const FcbName& pattern, const FcbName& name) {
    for (size_t at = 0; at < pattern.size(); ++at)
        if (pattern[at] != '?' && pattern[at] != name[at]) return false;
    return true;
}

std::string PathText(const DosPath& path) {
    std::string text{static_cast<char>('A' + path.drive), ':'};
    for (const auto& component : path.directory) text += "\\" + component;
    if (!path.name.empty()) text += "\\" + path.name;
    if (path.directory.empty() && path.name.empty()) text += "\\";
    return text;
}

}  // namespace win16
