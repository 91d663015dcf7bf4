// KERNEL's module functions as a program calls them: names as far pointers to zero-terminated
// text, a module taken by its module or its instance handle.
#pragma once
#include "win16/types.h"

namespace win16 {

// 0 when no module of that name is loaded.
HMODULE GetModuleHandle(SEGPTR moduleName);
// How many times the module is loaded; 0 for a handle that is no module.
INT16 GetModuleUsage(HANDLE moduleOrInstance);
HINSTANCE LoadLibrary(SEGPTR fileName);
// `procedureName` with a zero selector is an ordinal, as MAKEINTRESOURCE gives it.
FARPROC GetProcAddress(HANDLE moduleOrInstance, SEGPTR procedureName);

}  // namespace win16
