#include "win16/user/keyboard_module.h"

#include "win16/kernel/module_exports.h"
#include "win16/user/system_facts.h"

namespace win16 {

ModuleDefinition KeyboardModuleDefinition() {
    ModuleDefinition module;
    module.name = "KEYBOARD";
    module.fileName = "KEYBOARD.DRV";
    module.exports = {Export<&GetKeyboardType>("GetKeyboardType", 130)};
    return module;
}

}  // namespace win16
