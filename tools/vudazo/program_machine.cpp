#include "tools/vudazo/program_machine.h"

namespace cli {

MachineOptions MachineFor(const MachineOptions& options, const vbhost::ProgramText& program) {
    MachineOptions machine = options;
    std::string& tail = machine.configuration.dos.commandTail;
    if (tail.empty()) tail = program.command;
    return machine;
}

}  // namespace cli
