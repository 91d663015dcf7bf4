// The bash completion of vudazo: its commands, each command's options and their values, and
// its operands (export names, or files of the types the command reads), from the command's own
// tables.
#pragma once
#include <iosfwd>
#include <span>
#include <string>

namespace docs {

void WriteBashCompletion(std::ostream& out, std::span<const std::string> exports);

}  // namespace docs
