#include "tools/vudazo/help.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tools/vudazo/commands.h"

namespace cli {

namespace {

constexpr size_t kWidth = 79;
constexpr size_t kWidestTerm = 30;

// The words of `text` in lines of at most `width - indent` characters after `indent` blanks; a word
// longer than a line stands alone.
std::string Wrapped(std::string_view text, size_t indent, size_t firstIndent) {
    std::string result;
    std::string line(firstIndent, ' ');
    size_t start = 0;
    auto flush = [&] {
        result += line + '\n';
        line.assign(indent, ' ');
    };
    while (start < text.size()) {
        size_t end = std::min(text.find(' ', start), text.size());
        std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) {
            line += ' ';  // two blanks in a text stay two
            continue;
        }
        bool lineEmpty = line.find_first_not_of(' ') == std::string::npos;
        if (!lineEmpty && line.size() + 1 + word.size() > kWidth) flush();
        if (line.find_first_not_of(' ') != std::string::npos) line += ' ';
        line += word;
    }
    if (line.find_first_not_of(' ') != std::string::npos) flush();
    return result;
}

// Terms in a column as wide as the widest (within reason), their texts beside them.
void WriteItems(std::ostream& out, std::span<const HelpItem> items) {
    size_t column = 0;
    for (const HelpItem& item : items)
        if (item.term.size() <= kWidestTerm) column = std::max(column, item.term.size());
    const size_t indent = 2 + column + 2;
    for (const HelpItem& item : items) {
        if (item.term.empty()) {
            out << Wrapped(item.text, 0, 0);
            continue;
        }
        std::string term = "  " + std::string(item.term);
        if (term.size() + 2 > indent) {
            out << term << '\n' << Wrapped(item.text, indent, indent);
        } else {
            std::string text = Wrapped(item.text, indent, indent);
            out << term << text.substr(term.size());
        }
    }
}

void WriteExamples(std::ostream& out, std::span<const HelpItem> items) {
    for (const HelpItem& item : items) out << "  " << item.term << '\n' << Wrapped(item.text, 6, 6);
}

std::string Heading(std::string_view title) {
    std::string heading(title);
    for (size_t i = 1; i < heading.size(); ++i)
        heading[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(heading[i])));
    return heading + ":\n";
}

std::string OptionTerm(const OptionSpec& option) {
    return option.TakesValue() ? std::string(option.name) + ' ' + std::string(option.value) : std::string(option.name);
}

bool IsMachineOption(const OptionSpec& option) {
    return std::ranges::any_of(MachineOptionTable(), [&](const OptionSpec& each) { return each.name == option.name; });
}

void WriteOptions(std::ostream& out, std::span<const OptionSpec> options) {
    std::vector<std::string> terms;
    for (const OptionSpec& option : options) terms.push_back(OptionTerm(option));
    std::vector<HelpItem> items;
    for (size_t i = 0; i < options.size(); ++i) items.push_back({terms[i], options[i].help});
    WriteItems(out, items);
}

bool Concerns(const HelpSection& section, std::string_view command) {
    return std::ranges::find(section.commands, command) != section.commands.end();
}

// An example concerns the command it runs: "vudazo call ...".
bool ExampleOf(const HelpItem& example, std::string_view command) {
    std::string prefix = "vudazo " + std::string(command) + ' ';
    return example.term.starts_with(prefix);
}

}  // namespace

std::string_view VersionText() { return "vudazo " VUDAZO_VERSION; }

void WriteOverview(std::ostream& out) {
    out << "usage: vudazo COMMAND [OPTIONS] [ARGUMENTS]\n"
           "       vudazo help [COMMAND]\n"
           "       vudazo --version\n\n"
        << Wrapped(Manual().description, 0, 0) << '\n'
        << "Commands:\n";
    std::vector<HelpItem> commands;
    for (const CommandHelp& help : CommandHelps()) commands.push_back({help.synopsis, help.summary});
    commands.push_back({"help [COMMAND]", "this overview, or one command's part in full"});
    WriteItems(out, commands);
    out << '\n' << Wrapped(Manual().optionRules, 0, 0) << '\n';
    for (const HelpSection& section : HelpSections()) {
        if (section.title != "EXIT STATUS") continue;
        out << Heading(section.title);
        WriteItems(out, section.items);
    }
    out << '\n'
        << Wrapped("vudazo help COMMAND shows a command's options and rules in full; man vudazo shows all.", 0, 0);
}

void WriteCommandHelp(std::ostream& out, const Command& command) {
    const CommandHelp* help = HelpOf(command.name);
    if (help == nullptr) return;
    out << "usage: vudazo " << help->synopsis << "\n\n";
    for (const HelpItem& paragraph : help->description) out << Wrapped(paragraph.text, 0, 0) << '\n';
    std::vector<OptionSpec> own;
    std::ranges::copy_if(command.options, std::back_inserter(own),
                         [](const OptionSpec& o) { return !IsMachineOption(o); });
    out << "Options:\n";
    WriteOptions(out, own);
    if (own.size() < command.options.size()) {
        out << "\nMachine options:\n";
        WriteOptions(out, MachineOptionTable());
    }
    for (const HelpSection& section : HelpSections()) {
        if (!Concerns(section, command.name)) continue;
        if (section.kind == SectionKind::Examples) {
            std::vector<HelpItem> examples;
            std::ranges::copy_if(section.items, std::back_inserter(examples),
                                 [&](const HelpItem& example) { return ExampleOf(example, command.name); });
            if (examples.empty()) continue;
            out << '\n' << Heading(section.title);
            WriteExamples(out, examples);
            continue;
        }
        out << '\n' << Heading(section.title);
        WriteItems(out, section.items);
    }
}

}  // namespace cli
