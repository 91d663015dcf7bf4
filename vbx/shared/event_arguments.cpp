#include "vbx/shared/event_arguments.h"

#include "vbapi/host_services.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"

namespace vbx {

namespace {

// The parameter block holds the far address of the one value.
void Raise(vbapi::ControlHandle control, vbapi::WORD event, vbapi::SEGPTR value) {
    win16::StackLocal parameters(4);
    win16::FarWriteDword(parameters.address(), value);
    vbapi::HostFireEvent(control, static_cast<vbapi::INT16>(event), parameters.address());
}

}  // namespace

vbapi::INT16 RaiseWithInteger(vbapi::ControlHandle control, vbapi::WORD event, vbapi::INT16 value) {
    win16::StackLocal place(2);
    win16::FarWriteWord(place.address(), static_cast<vbapi::WORD>(value));
    Raise(control, event, place.address());
    return static_cast<vbapi::INT16>(win16::FarReadWord(place.address()));
}

vbapi::LONG RaiseWithLong(vbapi::ControlHandle control, vbapi::WORD event, vbapi::LONG value) {
    win16::StackLocal place(4);
    win16::FarWriteDword(place.address(), static_cast<vbapi::DWORD>(value));
    Raise(control, event, place.address());
    return static_cast<vbapi::LONG>(win16::FarReadDword(place.address()));
}

}  // namespace vbx
