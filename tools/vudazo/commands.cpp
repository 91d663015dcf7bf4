#include "tools/vudazo/commands.h"

#include <array>

#include "tools/vudazo/batch_command.h"
#include "tools/vudazo/call_command.h"
#include "tools/vudazo/check_command.h"
#include "tools/vudazo/classes_command.h"
#include "tools/vudazo/convert_command.h"
#include "tools/vudazo/declares_command.h"
#include "tools/vudazo/list_command.h"
#include "tools/vudazo/run_command.h"
#include "tools/vudazo/shot_command.h"

namespace cli {

namespace {

// In the order the help lists them; each has its CommandHelp of the same name.
const std::array kCommands{
    Command{"call", CallOptions(), &RunCall},
    Command{"batch", CallOptions(), &RunBatch},
    Command{"run", RunOptions(), &RunProgram, true},
    Command{"check", CheckOptions(), &CheckPrograms, true},
    Command{"shot", ShotOptions(), &RunShot, true},
    Command{"list", ListOptions(), &RunList},
    Command{"declares", PlainOptions(), &RunDeclares},
    Command{"classes", ListOptions(), &RunClasses},
    Command{"convert", ConvertOptions(), &ConvertFiles, true},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

const Command* FindCommand(std::string_view name) {
    for (const Command& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

}  // namespace cli
