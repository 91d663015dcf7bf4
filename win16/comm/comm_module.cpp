#include "win16/comm/comm_module.h"

#include "win16/comm/comm_configuration.h"

namespace win16 {

ModuleDefinition CommModuleDefinition() {
    ModuleDefinition module;
    module.name = "COMM";
    module.fileName = "COMM.DRV";
    module.dataImage.assign(2 * kSerialPorts, 0);  // the ports' event words
    return module;
}

}  // namespace win16
