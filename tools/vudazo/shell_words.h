// Splits a line into words as a POSIX shell does, without expansions: blanks separate words,
// single quotes keep everything literally, double quotes keep everything but a backslash before
// \ " $ or `, and an unquoted backslash keeps the character after it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Throws std::invalid_argument for an unterminated quote or a line ending in a backslash.
std::vector<std::string> SplitShellWords(std::string_view line);

}  // namespace cli
