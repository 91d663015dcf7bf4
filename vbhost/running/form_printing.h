// Print on a form or picture box, and Cls: the items are drawn from CurrentX, CurrentY in the
// control's font and ForeColor, over what is there; a comma moves to the next zone of fourteen
// average characters, Tab(n) to column n, Spc(n) on by n blanks; a line end moves CurrentX back to
// 0 and CurrentY down a line. What is drawn is not kept: a repaint of the window takes it away.
#pragma once
#include "vbhost/basic/surroundings.h"
#include "vbhost/forms/forms.h"

namespace vbhost {

void PrintOn(Forms& forms, Control& control, const basic::PrintList& list);
// The inside erased in BackColor; CurrentX and CurrentY back to 0.
void ClearDrawing(Control& control);

}  // namespace vbhost
