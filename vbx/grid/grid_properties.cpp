#include "vbx/grid/grid_properties.h"

#include <algorithm>
#include <string>
#include <vector>

#include "vbapi/private_data.h"
#include "vbx/grid/grid_cells.h"
#include "vbx/grid/grid_layout.h"
#include "vbx/grid/grid_navigation.h"
#include "vbx/grid/grid_selection.h"
#include "vbx/shared/control_window.h"
#include "win16/memory/far_memory.h"

namespace vbx::grid {

namespace {

constexpr BYTE kRepeat = 1;
constexpr BYTE kHighestAlignment = 2;
constexpr WORD kTrue = 0xFFFF;

const MemberLists& kMembers = kGridMembers;
constexpr WORD kBorderStyle = kMembers.PropertyNumber("BorderStyle");
constexpr WORD kCellSelected = kMembers.PropertyNumber("CellSelected");
constexpr WORD kClip = kMembers.PropertyNumber("Clip");
constexpr WORD kCol = kMembers.PropertyNumber("Col");
constexpr WORD kColAlignment = kMembers.PropertyNumber("ColAlignment");
constexpr WORD kCols = kMembers.PropertyNumber("Cols");
constexpr WORD kColWidth = kMembers.PropertyNumber("ColWidth");
constexpr WORD kFixedAlignment = kMembers.PropertyNumber("FixedAlignment");
constexpr WORD kFixedCols = kMembers.PropertyNumber("FixedCols");
constexpr WORD kFixedRows = kMembers.PropertyNumber("FixedRows");
constexpr WORD kGridLines = kMembers.PropertyNumber("GridLines");
constexpr WORD kLeftCol = kMembers.PropertyNumber("LeftCol");
constexpr WORD kPicture = kMembers.PropertyNumber("Picture");
constexpr WORD kRow = kMembers.PropertyNumber("Row");
constexpr WORD kRowHeight = kMembers.PropertyNumber("RowHeight");
constexpr WORD kRows = kMembers.PropertyNumber("Rows");
constexpr WORD kScrollBars = kMembers.PropertyNumber("ScrollBars");
constexpr WORD kSelEndCol = kMembers.PropertyNumber("SelEndCol");
constexpr WORD kSelEndRow = kMembers.PropertyNumber("SelEndRow");
constexpr WORD kSelStartCol = kMembers.PropertyNumber("SelStartCol");
constexpr WORD kSelStartRow = kMembers.PropertyNumber("SelStartRow");
constexpr WORD kText = kMembers.PropertyNumber("Text");
constexpr WORD kTopRow = kMembers.PropertyNumber("TopRow");

bool IsRow(const GridData& data, INT16 row) { return row >= 0 && row < data.Rows; }
bool IsCol(const GridData& data, INT16 col) { return col >= 0 && col < data.Cols; }

// What an assignment of Text or Picture fills.
CellRange FilledCells(const GridData& data) {
    if (data.FillStyle == kRepeat) return SelectionOf(data);
    return {data.Row, data.Row, data.Col, data.Col};
}

// `change(cell, row, col)` for every cell of the range, counted from its top left.
template <typename Change>
WORD ChangeCells(ControlHandle control, win16::HWND window, const CellRange& range, Change change) {
    const auto data = ReadBlock<GridData>(control);
    for (INT16 row = range.top; row <= range.bottom; ++row) {
        std::vector<Cell> cells = ReadRowCells(data, row);
        for (INT16 col = range.left; col <= range.right; ++col)
            change(cells[static_cast<size_t>(col)], static_cast<size_t>(row - range.top),
                   static_cast<size_t>(col - range.left));
        if (!WriteRowCells(data, row, cells)) return kOutOfMemory;
    }
    Repaint(window);
    return 0;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Rows of the clip as a carriage return ends them (a line feed after it is the same end), each
// cut at its tabs.
WORD SetClip(ControlHandle control, win16::HWND window, std::string_view clip) {
    std::vector<std::vector<std::string>> rows;
    for (std::string& line : Split(clip, '\r')) {
        if (!rows.empty() && line.starts_with('\n')) line.erase(0, 1);
        rows.push_back(Split(line, '\t'));
    }
    return ChangeCells(control, window, SelectionOf(ReadBlock<GridData>(control)),
                       [&](Cell& cell, size_t row, size_t col) {
                           if (row < rows.size() && col < rows[row].size()) cell.text = rows[row][col];
                       });
}

std::string ClipOf(const GridData& data) {
    const CellRange selection = SelectionOf(data);
    std::string clip;
    for (INT16 row = selection.top; row <= selection.bottom; ++row) {
        const std::vector<Cell> cells = ReadRowCells(data, row);
        if (row != selection.top) clip += '\r';
        for (INT16 col = selection.left; col <= selection.right; ++col) {
            if (col != selection.left) clip += '\t';
            clip += cells[static_cast<size_t>(col)].text;
        }
    }
    return clip;
}

WORD SetElement(ControlHandle control, win16::HWND window, WORD property, const PropertyRequest& request) {
    const auto data = ReadBlock<GridData>(control);
    const INT16 index = request.index;
    if (property == kRowHeight) {
        if (!IsRow(data, index)) return kInvalidRowValue;
        const auto height = static_cast<LONG>(request.value);
        if (height < 0 || height > 0x7FFF) return kInvalidPropertyValue;
        RowEntry row = ReadRowEntry(data, index);
        row.height = static_cast<INT16>(height);
        WriteRowEntry(data, index, row);
        FitScrollBars(control, window);
        return 0;
    }
    if (!IsCol(data, index)) return kInvalidColumnValue;
    ColumnEntry column = ReadColumnEntry(data, index);
    if (property == kColWidth) {
        const auto width = static_cast<LONG>(request.value);
        if (width < 0 || width > 0x7FFF) return kInvalidPropertyValue;
        column.width = static_cast<INT16>(width);
    } else {
        const auto alignment = static_cast<INT16>(win16::LOWORD(request.value));
        if (alignment < 0 || alignment > kHighestAlignment) return kInvalidPropertyValue;
        (property == kColAlignment ? column.alignment : column.fixedAlignment) = static_cast<BYTE>(alignment);
    }
    WriteColumnEntry(data, index, column);
    FitScrollBars(control, window);
    return 0;
}

WORD ReadElement(const GridData& data, WORD property, PropertyRequest& request) {
    const INT16 index = request.index;
    if (property == kRowHeight) {
        if (!IsRow(data, index)) return kInvalidRowValue;
        const INT16 height = ReadRowEntry(data, index).height;
        request.value =
            static_cast<DWORD>(height == kFontHeight ? LONG{data.fontRowHeight} * TwipsPerPixel() : LONG{height});
        return 0;
    }
    if (!IsCol(data, index)) return kInvalidColumnValue;
    const ColumnEntry column = ReadColumnEntry(data, index);
    if (property == kColWidth) request.value = static_cast<DWORD>(LONG{column.width});
    else request.value = property == kColAlignment ? column.alignment : column.fixedAlignment;
    return 0;
}

// The row or column ends of the selection, one of them given.
WORD SetSelectionEnd(ControlHandle control, win16::HWND window, WORD property, INT16 value) {
    const auto data = ReadBlock<GridData>(control);
    const bool isRow = property == kSelStartRow || property == kSelEndRow;
    if (isRow ? !IsRow(data, value) : !IsCol(data, value)) return isRow ? kInvalidRowValue : kInvalidColumnValue;
    CellRange ends{data.SelStartRow, data.SelEndRow, data.SelStartCol, data.SelEndCol};
    if (property == kSelStartRow) ends.top = value;
    else if (property == kSelEndRow) ends.bottom = value;
    else if (property == kSelStartCol) ends.left = value;
    else ends.right = value;
    Select(control, window, ends);
    return 0;
}

}  // namespace

WORD SetCounts(ControlHandle control, win16::HWND window, INT16 rows, INT16 cols, INT16 fixedRows, INT16 fixedCols) {
    auto data = ReadBlock<GridData>(control);
    if (rows < 1 || cols < 1 || fixedRows < 0 || fixedCols < 0) return kInvalidPropertyValue;
    // The form file gives them one at a time, FixedRows perhaps before Rows.
    if (data.loaded == 0) {
        rows = std::max(rows, static_cast<INT16>(fixedRows + 1));
        cols = std::max(cols, static_cast<INT16>(fixedCols + 1));
    } else if (fixedRows >= rows || fixedCols >= cols) {
        return kInvalidPropertyValue;
    }
    if ((rows != data.Rows || cols != data.Cols) && !ResizeCells(control, rows, cols)) return kOutOfMemory;
    WriteBlock(control, offsetof(GridData, FixedRows), fixedRows);
    WriteBlock(control, offsetof(GridData, FixedCols), fixedCols);
    data = ReadBlock<GridData>(control);
    const auto lastRow = static_cast<INT16>(rows - 1);
    const auto lastCol = static_cast<INT16>(cols - 1);
    WriteBlock(control, offsetof(GridData, TopRow), std::clamp(INT16{data.TopRow}, fixedRows, lastRow));
    WriteBlock(control, offsetof(GridData, LeftCol), std::clamp(INT16{data.LeftCol}, fixedCols, lastCol));
    if (data.loaded == 0) {
        // A grid starts at its first cell that scrolls, selected.
        WriteBlock(control, offsetof(GridData, Row), fixedRows);
        WriteBlock(control, offsetof(GridData, Col), fixedCols);
        for (size_t end : {offsetof(GridData, SelStartRow), offsetof(GridData, SelEndRow)})
            WriteBlock(control, end, fixedRows);
        for (size_t end : {offsetof(GridData, SelStartCol), offsetof(GridData, SelEndCol)})
            WriteBlock(control, end, fixedCols);
    } else {
        MoveCurrentCell(control, window, std::min(INT16{data.Row}, lastRow), std::min(INT16{data.Col}, lastCol));
        Select(control, window,
               {std::min(INT16{data.SelStartRow}, lastRow), std::min(INT16{data.SelEndRow}, lastRow),
                std::min(INT16{data.SelStartCol}, lastCol), std::min(INT16{data.SelEndCol}, lastCol)});
    }
    FitScrollBars(control, window);
    return 0;
}

WORD OnPropertyChanged(ControlHandle control, win16::HWND window, WORD property, LONG value) {
    const auto data = ReadBlock<GridData>(control);
    const auto number = static_cast<INT16>(win16::LOWORD(static_cast<DWORD>(value)));
    switch (property) {
    case kRows: return SetCounts(control, window, number, data.Cols, data.FixedRows, data.FixedCols);
    case kCols: return SetCounts(control, window, data.Rows, number, data.FixedRows, data.FixedCols);
    case kFixedRows: return SetCounts(control, window, data.Rows, data.Cols, number, data.FixedCols);
    case kFixedCols: return SetCounts(control, window, data.Rows, data.Cols, data.FixedRows, number);
    case kRow:
        if (!IsRow(data, number)) return kInvalidRowValue;
        MoveCurrentCell(control, window, number, data.Col);
        return 0;
    case kCol:
        if (!IsCol(data, number)) return kInvalidColumnValue;
        MoveCurrentCell(control, window, data.Row, number);
        return 0;
    case kTopRow:
        if (number < data.FixedRows || !IsRow(data, number)) return kInvalidRowValue;
        ScrollTo(control, window, number, data.LeftCol);
        return 0;
    case kLeftCol:
        if (number < data.FixedCols || !IsCol(data, number)) return kInvalidColumnValue;
        ScrollTo(control, window, data.TopRow, number);
        return 0;
    case kSelStartRow:
    case kSelEndRow:
    case kSelStartCol:
    case kSelEndCol: return SetSelectionEnd(control, window, property, number);
    case kText: {
        const std::string text = TextOf(static_cast<PropertyText>(value));
        return ChangeCells(control, window, FilledCells(data), [&](Cell& cell, size_t, size_t) { cell.text = text; });
    }
    case kClip: return SetClip(control, window, TextOf(static_cast<PropertyText>(value)));
    case kPicture: {
        const auto picture = static_cast<WORD>(number);
        return ChangeCells(control, window, FilledCells(data),
                           [&](Cell& cell, size_t, size_t) { cell.picture = picture; });
    }
    case kColWidth:
    case kRowHeight:
    case kColAlignment:
    case kFixedAlignment:
        return SetElement(control, window, property, win16::FarReadRecord<PropertyRequest>(static_cast<SEGPTR>(value)));
    case kScrollBars:
    case kBorderStyle:
    case kGridLines: FitScrollBars(control, window); return 0;
    default: Repaint(window); return 0;
    }
}

WORD OnPropertyRead(ControlHandle control, WORD property, SEGPTR request) {
    const auto data = ReadBlock<GridData>(control);
    auto asked = win16::FarReadRecord<PropertyRequest>(request);
    WORD error = 0;
    const auto number = [](INT16 value) { return static_cast<DWORD>(static_cast<WORD>(value)); };
    switch (property) {
    case kRows: asked.value = number(data.Rows); break;
    case kCols: asked.value = number(data.Cols); break;
    case kFixedRows: asked.value = number(data.FixedRows); break;
    case kFixedCols: asked.value = number(data.FixedCols); break;
    case kRow: asked.value = number(data.Row); break;
    case kCol: asked.value = number(data.Col); break;
    case kTopRow: asked.value = number(data.TopRow); break;
    case kLeftCol: asked.value = number(data.LeftCol); break;
    case kSelStartRow: asked.value = number(data.SelStartRow); break;
    case kSelEndRow: asked.value = number(data.SelEndRow); break;
    case kSelStartCol: asked.value = number(data.SelStartCol); break;
    case kSelEndCol: asked.value = number(data.SelEndCol); break;
    case kCellSelected: asked.value = SelectionOf(data).Contains(data.Row, data.Col) ? kTrue : 0; break;
    case kText: asked.value = static_cast<DWORD>(HostStringOf(ReadCell(data, data.Row, data.Col).text)); break;
    case kClip: asked.value = static_cast<DWORD>(HostStringOf(ClipOf(data))); break;
    case kPicture: asked.value = ReadCell(data, data.Row, data.Col).picture; break;
    case kColWidth:
    case kRowHeight:
    case kColAlignment:
    case kFixedAlignment: error = ReadElement(data, property, asked); break;
    default: break;
    }
    win16::FarWriteRecord(request, asked);
    return error;
}

}  // namespace vbx::grid
