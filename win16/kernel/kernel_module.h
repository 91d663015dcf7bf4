// KERNEL as a module in the loader: the functions that programs declare for themselves.
#pragma once
#include "win16/kernel/loader.h"

namespace win16 {

ModuleDefinition KernelModuleDefinition();

}  // namespace win16
