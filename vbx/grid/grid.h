// GRID.VBX: the Grid control.
#pragma once
#include "vbapi/control_library.h"
#include "vbapi/types.h"

namespace vbx::grid {

vbapi::LONG GRIDCTLPROC(vbapi::ControlHandle control, vbapi::WORD window, vbapi::WORD message, vbapi::WORD wParam,
                        vbapi::LONG lParam);

extern const vbapi::ControlLibrary kLibrary;

}  // namespace vbx::grid
