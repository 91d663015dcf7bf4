// THREED.VBX: 3-D panels, frames, command buttons, check boxes, option buttons and ribbon
// buttons, drawn as they looked on Windows 3.1.
#pragma once
#include "vbapi/control_library.h"
#include "vbapi/types.h"

namespace vbx::threed {

using vbapi::ControlHandle;
using vbapi::LONG;
using vbapi::WORD;

LONG PANELCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);
LONG FRAMECTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);
LONG COMMANDCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);
LONG CHECKCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);
LONG OPTIONCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);
LONG RIBBONCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);

extern const vbapi::ControlLibrary kLibrary;

}  // namespace vbx::threed
