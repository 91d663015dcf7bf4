// ANIBUTON.VBX: AniPushButton, a button that shows a sequence of pictures: played as it is
// pressed and let go, stepped through one state a click, or played into and out of an on state.
#pragma once
#include "vbapi/control_library.h"
#include "vbapi/types.h"

namespace vbx::anibuton {

using vbapi::ControlHandle;
using vbapi::LONG;
using vbapi::WORD;

LONG ANIBUTTONCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);

extern const vbapi::ControlLibrary kLibrary;

}  // namespace vbx::anibuton
