#include "tools/vudazo/command_line.h"

#include <array>
#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include "tools/vudazo/batch_command.h"
#include "tools/vudazo/call_command.h"
#include "tools/vudazo/check_command.h"
#include "tools/vudazo/classes_command.h"
#include "tools/vudazo/convert_command.h"
#include "tools/vudazo/declares_command.h"
#include "tools/vudazo/exit_status.h"
#include "tools/vudazo/interruption.h"
#include "tools/vudazo/list_command.h"
#include "tools/vudazo/options.h"
#include "tools/vudazo/run_command.h"
#include "tools/vudazo/shot_command.h"
#include "tools/vudazo/usage.h"

namespace cli {

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 2;

struct Command {
    std::string_view name;
    std::span<const OptionSpec> options;
    void (*run)(const Options& options, std::span<const std::string> operands, Streams& streams);
    bool optionsAnywhere = false;  // its operands are files: options may follow them
};

const std::array kCommands{
    Command{"call", CallOptions(), &RunCall},       Command{"batch", CallOptions(), &RunBatch},
    Command{"shot", ShotOptions(), &RunShot, true}, Command{"run", RunOptions(), &RunProgram, true},
    Command{"list", ListOptions(), &RunList},       Command{"declares", PlainOptions(), &RunDeclares},
    Command{"classes", ListOptions(), &RunClasses}, Command{"check", CheckOptions(), &CheckPrograms, true},
    Command{"convert", ConvertOptions(), &ConvertFiles, true},
};

const Command& FindCommand(const std::string& name) {
    for (const Command& command : kCommands)
        if (command.name == name) return command;
    throw UsageError("unknown command " + name);
}

bool IsHelp(const std::string& word) { return word == "help" || word == "--help" || word == "-h"; }

int Run(const std::vector<std::string>& words, Streams& streams) {
    if (words.empty()) throw UsageError("no command given");
    if (IsHelp(words.front())) {
        streams.out << UsageText();
        return kSuccess;
    }
    const Command& command = FindCommand(words.front());
    std::vector<std::string> rest(words.begin() + 1, words.end());
    if (command.optionsAnywhere) rest = OptionsFirst(command.options, rest);
    ParsedWords parsed = ParseOptions(command.options, rest);
    if (parsed.options.help) streams.out << UsageText();
    else command.run(parsed.options, parsed.operands, streams);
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
        return kInterruptedStatus;
    } catch (const UsageError& error) {
        err << "vudazo: " << error.what() << " (vudazo --help shows the usage)\n";
    } catch (const std::exception& error) {
        err << "vudazo: " << error.what() << '\n';
    }
    return kFailure;
}

}  // namespace cli
