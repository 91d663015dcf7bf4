// MMSYSTEM as a module in the loader: waveform sounds, MCI's command strings and what the
// machine has of multimedia devices.
#pragma once
#include "win16/kernel/loader.h"

namespace win16 {

ModuleDefinition MmsystemModuleDefinition();

}  // namespace win16
