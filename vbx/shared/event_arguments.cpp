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

void RaiseWithIntegers(vbapi::ControlHandle control, vbapi::WORD event, std::span<vbapi::INT16> values) {
    const auto count = static_cast<vbapi::WORD>(values.size());
    win16::StackLocal places(static_cast<vbapi::WORD>(2 * count));
    win16::StackLocal parameters(static_cast<vbapi::WORD>(4 * count));
    // The block holds the last parameter's address first.
    for (vbapi::WORD i = 0; i < count; ++i) {
        const vbapi::SEGPTR place = win16::FarAdvance(places.address(), static_cast<vbapi::WORD>(2 * i));
        win16::FarWriteWord(place, static_cast<vbapi::WORD>(values[i]));
        win16::FarWriteDword(win16::FarAdvance(parameters.address(), static_cast<vbapi::WORD>(4 * (count - 1 - i))),
                             place);
    }
    vbapi::HostFireEvent(control, static_cast<vbapi::INT16>(event), parameters.address());
    for (vbapi::WORD i = 0; i < count; ++i)
        values[i] = static_cast<vbapi::INT16>(
            win16::FarReadWord(win16::FarAdvance(places.address(), static_cast<vbapi::WORD>(2 * i))));
}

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
