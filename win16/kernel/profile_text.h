// The text of a profile file (WIN.INI, SYSTEM.INI, a program's own .INI) as KERNEL reads and
// edits it: [section] lines, key=value lines beneath them, comments after ';'. Sections and keys
// are found in any case, the first of a name winning; blanks around names and values do not
// count. An edit changes only the lines it must; every other byte stays as it was.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

class ProfileText {
public:
    // Reading stops at a Ctrl+Z, as at the end of a text file.
    explicit ProfileText(std::string_view contents = {});

    // The value of the key, its enclosing quotes (a pair of ' or ") taken off.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // The keys of the section, in the file's order; none when there is no such section.
    std::vector<std::string> Keys(std::string_view section) const;

    // A key that exists gets the new value in its own line; a new one goes after the section's
    // last line, and a new section at the end of the file, after a blank line.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void Remove(std::string_view section, std::string_view key);
    void RemoveSection(std::string_view section);

    std::string contents() const;

private:
    struct Line {
        std::string text;    // without its line ending
        std::string ending;  // "\r\n", "\n", or none for a last line that has none
    };
    struct Range {
        size_t header;
        size_t end;  // the next section's header, or the end of the file
    };
    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<size_t> FindKey(const Range& range, std::string_view key) const;

    std::vector<Line> lines_;
};

}  // namespace win16
