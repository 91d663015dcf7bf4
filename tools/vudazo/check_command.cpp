#include "tools/vudazo/check_command.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "tools/vudazo/exit_status.h"
#include "tools/vudazo/program_machine.h"
#include "tools/vudazo/session.h"
#include "tools/vudazo/terminal_text.h"
#include "vbhost/forms/forms.h"
#include "vbhost/running/program_check.h"
#include "vbhost/value.h"

namespace cli {

namespace {

using vbhost::basic::Diagnostic;
using vbhost::basic::Diagnostics;

struct CheckedProgram {
    std::string program;
    Diagnostics problems;
    Diagnostics warnings;
};

// Each program on a machine of its own, as each would run.
CheckedProgram Check(const Options& options, const std::string& program, std::ostream& trace) {
    Session session(options.machine, trace);
    CheckedProgram checked{program, {}, {}};
    session.host.forms().SetWarningHandler([&](const Diagnostic& warning) { checked.warnings.push_back(warning); });
    vbhost::ProgramText text = vbhost::ReadProgram(program, checked.problems);
    vbhost::CheckProgram(session.host, text, checked.problems);
    return checked;
}

struct CauseCount {
    std::string cause;
    size_t uses = 0;
    std::set<std::string> files;
};

// The most common first.
std::vector<CauseCount> CountCauses(const std::vector<CheckedProgram>& programs, Diagnostics CheckedProgram::*list) {
    std::map<std::string, CauseCount> byCause;
    for (const CheckedProgram& program : programs) {
        for (const Diagnostic& diagnostic : program.*list) {
            CauseCount& count = byCause[diagnostic.Cause()];
            count.cause = diagnostic.Cause();
            ++count.uses;
            count.files.insert(diagnostic.file);
        }
    }
    std::vector<CauseCount> counts;
    for (auto& [cause, count] : byCause) counts.push_back(std::move(count));
    std::ranges::stable_sort(counts, [](const CauseCount& a, const CauseCount& b) { return a.uses > b.uses; });
    return counts;
}

std::string Counted(size_t count, const std::string& what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

void WriteCauses(const std::string& heading, const std::vector<CauseCount>& counts, std::ostream& out) {
    if (counts.empty()) return;
    out << heading << ":\n";
    for (const CauseCount& count : counts)
        out << "  " << ToTerminal(count.cause) << ": " << Counted(count.uses, "use") << " in "
            << Counted(count.files.size(), "file") << '\n';
}

void WriteText(const std::vector<CheckedProgram>& programs, std::ostream& out) {
    for (const CheckedProgram& program : programs) {
        for (const Diagnostic& problem : program.problems) out << PrintableText(problem.ToText()) << '\n';
        for (const Diagnostic& warning : program.warnings) out << PrintableText(warning.ToText()) << '\n';
    }
    WriteCauses("problems by cause", CountCauses(programs, &CheckedProgram::problems), out);
    WriteCauses("warnings by cause", CountCauses(programs, &CheckedProgram::warnings), out);
    for (const CheckedProgram& program : programs)
        out << ToTerminal(program.program) << ": " << Counted(program.problems.size(), "problem") << ", "
            << Counted(program.warnings.size(), "warning") << ": "
            << (program.problems.empty() ? "it would run" : "it would not run") << '\n';
}

std::string DiagnosticsJson(const Diagnostics& diagnostics) {
    std::string text = "[";
    for (const Diagnostic& diagnostic : diagnostics) {
        if (text.size() > 1) text += ", ";
        text += "{\"file\": " + vbhost::JsonString(diagnostic.file) + ", \"line\": " + std::to_string(diagnostic.line) +
                ", \"message\": " + vbhost::JsonString(diagnostic.message) +
                ", \"cause\": " + vbhost::JsonString(diagnostic.Cause()) + "}";
    }
    return text + "]";
}

std::string CausesJson(const std::vector<CauseCount>& counts) {
    std::string text = "[";
    for (const CauseCount& count : counts) {
        if (text.size() > 1) text += ", ";
        text += "{\"cause\": " + vbhost::JsonString(count.cause) + ", \"uses\": " + std::to_string(count.uses) +
                ", \"files\": " + std::to_string(count.files.size()) + "}";
    }
    return text + "]";
}

// One object, a program a line.
void WriteJson(const std::vector<CheckedProgram>& programs, std::ostream& out) {
    out << "{\"programs\": [\n";
    for (size_t i = 0; i < programs.size(); ++i) {
        const CheckedProgram& program = programs[i];
        out << "  {\"program\": " << vbhost::JsonString(program.program)
            << ", \"runs\": " << (program.problems.empty() ? "true" : "false")
            << ", \"problems\": " << DiagnosticsJson(program.problems)
            << ", \"warnings\": " << DiagnosticsJson(program.warnings) << "}" << (i + 1 < programs.size() ? "," : "")
            << '\n';
    }
    out << "], \"problem_causes\": " << CausesJson(CountCauses(programs, &CheckedProgram::problems))
        << ", \"warning_causes\": " << CausesJson(CountCauses(programs, &CheckedProgram::warnings)) << "}\n";
}

}  // namespace

void CheckPrograms(const Options& options, std::span<const std::string> operands, Streams& streams) {
    if (operands.empty())
        throw UsageError("check takes one program or more: projects (.MAK), forms (.FRM) or modules (.BAS)");
    std::vector<CheckedProgram> programs;
    for (const std::string& program : operands) programs.push_back(Check(options, program, streams.err));
    if (options.json) WriteJson(programs, streams.out);
    else WriteText(programs, streams.out);
    if (std::ranges::any_of(programs, [](const CheckedProgram& program) { return !program.problems.empty(); }))
        throw ExitWith{kRefusedStatus};
}

}  // namespace cli
