// The machine a program runs on, as the options describe it and its project completes it: the
// project's Command setting is its command line when the options give none.
#pragma once
#include "tools/vudazo/options.h"
#include "vbhost/running/program_text.h"

namespace cli {

MachineOptions MachineFor(const MachineOptions& options, const vbhost::ProgramText& program);

}  // namespace cli
