// Print on a form, picture box or the printer, and Cls: the items are drawn from CurrentX,
// CurrentY in the surface's font and ForeColor, over what is there when FontTransparent, else on
// the BackColor; a comma moves to the next zone of fourteen average characters, Tab(n) to column
// n, Spc(n) on by n blanks; a line end moves CurrentX back to 0 and CurrentY down a line.
#pragma once
#include "vbhost/basic/surroundings.h"
#include "vbhost/running/drawing_surface.h"

namespace vbhost {

void PrintOn(DrawingSurface& surface, const basic::PrintList& list);
// All of it its background again; CurrentX and CurrentY back to 0.
void ClearDrawing(DrawingSurface& surface);

}  // namespace vbhost
