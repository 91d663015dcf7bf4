#include "tools/vudazo/problem_lines.h"

#include <map>
#include <ostream>

#include "tools/vudazo/terminal_text.h"

namespace cli {

std::string ProblemLine(const vbhost::basic::Diagnostic& problem) {
    std::string line = PrintableText(problem.ToText());
    return problem.line == 0 ? "vudazo: " + line : line;
}

std::string ProblemLine(const vbhost::basic::RunOutcome& outcome) { return PrintableText(outcome.ToText()); }

void WriteProblems(std::ostream& out, const vbhost::basic::Diagnostics& problems) {
    constexpr int kMostOfAFile = 20;
    std::map<std::string, int> told;
    for (const vbhost::basic::Diagnostic& problem : problems)
        if (++told[problem.file] <= kMostOfAFile) out << ProblemLine(problem) << '\n';
    for (const auto& [file, count] : told) {
        if (count <= kMostOfAFile) continue;
        out << "vudazo: " << PrintableText(file) << ": " << count - kMostOfAFile
            << " more problems; is it a Visual Basic file? (vudazo check lists them all)\n";
    }
}

}  // namespace cli
