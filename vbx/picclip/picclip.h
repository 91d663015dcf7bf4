// PICCLIP.VBX: PictureClip, a bitmap cut into a grid of cells or clipped at any rectangle, for
// other controls' pictures. Seen only at design time.
#pragma once
#include "vbapi/control_library.h"
#include "vbapi/types.h"

namespace vbx::picclip {

using vbapi::ControlHandle;
using vbapi::LONG;
using vbapi::WORD;

LONG PICCLIPCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);

extern const vbapi::ControlLibrary kLibrary;

}  // namespace vbx::picclip
