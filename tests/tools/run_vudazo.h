// Runs the vudazo command in-process, with its standard streams captured.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "tools/vudazo/command_line.h"

struct Output {
    int status;
    std::string out;
    std::string err;
};

inline Output Vudazo(const std::vector<std::string>& words, const std::string& input = "") {
    std::vector<const char*> argv{"vudazo"};
    for (const std::string& word : words) argv.push_back(word.c_str());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    int status = cli::RunCommandLine(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
}
