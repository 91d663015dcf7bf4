// How the button class draws its check boxes and radio buttons: the box or circle at the left,
// centred on the height, the caption beside it, the focus ringing the caption.
#pragma once
#include "win16/types.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/control_drawing.h"

namespace win16 {

bool IsCheckButton(DWORD kind);
void PaintCheckButton(HWND window, const ControlPaint& paint, DWORD kind, const ButtonState& state);

}  // namespace win16
