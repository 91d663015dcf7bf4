// The vudazo command: the words after the program's name pick a command and its options; the
// result is the process's exit status (0 success, 2 any error, reported on `err`).
#pragma once
#include <iosfwd>

namespace cli {

int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace cli
