// How a grid looks, as Windows 3.1 drew it: the fixed cells grey and raised, the others in
// BackColor, a line between every two, the selection in the highlight colours and the current
// cell framed with dots while the grid has the focus.
#pragma once
#include "vbapi/types.h"
#include "win16/types.h"

namespace vbx::grid {

void PaintGrid(vbapi::ControlHandle control, win16::HWND window);

}  // namespace vbx::grid
