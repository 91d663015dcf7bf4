#include "win16/kernel/profile_text.h"

#include "win16/user/ansi_characters.h"

namespace win16 {

namespace {

constexpr char kEndOfText = 0x1A;
constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool SameName(std::string_view first, std::string_view second) {
    first = Trimmed(first);
    second = Trimmed(second);
    if (first.size() != second.size()) return false;
    for (size_t i = 0; i < first.size(); ++i)
        if (AnsiUpperChar(static_cast<BYTE>(first[i])) != AnsiUpperChar(static_cast<BYTE>(second[i]))) return false;
    return true;
}

// The name of a "[name]" line; a line without its closing bracket names what follows the opening one.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trimmed(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    return Trimmed(line.substr(0, line.find(']')));
}

// A line that is neither blank, nor a comment, nor a section's: its key, and all of it when it
// holds no '='.
std::optional<std::string_view> KeyOf(std::string_view line) {
    std::string_view trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.front() == ';' || SectionOf(line)) return std::nullopt;
    return Trimmed(trimmed.substr(0, trimmed.find('=')));
}

std::string ValueOf(std::string_view line) {
    size_t equals = line.find('=');
    std::string_view value = equals == std::string_view::npos ? std::string_view{} : Trimmed(line.substr(equals + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

constexpr std::string_view kNewLine = "\r\n";

}  // namespace

ProfileText::ProfileText(std::string_view contents) {
    contents = contents.substr(0, contents.find(kEndOfText));
    while (!contents.empty()) {
        size_t end = contents.find('\n');
        if (end == std::string_view::npos) {
            lines_.push_back({std::string(contents), ""});
            break;
        }
        bool crlf = end > 0 && contents[end - 1] == '\r';
        lines_.push_back({std::string(contents.substr(0, crlf ? end - 1 : end)), crlf ? "\r\n" : "\n"});
        contents.remove_prefix(end + 1);
    }
}

std::optional<ProfileText::Range> ProfileText::FindSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        std::optional<std::string_view> name = SectionOf(lines_[i].text);
        if (!name || !SameName(*name, section)) continue;
        size_t end = i + 1;
        while (end < lines_.size() && !SectionOf(lines_[end].text)) ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> ProfileText::FindKey(const Range& range, std::string_view key) const {
    for (size_t i = range.header + 1; i < range.end; ++i) {
        std::optional<std::string_view> name = KeyOf(lines_[i].text);
        if (name && SameName(*name, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> ProfileText::Value(std::string_view section, std::string_view key) const {
    std::optional<Range> range = FindSection(section);
    if (!range) return std::nullopt;
    std::optional<size_t> line = FindKey(*range, key);
    if (!line) return std::nullopt;
    return ValueOf(lines_[*line].text);
}

std::vector<std::string> ProfileText::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    std::optional<Range> range = FindSection(section);
    if (!range) return keys;
    for (size_t i = range->header + 1; i < range->end; ++i)
        if (std::optional<std::string_view> key = KeyOf(lines_[i].text)) keys.emplace_back(*key);
    return keys;
}

void ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::optional<Range> range = FindSection(section);
    if (range) {
        if (std::optional<size_t> line = FindKey(*range, key)) {
            lines_[*line].text = std::string(*KeyOf(lines_[*line].text)) + "=" + std::string(value);
            return;
        }
        size_t after = range->end;
        while (after > range->header + 1 && Trimmed(lines_[after - 1].text).empty()) --after;
        if (lines_[after - 1].ending.empty()) lines_[after - 1].ending = kNewLine;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after),
                      {std::string(Trimmed(key)) + "=" + std::string(value), std::string(kNewLine)});
        return;
    }
    if (!lines_.empty()) {
        if (lines_.back().ending.empty()) lines_.back().ending = kNewLine;
        if (!Trimmed(lines_.back().text).empty()) lines_.push_back({"", std::string(kNewLine)});
    }
    lines_.push_back({"[" + std::string(Trimmed(section)) + "]", std::string(kNewLine)});
    lines_.push_back({std::string(Trimmed(key)) + "=" + std::string(value), std::string(kNewLine)});
}

void ProfileText::Remove(std::string_view section, std::string_view key) {
    std::optional<Range> range = FindSection(section);
    if (!range) return;
    if (std::optional<size_t> line = FindKey(*range, key))
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
}

void ProfileText::RemoveSection(std::string_view section) {
    std::optional<Range> range = FindSection(section);
    if (!range) return;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
}

std::string ProfileText::contents() const {
    std::string text;
    for (const Line& line : lines_) text += line.text + line.ending;
    return text;
}

}  // namespace win16
