// The commands of vudazo: a name, the options it takes and what runs it.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "tools/vudazo/options.h"
#include "tools/vudazo/streams.h"

namespace cli {

struct Command {
    std::string_view name;
    std::span<const OptionSpec> options;
    void (*run)(const Options& options, std::span<const std::string> operands, Streams& streams);
    bool optionsAnywhere = false;  // its operands are files: options may follow them
};

std::span<const Command> Commands();
// None for a name that is no command.
const Command* FindCommand(std::string_view name);

}  // namespace cli
