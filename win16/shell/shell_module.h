// SHELL as a module in the loader: the registration database, programs and documents opened
// by name, the About box and dropped files.
#pragma once
#include "win16/kernel/loader.h"

namespace win16 {

ModuleDefinition ShellModuleDefinition();

}  // namespace win16
