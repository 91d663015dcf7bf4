#include "tools/vudazo/call_command.h"

#include <ostream>
#include <stdexcept>
#include <vector>

#include "tools/vudazo/exit_status.h"
#include "tools/vudazo/interruption.h"
#include "tools/vudazo/outcome_format.h"
#include "tools/vudazo/terminal_text.h"

namespace cli {

std::string CallExport(Session& session, std::span<const std::string> words, bool json) {
    const vbhost::Declaration* declaration = session.host.FindDeclaration(words.front());
    if (declaration == nullptr) throw std::invalid_argument("no such export: " + words.front());
    std::vector<std::string> arguments;
    for (const std::string& word : words.subspan(1)) arguments.push_back(FromTerminal(word));
    vbhost::CallOutcome outcome = session.program.Call(declaration->name, arguments);
    return FormatOutcome(declaration->name, outcome, json);
}

void RunCall(const Options& options, std::span<const std::string> operands, Streams& streams) {
    if (operands.empty()) throw UsageError("call needs the name of an export");
    Interruption interruption;
    Session session(options, streams.err, streams.out);
    try {
        streams.out << CallExport(session, operands, options.json);
    } catch (const vbhost::CallError& error) {
        if (error.kind() == vbhost::CallError::Kind::Argument) throw;
        // The call itself went wrong, as a program's would: a run-time error.
        streams.err << "vudazo: " << error.what() << '\n';
        throw ExitWith{kProgramFailedStatus};
    }
    interruption.StopIfRequested();
}

}  // namespace cli
