// CMDIALOG.VBX: the CommonDialog control.
#pragma once
#include "vbapi/control_library.h"
#include "vbapi/types.h"

namespace vbx::cmdialog {

using vbapi::ControlHandle;
using vbapi::LONG;
using vbapi::WORD;

LONG CMDIALOGCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);

extern const vbapi::ControlLibrary kLibrary;

}  // namespace vbx::cmdialog
