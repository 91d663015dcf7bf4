#include "win16/system_modules.h"

#include "win16/comm/comm_module.h"
#include "win16/gdi/gdi_module.h"
#include "win16/kernel/kernel_module.h"
#include "win16/mmsystem/mmsystem_module.h"
#include "win16/shell/shell_module.h"
#include "win16/sound/sound_module.h"
#include "win16/toolhelp/toolhelp_module.h"
#include "win16/user/keyboard_module.h"
#include "win16/user/user_module.h"

namespace win16 {

void RegisterSystemModules(Loader& loader) {
    for (ModuleDefinition (*definition)() :
         {&KernelModuleDefinition, &KeyboardModuleDefinition, &GdiModuleDefinition, &UserModuleDefinition,
          &SoundModuleDefinition, &CommModuleDefinition, &MmsystemModuleDefinition}) {
        ModuleDefinition module = definition();
        std::string name = module.name;
        loader.Register(std::move(module));
        loader.LoadLibrary(name);
    }
    // Loaded by the first program that asks for them.
    loader.Register(ToolhelpModuleDefinition());
    loader.Register(ShellModuleDefinition());
}

}  // namespace win16
