// Options of a command: the words before its first operand that begin with '-', up to "--".
// Each command has a table of the options it takes; an option with a value takes the next word
// (or the text after '=' in --name=value).
#pragma once
#include <chrono>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "win16/machine.h"

namespace cli {

// The command line itself is wrong; the message says how, for `command` when one was named.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message, std::string command = {})
        : std::runtime_error(message), command_(std::move(command)) {}
    const std::string& command() const { return command_; }

private:
    std::string command_;
};

// How the machine that a command runs on is set up.
struct MachineOptions {
    win16::MachineConfiguration configuration;
    std::optional<std::chrono::system_clock::time_point> clockStart;  // none: the real clock
    bool traceDos = false;
    bool windowsDirectoryGiven = false;  // --windows-directory, which must lie on a drive
};

struct Options {
    bool json = false;
    bool help = false;
    MachineOptions machine;
    std::string form;             // --form: the form file to load first
    bool design = false;          // --design: the host reports design time (mode 1), not run time
    int64_t forMilliseconds = 0;  // --for: machine time a shot lets pass, or a program runs at most
    bool forGiven = false;
    std::string script;  // --script: the lines that act on a running program's forms
    int scale = 0;       // --scale: window pixels per screen pixel; 0 chooses by the display
    bool mute = false;   // --mute: the machine's sound is not played
    std::string toText;  // --to-text: the folder convert writes text files to
};

struct OptionSpec {
    std::string_view name;
    std::string_view value;  // what its value is called in the help (MS, FILE); empty: it takes none
    std::string_view help;   // what it does, for the help and the man page
    void (*apply)(Options& options, const std::string& value);
    std::string_view choices = {};  // the values the shell offers, blank-separated, where they are few
    bool TakesValue() const { return !value.empty(); }
};

std::span<const OptionSpec> CallOptions();  // call and batch
std::span<const OptionSpec> ShotOptions();
std::span<const OptionSpec> RunOptions();
std::span<const OptionSpec> CheckOptions();
std::span<const OptionSpec> ListOptions();
std::span<const OptionSpec> ConvertOptions();
std::span<const OptionSpec> PlainOptions();  // --help alone
// How the machine is set up: part of the tables of call, batch, shot, run and check.
std::span<const OptionSpec> MachineOptionTable();

struct ParsedWords {
    Options options;
    std::span<const std::string> operands;
};

// Throws UsageError for an option that the table does not hold, or a value it does not take.
ParsedWords ParseOptions(std::span<const OptionSpec> table, std::span<const std::string> words);
// For a command whose operands are never taken for options: the option words (with their values)
// moved before the operands, with "--" between.
std::vector<std::string> OptionsFirst(std::span<const OptionSpec> table, std::span<const std::string> words);

}  // namespace cli
