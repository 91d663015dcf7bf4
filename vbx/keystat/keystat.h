// KEYSTAT.VBX: the key-state control, MhState.
#pragma once
#include "vbapi/control_library.h"
#include "vbapi/types.h"

namespace vbx::keystat {

vbapi::LONG KEYSTATCTLPROC(vbapi::ControlHandle control, vbapi::WORD window, vbapi::WORD message, vbapi::WORD wParam,
                           vbapi::LONG lParam);

extern const vbapi::ControlLibrary kLibrary;

}  // namespace vbx::keystat
