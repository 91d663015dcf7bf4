// One machine with the host and a program on it: the world that a call or a batch runs in.
#pragma once
#include "vbhost/host.h"
#include "vbhost/program.h"
#include "win16/machine.h"

namespace cli {

struct Session {
    win16::Machine machine;
    vbhost::Host host{machine};
    vbhost::Program program{host};
};

}  // namespace cli
