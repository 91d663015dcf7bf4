// TOOLHELP as a module in the loader: the walks through the machine's heap, modules and tasks.
#pragma once
#include "win16/kernel/loader.h"

namespace win16 {

ModuleDefinition ToolhelpModuleDefinition();

}  // namespace win16
