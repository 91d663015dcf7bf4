// One machine with the host and a program on it: the world that a call or a batch runs in.
#pragma once
#include <iosfwd>

#include "tools/vudazo/options.h"
#include "vbhost/host.h"
#include "vbhost/program.h"
#include "win16/machine.h"

namespace cli {

struct Session {
    Session() = default;
    // The machine as the options set it up; with --trace-dos every int 21h call goes to `trace`.
    Session(const MachineOptions& options, std::ostream& trace);

    win16::Machine machine;
    vbhost::Host host{machine};
    vbhost::Program program{host};
};

}  // namespace cli
