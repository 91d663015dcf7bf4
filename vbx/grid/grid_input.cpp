#include "vbx/grid/grid_input.h"

#include <algorithm>

#include "vbapi/private_data.h"
#include "vbx/grid/grid_cells.h"
#include "vbx/grid/grid_layout.h"
#include "vbx/grid/grid_navigation.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/scrollbar.h"
#include "win16/user/keyboard.h"
#include "win16/user/mouse.h"
#include "win16/user/windows.h"

namespace vbx::grid {

namespace {

bool Held(win16::BYTE key) { return (win16::GetKeyState(key) & 0x8000) != 0; }

CellPlace Clamped(const GridData& data, CellPlace cell) {
    return {std::clamp(cell.row, INT16{data.FixedRows}, static_cast<INT16>(data.Rows - 1)),
            std::clamp(cell.col, INT16{data.FixedCols}, static_cast<INT16>(data.Cols - 1))};
}

CellRange Between(CellPlace one, CellPlace other) {
    return {std::min(one.row, other.row), std::max(one.row, other.row), std::min(one.col, other.col),
            std::max(one.col, other.col)};
}

// The corner of the selection across from the current cell, which Shift moves; the current cell
// itself when the selection does not start there.
CellPlace FarCorner(const GridData& data) {
    const CellRange selection = SelectionOf(data);
    const CellPlace current{data.Row, data.Col};
    if (!selection.Contains(current.row, current.col)) return current;
    const bool rowCorner = current.row == selection.top || current.row == selection.bottom;
    const bool colCorner = current.col == selection.left || current.col == selection.right;
    if (!rowCorner || !colCorner) return current;
    return {current.row == selection.top ? selection.bottom : selection.top,
            current.col == selection.left ? selection.right : selection.left};
}

// Where a key takes the cell it moves; false for a key that moves nothing.
bool Moved(const GridData& data, const GridLayout& layout, WORD key, CellPlace& cell) {
    const bool ctrl = Held(win16::VK_CONTROL);
    switch (key) {
    case win16::VK_UP: --cell.row; break;
    case win16::VK_DOWN: ++cell.row; break;
    case win16::VK_LEFT: --cell.col; break;
    case win16::VK_RIGHT: ++cell.col; break;
    case win16::VK_PRIOR: cell.row = static_cast<INT16>(cell.row - layout.RowsOnPage()); break;
    case win16::VK_NEXT: cell.row = static_cast<INT16>(cell.row + layout.RowsOnPage()); break;
    case win16::VK_HOME:
        cell.col = data.FixedCols;
        if (ctrl) cell.row = data.FixedRows;
        break;
    case win16::VK_END:
        cell.col = static_cast<INT16>(data.Cols - 1);
        if (ctrl) cell.row = static_cast<INT16>(data.Rows - 1);
        break;
    default: return false;
    }
    cell = Clamped(data, cell);
    return true;
}

// The scrolled row (column) under a coordinate, or past an edge the next one out of sight, so
// that a drag beyond the cells scrolls a row (column) a move.
INT16 RowNear(const GridData& data, const GridLayout& layout, int y) {
    if (y >= layout.area().bottom)
        return std::min(static_cast<INT16>(data.TopRow + layout.RowsOnPage()), static_cast<INT16>(data.Rows - 1));
    for (INT16 row = data.TopRow; row < data.Rows; ++row) {
        std::optional<RECT> cell = layout.CellRect(row, std::max(INT16{data.LeftCol}, INT16{data.FixedCols}));
        if (!cell) break;
        if (y < cell->top) return std::max(INT16{data.FixedRows}, static_cast<INT16>(row - 1));
        if (y < cell->bottom + layout.line()) return row;
    }
    return static_cast<INT16>(data.Rows - 1);
}

INT16 ColNear(const GridData& data, const GridLayout& layout, int x) {
    if (x >= layout.area().right)
        return std::min(static_cast<INT16>(data.LeftCol + layout.ColsOnPage()), static_cast<INT16>(data.Cols - 1));
    for (INT16 col = data.LeftCol; col < data.Cols; ++col) {
        std::optional<RECT> cell = layout.CellRect(std::max(INT16{data.TopRow}, INT16{data.FixedRows}), col);
        if (!cell) break;
        if (x < cell->left) return std::max(INT16{data.FixedCols}, static_cast<INT16>(col - 1));
        if (x < cell->right + layout.line()) return col;
    }
    return static_cast<INT16>(data.Cols - 1);
}

void Drag(ControlHandle control, Dragging dragging, INT16 from) {
    WriteBlock(control, offsetof(GridData, dragging), dragging);
    WriteBlock(control, offsetof(GridData, dragFrom), from);
}

void WholeRows(ControlHandle control, win16::HWND window, INT16 from, INT16 to) {
    const auto data = ReadBlock<GridData>(control);
    Select(control, window,
           {std::min(from, to), std::max(from, to), data.FixedCols, static_cast<INT16>(data.Cols - 1)});
}

void WholeColumns(ControlHandle control, win16::HWND window, INT16 from, INT16 to) {
    const auto data = ReadBlock<GridData>(control);
    Select(control, window,
           {data.FixedRows, static_cast<INT16>(data.Rows - 1), std::min(from, to), std::max(from, to)});
}

void PressCell(ControlHandle control, win16::HWND window, CellPlace cell, bool extending) {
    const auto data = ReadBlock<GridData>(control);
    const bool fixedRow = cell.row < data.FixedRows;
    const bool fixedCol = cell.col < data.FixedCols;
    if (fixedRow && fixedCol) {
        MoveCurrentCell(control, window, data.FixedRows, data.FixedCols);
        Select(control, window,
               {data.FixedRows, static_cast<INT16>(data.Rows - 1), data.FixedCols, static_cast<INT16>(data.Cols - 1)});
    } else if (fixedRow) {
        MoveCurrentCell(control, window, data.TopRow, cell.col);
        WholeColumns(control, window, cell.col, cell.col);
        Drag(control, Dragging::Columns, cell.col);
    } else if (fixedCol) {
        MoveCurrentCell(control, window, cell.row, data.LeftCol);
        WholeRows(control, window, cell.row, cell.row);
        Drag(control, Dragging::Rows, cell.row);
    } else {
        if (!extending) MoveCurrentCell(control, window, cell.row, cell.col);
        const auto now = ReadBlock<GridData>(control);
        Select(control, window, Between({now.Row, now.Col}, cell));
        Drag(control, Dragging::Cells, 0);
    }
}

// The edge follows the pointer: the column (row) as wide (high) as from its start to there.
void Size(ControlHandle control, win16::HWND window, const GridData& data, win16::POINT point) {
    const GridLayout layout(data, window);
    const INT16 twips = TwipsPerPixel();
    if (data.dragging == Dragging::SizingColumn) {
        const int start = layout.ColumnRight(data.dragFrom) - layout.colPixels(data.dragFrom);
        ColumnEntry column = ReadColumnEntry(data, data.dragFrom);
        column.width = static_cast<INT16>(std::max(0, point.x - start) * twips);
        WriteColumnEntry(data, data.dragFrom, column);
    } else {
        const int start = layout.RowBottom(data.dragFrom) - layout.rowPixels(data.dragFrom);
        RowEntry row = ReadRowEntry(data, data.dragFrom);
        row.height = static_cast<INT16>(std::max(0, point.y - start) * twips);
        WriteRowEntry(data, data.dragFrom, row);
    }
    FitScrollBars(control, window);
}

}  // namespace

bool OnKeyDown(ControlHandle control, win16::HWND window, WORD key) {
    const auto data = ReadBlock<GridData>(control);
    const GridLayout layout(data, window);
    const bool extending = Held(win16::VK_SHIFT);
    CellPlace cell = Clamped(data, extending ? FarCorner(data) : CellPlace{data.Row, data.Col});
    if (!Moved(data, layout, key, cell)) return false;
    // A page scrolls with the cell, as far as it goes.
    if (key == win16::VK_PRIOR || key == win16::VK_NEXT)
        ScrollTo(control, window,
                 static_cast<INT16>(data.TopRow + (key == win16::VK_NEXT ? 1 : -1) * layout.RowsOnPage()),
                 data.LeftCol);
    if (!extending) MoveCurrentCell(control, window, cell.row, cell.col);
    const auto now = ReadBlock<GridData>(control);
    Select(control, window, Between({now.Row, now.Col}, cell));
    BringIntoSight(control, window, cell.row, cell.col);
    return true;
}

void OnButtonDown(ControlHandle control, win16::HWND window, WORD keys, LONG lParam) {
    if (win16::GetFocus() != window) win16::SetFocus(window);
    const auto data = ReadBlock<GridData>(control);
    const GridLayout layout(data, window);
    const win16::POINT point = win16::PointOf(lParam);
    win16::SetCapture(window);
    if (std::optional<INT16> col = layout.ColumnEdgeAt(point)) return Drag(control, Dragging::SizingColumn, *col);
    if (std::optional<INT16> row = layout.RowEdgeAt(point)) return Drag(control, Dragging::SizingRow, *row);
    if (std::optional<CellPlace> cell = layout.CellAt(point))
        PressCell(control, window, *cell, (keys & win16::MK_SHIFT) != 0);
}

void OnMouseMove(ControlHandle control, win16::HWND window, LONG lParam) {
    const auto data = ReadBlock<GridData>(control);
    if (data.dragging == Dragging::None || win16::GetCapture() != window) return;
    const win16::POINT point = win16::PointOf(lParam);
    if (data.dragging == Dragging::SizingColumn || data.dragging == Dragging::SizingRow)
        return Size(control, window, data, point);
    const GridLayout layout(data, window);
    const CellPlace near{RowNear(data, layout, point.y), ColNear(data, layout, point.x)};
    switch (data.dragging) {
    case Dragging::Rows: WholeRows(control, window, data.dragFrom, near.row); break;
    case Dragging::Columns: WholeColumns(control, window, data.dragFrom, near.col); break;
    default: Select(control, window, Between({data.Row, data.Col}, near)); break;
    }
    BringIntoSight(control, window, data.dragging == Dragging::Columns ? data.TopRow : near.row,
                   data.dragging == Dragging::Rows ? data.LeftCol : near.col);
}

void OnButtonUp(ControlHandle control) {
    if (ReadBlock<GridData>(control).dragging == Dragging::None) return;
    Drag(control, Dragging::None, 0);
    win16::ReleaseCapture();
}

void OnScroll(ControlHandle control, win16::HWND window, bool vertical, WORD code, INT16 position) {
    const auto data = ReadBlock<GridData>(control);
    const GridLayout layout(data, window);
    const INT16 now = vertical ? data.TopRow : data.LeftCol;
    const INT16 first = vertical ? data.FixedRows : data.FixedCols;
    const INT16 last = vertical ? layout.LastTopRow() : layout.LastLeftCol();
    INT16 to = now;
    switch (code) {
    case win16::SB_LINEUP: to = static_cast<INT16>(now - 1); break;
    case win16::SB_LINEDOWN: to = static_cast<INT16>(now + 1); break;
    case win16::SB_PAGEUP: to = static_cast<INT16>(now - (vertical ? layout.RowsOnPage() : layout.ColsOnPage())); break;
    case win16::SB_PAGEDOWN:
        to = static_cast<INT16>(now + (vertical ? layout.RowsOnPage() : layout.ColsOnPage()));
        break;
    case win16::SB_THUMBTRACK:
    case win16::SB_THUMBPOSITION: to = position; break;
    case win16::SB_TOP: to = first; break;
    case win16::SB_BOTTOM: to = last; break;
    default: return;
    }
    if (vertical) ScrollTo(control, window, to, data.LeftCol);
    else ScrollTo(control, window, data.TopRow, to);
}

}  // namespace vbx::grid
