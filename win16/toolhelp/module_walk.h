// TOOLHELP's walk through the loaded modules, in the order they were loaded.
#pragma once
#include "win16/types.h"

namespace win16 {

// Each fills the MODULEENTRY and returns 1, or returns 0 (no such module, a wrong dwSize).
BOOL ModuleFirst(SEGPTR moduleEntry);
// The module after the one the record holds.
BOOL ModuleNext(SEGPTR moduleEntry);
BOOL ModuleFindName(SEGPTR moduleEntry, SEGPTR name);
BOOL ModuleFindHandle(SEGPTR moduleEntry, HMODULE module);

}  // namespace win16
