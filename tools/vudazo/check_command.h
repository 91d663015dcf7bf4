// `vudazo check PROGRAM... [--json] [MACHINE OPTIONS]`: reads and checks each program (a project
// .MAK, a form .FRM, a module .BAS) as `run` would before it starts, without running it; prints
// every problem and warning as FILE:LINE: message, then how many of each cause there are, and ends
// with status 0 when every program would run, 2 when one would not.
#pragma once
#include <span>
#include <string>

#include "tools/vudazo/options.h"
#include "tools/vudazo/streams.h"

namespace cli {

void CheckPrograms(const Options& options, std::span<const std::string> operands, Streams& streams);

}  // namespace cli
