// The frame around a window's client area: the WS_BORDER line, the thick frame, and the caption
// in its active or inactive look (FlashWindow shows the opposite one).
#pragma once
#include "win16/types.h"

namespace win16 {

void PaintFrame(HWND window);
// Whether the caption shows the active look: the active window's does, unless it is flashed.
bool CaptionLooksActive(HWND window);

}  // namespace win16
