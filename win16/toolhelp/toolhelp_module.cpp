#include "win16/toolhelp/toolhelp_module.h"

#include "win16/kernel/module_exports.h"
#include "win16/toolhelp/global_walk.h"
#include "win16/toolhelp/module_walk.h"
#include "win16/toolhelp/system_heaps.h"
#include "win16/toolhelp/task_walk.h"

namespace win16 {

ModuleDefinition ToolhelpModuleDefinition() {
    ModuleDefinition module;
    module.name = "TOOLHELP";
    module.exports = {
        Export<&GlobalHandleToSel>("GlobalHandleToSel", 50),
        Export<&GlobalFirst>("GlobalFirst", 51),
        Export<&GlobalNext>("GlobalNext", 52),
        Export<&GlobalInfo>("GlobalInfo", 53),
        Export<&GlobalEntryHandle>("GlobalEntryHandle", 54),
        Export<&ModuleFirst>("ModuleFirst", 59),
        Export<&ModuleNext>("ModuleNext", 60),
        Export<&ModuleFindName>("ModuleFindName", 61),
        Export<&ModuleFindHandle>("ModuleFindHandle", 62),
        Export<&TaskFirst>("TaskFirst", 63),
        Export<&TaskNext>("TaskNext", 64),
        Export<&TaskFindHandle>("TaskFindHandle", 65),
        Export<&SystemHeapInfo>("SystemHeapInfo", 71),
        Export<&MemManInfo>("MemManInfo", 72),
        Export<&TimerCount>("TimerCount", 80),
    };
    return module;
}

}  // namespace win16
