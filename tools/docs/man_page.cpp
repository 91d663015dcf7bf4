#include "tools/docs/man_page.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tools/vudazo/commands.h"
#include "tools/vudazo/help.h"

namespace docs {

namespace {

using cli::HelpItem;
using cli::OptionSpec;

// Text as roff reads it: a backslash is \e, every hyphen a minus (so that options copy as typed),
// and a line that starts with a dot or an apostrophe would be a request.
std::string Roff(std::string_view text) {
    std::string result;
    for (char c : text) {
        if (c == '\\') result += "\\e";
        else if (c == '-') result += "\\-";
        else result += c;
    }
    if (result.starts_with('.') || result.starts_with('\'')) result.insert(0, "\\&");
    return result;
}

std::string Bold(std::string_view text) { return "\\fB" + Roff(text) + "\\fR"; }

void WriteItems(std::ostream& out, std::span<const HelpItem> items) {
    for (const HelpItem& item : items) {
        if (item.term.empty()) out << ".PP\n" << Roff(item.text) << '\n';
        else out << ".TP\n" << Bold(item.term) << '\n' << Roff(item.text) << '\n';
    }
}

bool IsMachineOption(const OptionSpec& option) {
    return std::ranges::any_of(cli::MachineOptionTable(),
                               [&](const OptionSpec& each) { return each.name == option.name; });
}

std::string OptionTerm(const OptionSpec& option) {
    std::string term = Bold(option.name);
    if (option.TakesValue()) term += " \\fI" + Roff(option.value) + "\\fR";
    return term;
}

// "call, batch and run"
template <typename Predicate>
std::string CommandsThat(Predicate predicate) {
    std::vector<std::string_view> names;
    for (const cli::Command& command : cli::Commands())
        if (predicate(command)) names.push_back(command.name);
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// The options that are not the machine's, each once, with the commands that take it.
void WriteOptions(std::ostream& out) {
    std::vector<std::string_view> seen;
    for (const cli::Command& command : cli::Commands()) {
        for (const OptionSpec& option : command.options) {
            if (IsMachineOption(option) || std::ranges::find(seen, option.name) != seen.end()) continue;
            seen.push_back(option.name);
            auto takes = [&](const cli::Command& other) {
                return std::ranges::any_of(other.options, [&](const OptionSpec& o) { return o.name == option.name; });
            };
            out << ".TP\n"
                << OptionTerm(option) << '\n'
                << Roff(option.help) << "\n.br\nTaken by " << CommandsThat(takes) << ".\n";
        }
    }
    auto takesTheMachine = [](const cli::Command& command) {
        return std::ranges::any_of(command.options, IsMachineOption);
    };
    out << ".SS Machine options\n.PP\nThe machine that " << CommandsThat(takesTheMachine) << " run on.\n";
    for (const OptionSpec& option : cli::MachineOptionTable())
        out << ".TP\n" << OptionTerm(option) << '\n' << Roff(option.help) << '\n';
}

void WriteCommands(std::ostream& out) {
    for (const cli::CommandHelp& help : cli::CommandHelps()) {
        out << ".TP\n" << Bold("vudazo " + std::string(help.synopsis)) << '\n';
        bool first = true;
        for (const HelpItem& paragraph : help.description) {
            if (!first) out << ".IP\n";
            out << Roff(paragraph.text) << '\n';
            first = false;
        }
    }
    out << ".TP\n"
        << Bold("vudazo help [COMMAND]") << '\n'
        << "The overview of the commands, or one command's part of this page: its options and rules.\n"
        << ".TP\n"
        << Bold("vudazo --version") << "\nThe version of vudazo.\n";
}

void WriteExamples(std::ostream& out, std::span<const HelpItem> items) {
    for (const HelpItem& example : items)
        out << ".PP\n" << Roff(example.text) << "\n.PP\n.RS 4\n.nf\n" << Roff(example.term) << "\n.fi\n.RE\n";
}

}  // namespace

void WriteManPage(std::ostream& out) {
    const cli::ManualFacts& manual = cli::Manual();
    // Not hyphenated, ragged right: names and options stay whole.
    out << ".TH VUDAZO 1 \"\" \"" << cli::VersionText() << "\" \"User Commands\"\n.nh\n.ad l\n"
        << ".SH NAME\nvudazo \\- " << Roff(manual.name) << "\n.SH SYNOPSIS\n.nf\n";
    for (const cli::CommandHelp& help : cli::CommandHelps())
        out << Bold("vudazo " + std::string(help.synopsis)) << '\n';
    out << Bold("vudazo help") << " [COMMAND]\n" << Bold("vudazo --version") << "\n.fi\n";
    out << ".SH DESCRIPTION\n" << Roff(manual.description) << '\n';
    out << ".SH COMMANDS\n";
    WriteCommands(out);
    out << ".SH OPTIONS\n" << Roff(manual.optionRules) << '\n';
    WriteOptions(out);
    for (const cli::HelpSection& section : cli::HelpSections()) {
        out << ".SH " << section.title << '\n';
        if (section.kind == cli::SectionKind::Examples) WriteExamples(out, section.items);
        else WriteItems(out, section.items);
    }
    out << ".SH SEE ALSO\n" << Roff(manual.seeAlso) << '\n';
}

}  // namespace docs
