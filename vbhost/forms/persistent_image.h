// AutoRedraw's persistent bitmap of a form or picture box, and the background that erasing and
// Cls paint: the BackColor with the Picture at the top left corner. The bitmap is made when
// drawing with AutoRedraw first needs it, as large as the screen for a form (so that growing the
// form loses nothing) and as the client area for a picture box, and filled with the background.
// Once made it stays: what was drawn while AutoRedraw was on is the background after it is
// turned off, as in Visual Basic.
#pragma once
#include "vbhost/forms/control.h"
#include "vbhost/forms/pictures.h"

namespace vbhost {

// Made and filled with the background when there is none yet.
win16::HBITMAP PersistentImage(Control& control, const Pictures& pictures);
// The one memory device context over it (made with it), for everything that draws on it.
win16::HDC ImageContext(Control& control, const Pictures& pictures);
// The background over `area` (client coordinates): the persistent bitmap once there is one,
// else the BackColor and the Picture.
void PaintBackground(Control& control, win16::HDC dc, const win16::RECT& area, const Pictures& pictures);
// The persistent bitmap (when there is one) filled anew with the BackColor and the Picture.
void ClearPersistentImage(Control& control, const Pictures& pictures);
void ReleasePersistentImage(Control& control);
bool DrawsWithAutoRedraw(const Control& control);

}  // namespace vbhost
