// MSOUTLIN.VBX: Outline, a list of items in levels that Indent gives, each level shown or hidden
// under the item above it, with plus and minus boxes, pictures and tree lines as Style says.
#pragma once
#include "vbapi/control_library.h"
#include "vbapi/types.h"

namespace vbx::msoutlin {

using vbapi::ControlHandle;
using vbapi::LONG;
using vbapi::WORD;

LONG OUTLINECTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);

extern const vbapi::ControlLibrary kLibrary;

}  // namespace vbx::msoutlin
