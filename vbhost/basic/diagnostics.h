// Problems found in a program's text before it runs, each with its file and line.
#pragma once
#include <string>
#include <vector>

namespace vbhost::basic {

struct Diagnostic {
    std::string file;
    int line = 0;
    std::string message;

    // "FILE:LINE: message"
    std::string ToText() const { return file + ":" + std::to_string(line) + ": " + message; }
};

using Diagnostics = std::vector<Diagnostic>;

}  // namespace vbhost::basic
