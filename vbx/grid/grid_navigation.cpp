#include "vbx/grid/grid_navigation.h"

#include <algorithm>

#include "vbapi/host_services.h"
#include "vbapi/private_data.h"
#include "vbx/grid/grid_layout.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/scrollbar.h"
#include "win16/user/painting.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace vbx::grid {

namespace {

constexpr WORD kRowColChange = kGridMembers.EventNumber("RowColChange");
constexpr WORD kSelChange = kGridMembers.EventNumber("SelChange");

void Raise(ControlHandle control, WORD event) { HostFireEvent(control, static_cast<INT16>(event), 0); }

void PlaceBar(win16::HWND bar, bool shown, const RECT& place, INT16 first, INT16 last, INT16 position) {
    if (bar == 0) return;
    if (shown) {
        win16::MoveWindow(bar, place.left, place.top, win16::Width(place), win16::Height(place), 1);
        win16::SetScrollRange(bar, win16::SB_CTL, first, last, 0);
        win16::SetScrollPos(bar, win16::SB_CTL, position, 1);
    }
    win16::ShowWindow(bar, shown ? win16::SW_SHOWNA : win16::SW_HIDE);
}

// The fields are copied first: std::clamp takes references, and a packed field may sit unaligned.
INT16 TopRowWithin(const GridData& data, const GridLayout& layout, INT16 topRow) {
    const INT16 first = data.FixedRows;
    return std::clamp(topRow, first, std::max(first, layout.LastTopRow()));
}

INT16 LeftColWithin(const GridData& data, const GridLayout& layout, INT16 leftCol) {
    const INT16 first = data.FixedCols;
    return std::clamp(leftCol, first, std::max(first, layout.LastLeftCol()));
}

}  // namespace

void Repaint(win16::HWND window) { win16::InvalidateRect(window, 0, 0); }

void MoveCurrentCell(ControlHandle control, win16::HWND window, INT16 row, INT16 col) {
    const auto data = ReadBlock<GridData>(control);
    if (data.Row == row && data.Col == col) return;
    WriteBlock(control, offsetof(GridData, Row), row);
    WriteBlock(control, offsetof(GridData, Col), col);
    Repaint(window);
    Raise(control, kRowColChange);
}

void Select(ControlHandle control, win16::HWND window, const CellRange& range) {
    const auto data = ReadBlock<GridData>(control);
    if (data.SelStartRow == range.top && data.SelEndRow == range.bottom && data.SelStartCol == range.left &&
        data.SelEndCol == range.right)
        return;
    WriteBlock(control, offsetof(GridData, SelStartRow), range.top);
    WriteBlock(control, offsetof(GridData, SelEndRow), range.bottom);
    WriteBlock(control, offsetof(GridData, SelStartCol), range.left);
    WriteBlock(control, offsetof(GridData, SelEndCol), range.right);
    Repaint(window);
    Raise(control, kSelChange);
}

void ScrollTo(ControlHandle control, win16::HWND window, INT16 topRow, INT16 leftCol) {
    const auto data = ReadBlock<GridData>(control);
    const GridLayout layout(data, window);
    topRow = TopRowWithin(data, layout, topRow);
    leftCol = LeftColWithin(data, layout, leftCol);
    if (topRow == data.TopRow && leftCol == data.LeftCol) return;
    WriteBlock(control, offsetof(GridData, TopRow), topRow);
    WriteBlock(control, offsetof(GridData, LeftCol), leftCol);
    if (data.verticalBar != 0) win16::SetScrollPos(data.verticalBar, win16::SB_CTL, topRow, 1);
    if (data.horizontalBar != 0) win16::SetScrollPos(data.horizontalBar, win16::SB_CTL, leftCol, 1);
    Repaint(window);
}

void BringIntoSight(ControlHandle control, win16::HWND window, INT16 row, INT16 col) {
    const GridLayout layout(ReadBlock<GridData>(control), window);
    ScrollTo(control, window, layout.TopRowShowing(row), layout.LeftColShowing(col));
}

void FitScrollBars(ControlHandle control, win16::HWND window) {
    auto data = ReadBlock<GridData>(control);
    const GridLayout layout(data, window);
    data.TopRow = TopRowWithin(data, layout, data.TopRow);
    data.LeftCol = LeftColWithin(data, layout, data.LeftCol);
    WriteBlock(control, offsetof(GridData, TopRow), data.TopRow);
    WriteBlock(control, offsetof(GridData, LeftCol), data.LeftCol);
    const RECT& area = layout.area();
    const auto bar = static_cast<INT16>(win16::GetSystemMetrics(win16::SM_CXVSCROLL));
    PlaceBar(data.verticalBar, layout.showsVertical(),
             {area.right, area.top, static_cast<INT16>(area.right + bar), area.bottom}, data.FixedRows,
             layout.LastTopRow(), data.TopRow);
    PlaceBar(data.horizontalBar, layout.showsHorizontal(),
             {area.left, area.bottom, area.right, static_cast<INT16>(area.bottom + bar)}, data.FixedCols,
             layout.LastLeftCol(), data.LeftCol);
    Repaint(window);
}

}  // namespace vbx::grid
