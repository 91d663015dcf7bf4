// The command's help, one source for `vudazo help`, `vudazo COMMAND --help`, the man page and the
// shell's completion. Texts are running sentences; whoever shows them lays them out.
#pragma once
#include <iosfwd>
#include <span>
#include <string_view>

namespace cli {

struct Command;

// A paragraph (no term), or a term and what it means.
struct HelpItem {
    std::string_view term;
    std::string_view text;
};

struct CommandHelp {
    std::string_view name;
    std::string_view synopsis;  // after "vudazo "
    std::string_view summary;   // its line in the list of commands
    std::span<const HelpItem> description;
    // What its operands are, one entry a position: "EXPORT" an export's name, else the files'
    // extensions ("mak frm bas"); "..." repeats the one before it.
    std::span<const std::string_view> operands;
};

enum class SectionKind : uint8_t { Text, Examples };

// A part of the help beyond the commands' own; `commands` are those whose help shows it (none: only
// the man page and the overview).
struct HelpSection {
    std::string_view title;
    SectionKind kind;
    std::span<const std::string_view> commands;
    std::span<const HelpItem> items;
};

struct ManualFacts {
    std::string_view name;         // the one line of NAME
    std::string_view description;  // the paragraph after the synopsis
    std::string_view optionRules;  // how options are written
    std::string_view seeAlso;
};

std::span<const CommandHelp> CommandHelps();
const CommandHelp* HelpOf(std::string_view command);
std::span<const HelpSection> HelpSections();
const ManualFacts& Manual();
std::string_view VersionText();

// What `vudazo help` prints: the synopsis, the commands, the rules every command shares.
void WriteOverview(std::ostream& out);
// What `vudazo help COMMAND` and `vudazo COMMAND --help` print: that command's part only.
void WriteCommandHelp(std::ostream& out, const Command& command);

}  // namespace cli
