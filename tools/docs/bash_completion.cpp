#include "tools/docs/bash_completion.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tools/vudazo/commands.h"
#include "tools/vudazo/help.h"

namespace docs {

namespace {

using cli::OptionSpec;

// A glob that takes the extension in any case: mak -> *.[mM][aA][kK].
std::string AnyCase(std::string_view extension) {
    std::string glob = "*.";
    for (char c : extension) {
        auto letter = static_cast<unsigned char>(c);
        glob += '[';
        glob += static_cast<char>(std::tolower(letter));
        glob += static_cast<char>(std::toupper(letter));
        glob += ']';
    }
    return glob;
}

// Files of the extensions, or export names: what an operand of a position may be.
std::string OperandWords(std::string_view operand) {
    if (operand == "EXPORT") return "_vudazo_words \"$_vudazo_exports\"";
    std::string globs;
    for (size_t start = 0; start < operand.size();) {
        size_t end = std::min(operand.find(' ', start), operand.size());
        globs += " '" + AnyCase(operand.substr(start, end - start)) + "'";
        start = end + 1;
    }
    return "_vudazo_files" + globs;
}

// Every option of every command, once.
std::vector<OptionSpec> EveryOption() {
    std::vector<OptionSpec> every;
    for (const cli::Command& command : cli::Commands())
        for (const OptionSpec& option : command.options)
            if (std::ranges::none_of(every, [&](const OptionSpec& seen) { return seen.name == option.name; }))
                every.push_back(option);
    return every;
}

// A value of few choices is offered, a file's name completed; any other value is the user's.
void WriteOptionValues(std::ostream& out) {
    out << "    case $prev in\n";
    std::string free;
    for (const OptionSpec& option : EveryOption()) {
        if (!option.TakesValue()) continue;
        if (!option.choices.empty())
            out << "    " << option.name << ") _vudazo_words '" << option.choices << "'; return ;;\n";
        else if (option.value == "FILE") out << "    " << option.name << ") _vudazo_files '*'; return ;;\n";
        else if (option.value.starts_with("L=PATH")) out << "    " << option.name << ") _vudazo_drive; return ;;\n";
        else free += (free.empty() ? "" : "|") + std::string(option.name);
    }
    out << "    " << free << ") return ;;\n    esac\n";
}

void WriteOptionNames(std::ostream& out) {
    out << "    case $command in\n";
    for (const cli::Command& command : cli::Commands()) {
        out << "    " << command.name << ") options='";
        for (const OptionSpec& option : command.options)
            out << (&option == command.options.data() ? "" : " ") << option.name;
        out << "' ;;\n";
    }
    out << "    *) return ;;\n    esac\n";
}

void WriteOperands(std::ostream& out) {
    out << "    case $command in\n";
    for (const cli::CommandHelp& help : cli::CommandHelps()) {
        if (help.operands.empty()) continue;
        out << "    " << help.name << ")\n        case $operand in\n";
        // "..." repeats the operand before it for every later position.
        for (size_t i = 0; i < help.operands.size(); ++i) {
            if (help.operands[i] == "...") continue;
            bool repeats = i + 1 < help.operands.size() && help.operands[i + 1] == "...";
            out << "        " << (repeats ? "*" : std::to_string(i)) << ") " << OperandWords(help.operands[i])
                << " ;;\n";
        }
        out << "        esac ;;\n";
    }
    out << "    esac\n";
}

}  // namespace

void WriteBashCompletion(std::ostream& out, std::span<const std::string> exports) {
    out << "# bash completion for vudazo(1), made from the command's own tables.\n\n";
    out << "_vudazo_exports='";
    for (size_t i = 0; i < exports.size(); ++i) out << (i == 0 ? "" : " ") << exports[i];
    out << "'\n\n";
    out << R"(_vudazo_words() {
    local IFS=$' \t\n'
    COMPREPLY=($(compgen -W "$1" -- "$cur"))
}

# Folders, and the files that match any of the globs.
_vudazo_files() {
    local IFS=$'\n' glob
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -d -- "$cur"))
    for glob in "$@"; do
        COMPREPLY+=($(compgen -f -X "!$glob" -- "$cur"))
    done
}

# --drive L=PATH: a folder after the letter.
_vudazo_drive() {
    local IFS=$'\n'
    [[ $cur == ?=* ]] || { COMPREPLY=(); return; }
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -d -P "${cur:0:2}" -- "${cur:2}"))
}

_vudazo() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local command=${COMP_WORDS[1]} options operand=0 i
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        _vudazo_words ')";
    for (const cli::Command& command : cli::Commands()) out << command.name << ' ';
    out << R"(help --help --version'
        return
    fi
    if [[ $command == help || $command == --help ]]; then
        ((COMP_CWORD == 2)) && _vudazo_words ')";
    for (const cli::Command& command : cli::Commands())
        out << (&command == cli::Commands().data() ? "" : " ") << command.name;
    out << R"('
        return
    fi
)";
    WriteOptionValues(out);
    WriteOptionNames(out);
    out << R"(    if [[ $cur == -* ]]; then
        _vudazo_words "$options"
        return
    fi
    # Which operand this is: the words before it that are neither options nor their values.
    for ((i = 2; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        -*) [[ " $_vudazo_valued " == *" ${COMP_WORDS[i]} "* ]] && ((i++)) ;;
        *) ((operand++)) ;;
        esac
    done
)";
    WriteOperands(out);
    out << "}\n\n_vudazo_valued='";
    for (const OptionSpec& option : EveryOption())
        if (option.TakesValue()) out << option.name << ' ';
    out << "'\n\ncomplete -F _vudazo vudazo\n";
}

}  // namespace docs
