// Problems found in a program's text before it runs, each with its file and line.
#pragma once
#include <string>
#include <vector>

namespace vbhost::basic {

struct Diagnostic {
    std::string file;
    int line = 0;
    std::string message;
    // What a summary counts it under ("unknown control class SSPanel, from THREED.VBX"), where
    // problems of one cause have messages of their own; empty: the message.
    std::string cause = {};

    // "FILE:LINE: message", or "FILE: message" for the file as a whole (line 0)
    std::string ToText() const {
        return line == 0 ? file + ": " + message : file + ":" + std::to_string(line) + ": " + message;
    }
    const std::string& Cause() const { return cause.empty() ? message : cause; }
};

using Diagnostics = std::vector<Diagnostic>;

}  // namespace vbhost::basic
