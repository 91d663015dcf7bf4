// Events with Integer or Long arguments, passed by reference as a program's procedure takes it: what the
// procedure left in it comes back (a Cancel it set to True).
#pragma once
#include <span>

#include "vbapi/types.h"

namespace vbx {

// Integers in the order the event declares them; each comes back as the procedure left it.
void RaiseWithIntegers(vbapi::ControlHandle control, vbapi::WORD event, std::span<vbapi::INT16> values);

vbapi::INT16 RaiseWithInteger(vbapi::ControlHandle control, vbapi::WORD event, vbapi::INT16 value);
vbapi::LONG RaiseWithLong(vbapi::ControlHandle control, vbapi::WORD event, vbapi::LONG value);

}  // namespace vbx
