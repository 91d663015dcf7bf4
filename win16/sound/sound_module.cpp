#include "win16/sound/sound_module.h"

#include "win16/kernel/module_exports.h"
#include "win16/sound/sound_system.h"

namespace win16 {

ModuleDefinition SoundModuleDefinition() {
    ModuleDefinition module;
    module.name = "SOUND";
    module.fileName = "SOUND.DRV";
    module.exports = {
        Export<&OpenSound>("OpenSound", 1),
        Export<&CloseSound>("CloseSound", 2),
        Export<&SetVoiceQueueSize>("SetVoiceQueueSize", 3),
        Export<&SetVoiceSound>("SetVoiceSound", 8),
        Export<&StartSound>("StartSound", 9),
        Export<&StopSound>("StopSound", 10),
    };
    return module;
}

}  // namespace win16
