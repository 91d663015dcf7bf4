// SOUND, the speaker's driver, as a module in the loader: the voice functions that programs
// declare for themselves.
#pragma once
#include "win16/kernel/loader.h"

namespace win16 {

ModuleDefinition SoundModuleDefinition();

}  // namespace win16
