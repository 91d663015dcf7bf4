// The frame moved by a person: a caption button held down until the mouse lets go of it (which
// minimizes, maximizes or restores), and a window moved or sized with the mouse or the arrow keys
// as an outline that follows them, the window itself going there when Enter or the mouse's
// release ends it and staying where it was for Escape. A minimized window clicked without being
// moved drops its control-menu box's menu.
#pragma once
#include "win16/types.h"

namespace win16 {

void PressCaptionButton(HWND window, UINT hit);
// SC_MOVE or SC_SIZE; their low bits say the mouse started it on the caption (HTCAPTION) or on
// an edge (1 to 8, from the left edge on), else it is the keyboard's.
void TrackFrame(HWND window, WPARAM command, POINT cursor);
// An inverted outline of a rectangle of the screen, as thick as a sizing frame; drawing it again
// takes it away.
void InvertOutline(const RECT& rect);

}  // namespace win16
