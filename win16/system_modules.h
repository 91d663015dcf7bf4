// Windows' own modules in the loader, so that a program's Declare of one of their functions
// finds its entry: those Windows loads at start are loaded, the rest wait for a LoadLibrary.
#pragma once
#include "win16/kernel/loader.h"

namespace win16 {

void RegisterSystemModules(Loader& loader);

}  // namespace win16
