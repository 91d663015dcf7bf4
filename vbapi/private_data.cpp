#include "vbapi/private_data.h"

#include "vbapi/host_services.h"
#include "win16/kernel/caller_stack.h"

namespace vbapi {

DWORD LongProperty(ControlHandle control, INT16 property) {
    win16::StackLocal value(4);
    HostGetProperty(control, property, value.address());
    return win16::FarReadDword(value.address());
}

}  // namespace vbapi
