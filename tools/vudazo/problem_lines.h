// Problems, warnings and run-time errors as lines of standard error.
#pragma once
#include <iosfwd>
#include <string>

#include "vbhost/basic/diagnostics.h"
#include "vbhost/basic/run_outcome.h"

namespace cli {

// "FILE:LINE: message", or "vudazo: FILE: message" for a file as a whole; bytes that the terminal
// cannot show as \xHH.
std::string ProblemLine(const vbhost::basic::Diagnostic& problem);
std::string ProblemLine(const vbhost::basic::RunOutcome& outcome);

// The problems, a line each, but no more than a screenful of one file's: a file that is no
// Visual Basic (a C source, a letter) would give one for nearly every line. One line then says how
// many more there are, and that `vudazo check` lists them all.
void WriteProblems(std::ostream& out, const vbhost::basic::Diagnostics& problems);

}  // namespace cli
