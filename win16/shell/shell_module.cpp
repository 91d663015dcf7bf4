#include "win16/shell/shell_module.h"

#include "win16/kernel/module_exports.h"
#include "win16/shell/registration_database.h"
#include "win16/shell/shell_calls.h"

namespace win16 {

ModuleDefinition ShellModuleDefinition() {
    ModuleDefinition module;
    module.name = "SHELL";
    module.exports = {
        Export<&RegOpenKey>("RegOpenKey", 1),        Export<&RegCreateKey>("RegCreateKey", 2),
        Export<&RegCloseKey>("RegCloseKey", 3),      Export<&RegDeleteKey>("RegDeleteKey", 4),
        Export<&RegSetValue>("RegSetValue", 5),      Export<&RegQueryValue>("RegQueryValue", 6),
        Export<&RegEnumKey>("RegEnumKey", 7),        Export<&DragAcceptFiles>("DragAcceptFiles", 9),
        Export<&DragQueryFile>("DragQueryFile", 11), Export<&DragFinish>("DragFinish", 12),
        Export<&ShellExecute>("ShellExecute", 20),   Export<&FindExecutable>("FindExecutable", 21),
        Export<&ShellAbout>("ShellAbout", 22),
    };
    return module;
}

}  // namespace win16
