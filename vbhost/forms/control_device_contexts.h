// The device contexts the host keeps for a form or picture box: the persistent bitmap's, which
// the graphics methods draw with and the program reads as hDC with AutoRedraw, and the window's,
// which it reads as hDC without. Into each go the control's font, ForeColor (the text and the
// pen), BackColor, FontTransparent, DrawMode, DrawWidth, DrawStyle, FillColor and FillStyle, as
// Visual Basic selected them: again only when those properties have changed since, so that what
// a program selects into it itself stays until then.
#pragma once
#include "vbhost/forms/control.h"

namespace vbhost {

void SelectControlSettings(KeptContext& kept, const Control& control, const win16::LOGFONT& font);
// The objects the host made for the context deselected and deleted; the context stays.
void ReleaseKeptObjects(KeptContext& kept);

}  // namespace vbhost
