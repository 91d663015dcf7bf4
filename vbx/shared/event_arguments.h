// Events with one argument, passed by reference as a program's procedure takes it: what the
// procedure left in it comes back (a Cancel it set to True).
#pragma once
#include "vbapi/types.h"

namespace vbx {

vbapi::INT16 RaiseWithInteger(vbapi::ControlHandle control, vbapi::WORD event, vbapi::INT16 value);
vbapi::LONG RaiseWithLong(vbapi::ControlHandle control, vbapi::WORD event, vbapi::LONG value);

}  // namespace vbx
