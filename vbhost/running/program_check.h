// Everything that keeps a program from running, found before anything runs: its code compiled,
// every problem of every form, and something to start it with. `vudazo check` reports it, and a
// run is refused on it.
#pragma once
#include <memory>

#include "vbhost/basic/checker.h"
#include "vbhost/basic/compiled_program.h"
#include "vbhost/basic/diagnostics.h"
#include "vbhost/host.h"
#include "vbhost/running/program_text.h"

namespace vbhost {

// The compiled program, or none with the problems added to `diagnostics`.
std::unique_ptr<basic::CompiledProgram> CheckProgram(Host& host, const ProgramText& text,
                                                     basic::Diagnostics& diagnostics);

}  // namespace vbhost
