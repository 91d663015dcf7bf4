// USER as a module in the loader, so that a program's Declare of a USER function (Lib "User")
// finds its entry: the functions that programs of the library's kind declare for themselves.
#pragma once
#include "win16/kernel/loader.h"

namespace win16 {

ModuleDefinition UserModuleDefinition();

}  // namespace win16
