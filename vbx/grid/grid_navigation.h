// What moves in a grid: the current cell (RowColChange when it changes), the selection
// (SelChange), and the rows and columns scrolled to, with the scroll bars that follow them. Each
// repaints what it changed; the program's code and a person's keys and mouse come through here.
#pragma once
#include "vbx/grid/grid_class.h"
#include "vbx/grid/grid_selection.h"
#include "win16/types.h"

namespace vbx::grid {

void MoveCurrentCell(ControlHandle control, win16::HWND window, INT16 row, INT16 col);
// SelStartRow, SelEndRow, SelStartCol and SelEndCol as the range gives them.
void Select(ControlHandle control, win16::HWND window, const CellRange& range);
// TopRow and LeftCol, kept within what the scroll bars reach.
void ScrollTo(ControlHandle control, win16::HWND window, INT16 topRow, INT16 leftCol);
// Scrolls as little as shows the whole cell.
void BringIntoSight(ControlHandle control, win16::HWND window, INT16 row, INT16 col);
// The bars shown where the cells do not fit, with their ranges and positions; TopRow and LeftCol
// brought back within them. After anything that changes the sizes or counts of the cells.
void FitScrollBars(ControlHandle control, win16::HWND window);
void Repaint(win16::HWND window);

}  // namespace vbx::grid
