// Options of a command: the words before its first operand that begin with '-', up to "--".
// Each command has a table of the options it takes.
#pragma once
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

// The command line itself is wrong; the message says how.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    bool json = false;
    bool help = false;
};

struct OptionSpec {
    std::string_view name;
    void (*apply)(Options& options);
};

std::span<const OptionSpec> CallOptions();   // call and batch
std::span<const OptionSpec> ListOptions();
std::span<const OptionSpec> PlainOptions();  // --help alone

struct ParsedWords {
    Options options;
    std::span<const std::string> operands;
};

// Throws UsageError for an option that the table does not hold.
ParsedWords ParseOptions(std::span<const OptionSpec> table, std::span<const std::string> words);

}  // namespace cli
