// A grid's properties as the program assigns and reads them. Rows and Cols count the fixed ones
// too, which must leave one of each to scroll; Row, Col, the selection's ends and the indexes of
// ColWidth, RowHeight, ColAlignment and FixedAlignment name a row or column that is there (error
// 30009 for a row, 30010 for a column). Text is the current cell's, and with FillStyle Repeat an
// assignment fills every selected cell; Clip is the selection's text, a tab between cells and a
// carriage return between rows. Each answers 0 or the error number.
#pragma once
#include "vbx/grid/grid_class.h"
#include "vbx/shared/control_window.h"
#include "win16/types.h"

namespace vbx::grid {

constexpr WORD kOutOfMemory = 7;
constexpr WORD kInvalidRowValue = 30009;
constexpr WORD kInvalidColumnValue = 30010;
constexpr WORD kLastNonFixedRow = 30015;

WORD OnPropertyChanged(ControlHandle control, win16::HWND window, WORD property, LONG value);
WORD OnPropertyRead(ControlHandle control, WORD property, SEGPTR request);
// Rows and columns that scroll start after the fixed ones; the current cell, the selection and the
// rows and columns scrolled to stay among those there are.
WORD SetCounts(ControlHandle control, win16::HWND window, INT16 rows, INT16 cols, INT16 fixedRows, INT16 fixedCols);

}  // namespace vbx::grid
