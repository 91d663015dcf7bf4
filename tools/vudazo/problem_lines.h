// Problems, warnings and run-time errors as lines of standard error.
#pragma once
#include <string>

#include "vbhost/basic/diagnostics.h"
#include "vbhost/basic/run_outcome.h"

namespace cli {

// "FILE:LINE: message", or "vudazo: FILE: message" for a file as a whole; bytes that the terminal
// cannot show as \xHH.
std::string ProblemLine(const vbhost::basic::Diagnostic& problem);
std::string ProblemLine(const vbhost::basic::RunOutcome& outcome);

}  // namespace cli
