// A person at a grid. The arrows, Page Up and Page Down, Home and End (with Ctrl, the first and
// last cell) move the current cell among the scrolled ones, selecting it alone; with Shift they
// move the selection's far corner instead. A press on a cell makes it current, a drag selects
// from it; a press on a fixed row's cell selects its column, on a fixed column's its row, on the
// corner every cell; dragging an edge between fixed cells sizes that column or row. The scroll
// bars scroll whole rows and columns.
#pragma once
#include "vbapi/types.h"
#include "win16/types.h"

namespace vbx::grid {

using vbapi::ControlHandle;
using vbapi::LONG;
using vbapi::WORD;

// False for a key the grid does not take.
bool OnKeyDown(ControlHandle control, win16::HWND window, WORD key);
void OnButtonDown(ControlHandle control, win16::HWND window, WORD keys, LONG lParam);
void OnMouseMove(ControlHandle control, win16::HWND window, LONG lParam);
void OnButtonUp(ControlHandle control);
// WM_VSCROLL or WM_HSCROLL from the grid's own bars.
void OnScroll(ControlHandle control, win16::HWND window, bool vertical, WORD code, vbapi::INT16 position);

}  // namespace vbx::grid
