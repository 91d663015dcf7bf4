#include "tools/vudazo/batch_command.h"

#include <exception>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "tools/vudazo/call_command.h"
#include "tools/vudazo/exit_status.h"
#include "tools/vudazo/form_directives.h"
#include "tools/vudazo/interruption.h"
#include "tools/vudazo/outcome_format.h"
#include "tools/vudazo/shell_words.h"
#include "tools/vudazo/terminal_text.h"
#include "vbhost/cleanup.h"
#include "vbhost/source_text.h"
#include "win16/user/message_queue.h"

namespace cli {

namespace {

// Blank lines and Visual Basic comments.
bool IsSkipped(const std::string& line) {
    size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == '\'';
}

// The words after :dim, put back together for Program::Dim; the value after "=" stays one word,
// so a quoted value keeps its spaces exactly.
std::string DimStatement(std::span<const std::string> words) {
    std::string statement;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) statement += ' ';
        statement += words[i];
        if (words[i] == "=") {
            if (words.size() != i + 2) throw std::invalid_argument(":dim takes one value after =");
            return statement + ' ' + FromTerminal(words[i + 1]);
        }
    }
    return statement;
}

std::string RunDirective(Session& session, std::span<const std::string> words, bool json) {
    std::span<const std::string> rest = words.subspan(1);
    if (vbhost::SameName(words.front(), ":dim")) {
        if (rest.empty()) throw std::invalid_argument(":dim needs NAME AS TYPE");
        session.program.Dim(DimStatement(rest));
        return "";
    }
    if (vbhost::SameName(words.front(), ":print")) {
        if (rest.size() != 1) throw std::invalid_argument(":print takes one variable name");
        return FormatValue(rest.front(), session.program.Print(rest.front()), json);
    }
    if (std::optional<std::string> output = RunFormDirective(session, words, json)) return *output;
    throw std::invalid_argument("unknown directive " + words.front() +
                                " (there are :dim, :print, :key, :keydown, :keyup, :char, :type, :click, :drag, :set, "
                                ":get, :wait and :shot)");
}

}  // namespace

std::string RunBatchLine(Session& session, const std::string& line, bool json) {
    std::vector<std::string> words = SplitShellWords(line);
    if (words.front().starts_with(':')) return RunDirective(session, words, json);
    std::string output = CallExport(session, words, json);
    // Between lines the program is idle, and the windows repaint what the call changed.
    win16::DispatchWaitingMessages();
    return output;
}

void RunBatch(const Options& options, std::span<const std::string> operands, Streams& streams) {
    if (!operands.empty()) throw UsageError("batch reads its calls from standard input, not from arguments");
    // The calls come from standard input: a program reading DOS's own must not take them.
    Options machineOptions = options;
    win16::DosConfiguration& dos = machineOptions.machine.configuration.dos;
    if (dos.standardInput == win16::StandardInput::Process) dos.standardInput = win16::StandardInput::Nothing;
    Interruption interruption;
    Session session(machineOptions, streams.err, streams.out);
    // The answers are flushed where input runs out (below), not at every line read.
    std::ostream* tied = streams.in.tie(nullptr);
    vbhost::Cleanup retie([&] { streams.in.tie(tied); });
    std::string line;
    bool failed = false;
    for (int number = 1; !interruption.Requested() && std::getline(streams.in, line) && !interruption.Requested();
         ++number) {
        if (line.ends_with('\r')) line.pop_back();
        if (IsSkipped(line)) continue;
        try {
            streams.out << RunBatchLine(session, line, options.json);
        } catch (const std::exception& error) {
            failed = true;
            if (options.json) {
                streams.out << FormatError(error.what());
            } else {
                streams.out.flush();  // the answers before it come before it
                streams.err << "vudazo: line " << number << ": " << PrintableText(error.what()) << '\n' << std::flush;
            }
        }
        // A program that drives the batch through a pipe sees each answer before it sends the
        // next line; lines already waiting are answered together.
        if (streams.in.rdbuf()->in_avail() <= 0) streams.out.flush();
    }
    streams.out.flush();
    interruption.StopIfRequested();
    if (failed) throw ExitWith{kProgramFailedStatus};
}

}  // namespace cli
