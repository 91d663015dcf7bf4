#include "tools/vudazo/problem_lines.h"

#include "tools/vudazo/terminal_text.h"

namespace cli {

std::string ProblemLine(const vbhost::basic::Diagnostic& problem) {
    std::string line = PrintableText(problem.ToText());
    return problem.line == 0 ? "vudazo: " + line : line;
}

std::string ProblemLine(const vbhost::basic::RunOutcome& outcome) { return PrintableText(outcome.ToText()); }

}  // namespace cli
