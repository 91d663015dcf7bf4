#include "tools/vudazo/command_line.h"

#include <array>
#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include "tools/vudazo/commands.h"
#include "tools/vudazo/exit_status.h"
#include "tools/vudazo/help.h"
#include "tools/vudazo/interruption.h"
#include "tools/vudazo/options.h"

namespace cli {

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 2;

const Command& CommandNamed(const std::string& name) {
    const Command* command = FindCommand(name);
    if (command == nullptr) throw UsageError("unknown command " + name);
    return *command;
}

bool IsHelp(const std::string& word) { return word == "help" || word == "--help" || word == "-h"; }

int Run(const std::vector<std::string>& words, Streams& streams) {
    if (words.empty()) throw UsageError("no command given");
    if (words.front() == "--version") {
        if (words.size() > 1) throw UsageError("--version takes no arguments");
        streams.out << VersionText() << '\n';
        return kSuccess;
    }
    if (IsHelp(words.front())) {
        if (words.size() > 2) throw UsageError("help takes 1 argument, the command");
        if (words.size() == 2) WriteCommandHelp(streams.out, CommandNamed(words[1]));
        else WriteOverview(streams.out);
        return kSuccess;
    }
    const Command& command = CommandNamed(words.front());
    try {
        std::vector<std::string> rest(words.begin() + 1, words.end());
        if (command.optionsAnywhere) rest = OptionsFirst(command.options, rest);
        ParsedWords parsed = ParseOptions(command.options, rest);
        if (parsed.options.help) WriteCommandHelp(streams.out, command);
        else command.run(parsed.options, parsed.operands, streams);
    } catch (const UsageError& error) {
        throw UsageError(error.what(), std::string(command.name));
    }
    return kSuccess;
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    Streams streams{in, out, err};
    try {
        return Run(words, streams);
    } catch (const ExitWith& exit) {
        return exit.status;
    } catch (const Interrupted& stop) {
        err << "vudazo: " << stop.what() << '\n';
        return stop.status();
    } catch (const UsageError& error) {
        if (error.command().empty()) err << "vudazo: " << error.what() << " (vudazo help shows the usage)\n";
        else err << "vudazo: " << error.what() << " (vudazo help " << error.command() << " shows its usage)\n";
    } catch (const std::exception& error) {
        err << "vudazo: " << error.what() << '\n';
    }
    return kFailure;
}

}  // namespace cli
