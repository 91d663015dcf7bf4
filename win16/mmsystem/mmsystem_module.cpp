#include "win16/mmsystem/mmsystem_module.h"

#include "win16/kernel/module_exports.h"
#include "win16/mmsystem/mci_errors.h"
#include "win16/mmsystem/mci_strings.h"
#include "win16/mmsystem/play_sound.h"

namespace win16 {

ModuleDefinition MmsystemModuleDefinition() {
    ModuleDefinition module;
    module.name = "MMSYSTEM";
    module.exports = {
        Export<&sndPlaySound>("sndPlaySound", 2),
        Export<&mmsystemGetVersion>("mmsystemGetVersion", 5),
        Export<&joyGetNumDevs>("joyGetNumDevs", 101),
        Export<&midiOutGetNumDevs>("midiOutGetNumDevs", 201),
        Export<&midiInGetNumDevs>("midiInGetNumDevs", 301),
        Export<&auxGetNumDevs>("auxGetNumDevs", 350),
        Export<&waveOutGetNumDevs>("waveOutGetNumDevs", 401),
        Export<&waveInGetNumDevs>("waveInGetNumDevs", 501),
        Export<&timeGetTime>("timeGetTime", 607),
        Export<&mciSendString>("mciSendString", 702),
        Export<&mciGetErrorString>("mciGetErrorString", 706),
        Export<&mciExecute>("mciExecute", 712),
    };
    return module;
}

}  // namespace win16
