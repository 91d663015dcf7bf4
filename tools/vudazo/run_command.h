// `vudazo run PROGRAM [--script FILE] [--for MS] [--json] [MACHINE OPTIONS]`: runs a program (a
// project .MAK, a form .FRM with its code, a module .BAS with Sub Main) on the machine the options
// describe: live in a window on the desktop, or from a script, or for a time. Debug.Print goes to
// standard output. A program that does not compile is refused with its problems (status 2); an
// error it does not trap ends it (status 1).
#pragma once
#include <span>
#include <string>

#include "tools/vudazo/options.h"
#include "tools/vudazo/streams.h"

namespace cli {

void RunProgram(const Options& options, std::span<const std::string> operands, Streams& streams);

}  // namespace cli
