#include "win16/kernel/module_calls.h"

#include <string>

#include "win16/kernel/lstr.h"
#include "win16/machine.h"

namespace win16 {

namespace {}  // namespace

HMODULE GetModuleHandle(SEGPTR moduleName) { return Machine::Current().loader().ModuleHandle(TextAt(moduleName)); }

INT16 GetModuleUsage(HANDLE moduleOrInstance) {
    std::optional<ModuleFacts> module = Machine::Current().loader().Facts(moduleOrInstance);
    return module ? static_cast<INT16>(module->usage) : 0;
}

HINSTANCE LoadLibrary(SEGPTR fileName) { return Machine::Current().loader().LoadLibrary(TextAt(fileName)); }

FARPROC GetProcAddress(HANDLE moduleOrInstance, SEGPTR procedureName) {
    Loader& loader = Machine::Current().loader();
    std::optional<ModuleFacts> module = loader.Facts(moduleOrInstance);
    if (!module) return 0;
    if (SELECTOROF(procedureName) == 0) return loader.GetProcAddress(module->instance, OFFSETOF(procedureName));
    return loader.GetProcAddress(module->instance, TextAt(procedureName));
}

}  // namespace win16
