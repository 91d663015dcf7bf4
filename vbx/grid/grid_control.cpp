// Grid: two rows and two columns at first, the first of each fixed, in a single border with both
// scroll bars as needed; its rows as high as its font needs until given a height. AddItem puts
// a row in (its text cut at tabs into the columns from the first on), RemoveItem takes one out;
// a grid has no Clear.
#include <algorithm>
#include <vector>

#include "vbapi/private_data.h"
#include "vbx/grid/grid.h"
#include "vbx/grid/grid_cells.h"
#include "vbx/grid/grid_class.h"
#include "vbx/grid/grid_input.h"
#include "vbx/grid/grid_navigation.h"
#include "vbx/grid/grid_painting.h"
#include "vbx/grid/grid_properties.h"
#include "vbx/shared/control_window.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/kernel/lstr.h"
#include "win16/memory/far_memory.h"
#include "win16/user/controls/scrollbar.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

namespace vbx::grid {

namespace {

constexpr WORD kMethodNotApplicable = 421;

// Above and below the text in a row of the font's height.
constexpr INT16 kRowPadding = 3;

INT16 FontRowHeight(win16::HWND window, WORD font) {
    win16::HDC dc = win16::GetDC(window);
    const win16::HGDIOBJ previous = font != 0 ? win16::SelectObject(dc, font) : 0;
    win16::TEXTMETRIC metrics;
    win16::GetTextMetrics(dc, metrics);
    if (previous != 0) win16::SelectObject(dc, previous);
    win16::ReleaseDC(window, dc);
    return static_cast<INT16>(metrics.tmHeight + kRowPadding);
}

void Create(ControlHandle control, win16::HWND window) {
    GridData data{};
    data.GridLines = -1;
    data.HighLight = -1;
    data.ScrollBars = 3;
    data.BorderStyle = 1;
    data.fontRowHeight = FontRowHeight(window, 0);
    data.verticalBar = win16::CreateWindow("scrollbar", "", win16::WS_CHILD | win16::SBS_VERT, 0, 0, 0, 0, window, 0);
    data.horizontalBar = win16::CreateWindow("scrollbar", "", win16::WS_CHILD | win16::SBS_HORZ, 0, 0, 0, 0, window, 0);
    win16::FarWriteRecord(HostDerefControl(control), data);
    SetCounts(control, window, 2, 2, 1, 1);
}

void OnFont(ControlHandle control, win16::HWND window, WORD font) {
    WriteBlock(control, offsetof(GridData, font), font);
    WriteBlock(control, offsetof(GridData, fontRowHeight), FontRowHeight(window, font));
    FitScrollBars(control, window);
}

WORD AddItem(ControlHandle control, win16::HWND window, const ListMethodArguments& given) {
    const auto data = ReadBlock<GridData>(control);
    const INT16 at = given.count > 1 ? given.index : data.Rows;
    if (at < 0 || at > data.Rows) return kInvalidRowValue;
    std::vector<Cell> cells(static_cast<size_t>(data.Cols));
    const auto item = win16::TerminatedText(given.text);
    const std::string_view text(reinterpret_cast<const char*>(item.data()), item.size());
    size_t start = 0;
    for (Cell& cell : cells) {
        const size_t tab = text.find('\t', start);
        cell.text = text.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (!InsertRow(control, at, cells)) return kOutOfMemory;
    FitScrollBars(control, window);
    return 0;
}

WORD RemoveItem(ControlHandle control, win16::HWND window, INT16 at) {
    const auto data = ReadBlock<GridData>(control);
    if (at < 0 || at >= data.Rows) return kInvalidRowValue;
    if (data.Rows - 1 <= data.FixedRows) return kLastNonFixedRow;
    RemoveRow(control, at);
    // What named the last row names the one before it now.
    return SetCounts(control, window, static_cast<INT16>(data.Rows - 1), data.Cols, data.FixedRows, data.FixedCols);
}

WORD OnListMethod(ControlHandle control, win16::HWND window, WORD method, SEGPTR arguments) {
    const auto given = win16::FarReadRecord<ListMethodArguments>(arguments);
    switch (static_cast<ListMethod>(method)) {
    case ListMethod::AddItem: return AddItem(control, window, given);
    case ListMethod::RemoveItem: return RemoveItem(control, window, given.index);
    default: return kMethodNotApplicable;
    }
}

}  // namespace

LONG GRIDCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    switch (message) {
    case win16::WM_CREATE: Create(control, window); break;
    case win16::WM_DESTROY: FreeCells(control); break;
    case win16::WM_ERASEBKGND: return 1;
    case win16::WM_PAINT: PaintGrid(control, window); return 0;
    case win16::WM_SIZE: FitScrollBars(control, window); break;
    case win16::WM_SETFONT: OnFont(control, window, wParam); return 0;
    case win16::WM_GETFONT: return ReadBlock<GridData>(control).font;
    case win16::WM_SETFOCUS:
    case win16::WM_KILLFOCUS: Repaint(window); break;
    case win16::WM_KEYDOWN:
        if (OnKeyDown(control, window, wParam)) return 0;
        break;
    case win16::WM_LBUTTONDOWN:
    case win16::WM_LBUTTONDBLCLK: OnButtonDown(control, window, wParam, lParam); break;
    case win16::WM_MOUSEMOVE: OnMouseMove(control, window, lParam); break;
    case win16::WM_LBUTTONUP: OnButtonUp(control); break;
    case win16::WM_VSCROLL:
    case win16::WM_HSCROLL:
        OnScroll(control, window, message == win16::WM_VSCROLL, wParam,
                 static_cast<INT16>(win16::LOWORD(static_cast<DWORD>(lParam))));
        return 0;
    case kControlLoadedMessage:
        WriteBlock(control, offsetof(GridData, loaded), INT16{1});
        FitScrollBars(control, window);
        return 0;
    case kPropertyChangedMessage: return OnPropertyChanged(control, window, wParam, lParam);
    case kPropertyReadMessage: return OnPropertyRead(control, wParam, static_cast<SEGPTR>(lParam));
    case kListMethodMessage: return OnListMethod(control, window, wParam, static_cast<SEGPTR>(lParam));
    default: break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vbx::grid
