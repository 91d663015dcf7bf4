#include "vbx/grid/grid_layout.h"

#include <algorithm>

#include "vbapi/host_services.h"
#include "vbx/grid/grid_cells.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace vbx::grid {

namespace {

// Within this many pixels of an edge, a press takes hold of the edge.
constexpr int kEdgeGrip = 2;

constexpr BYTE kHorizontalBar = 1;
constexpr BYTE kVerticalBar = 2;

}  // namespace

INT16 TwipsPerPixel() { return static_cast<INT16>(1440 / std::max<INT16>(HostTwipsToPixelsX(1440), 1)); }

GridLayout::GridLayout(const GridData& data, win16::HWND window)
    : data_(data), line_(data.GridLines != 0 ? INT16{1} : INT16{0}) {
    const INT16 twipsPerPixel = TwipsPerPixel();
    for (INT16 col = 0; col < data.Cols; ++col) {
        const INT16 width = ReadColumnEntry(data, col).width;
        widths_.push_back(static_cast<INT16>(std::max<INT16>(width, 0) / twipsPerPixel));
    }
    for (INT16 row = 0; row < data.Rows; ++row) {
        const INT16 height = ReadRowEntry(data, row).height;
        heights_.push_back(height == kFontHeight ? data.fontRowHeight
                                                 : static_cast<INT16>(std::max<INT16>(height, 0) / twipsPerPixel));
    }
    area_ = win16::GetClientRect(window);
    if (data.BorderStyle == 1) area_ = win16::Inset(area_, 1);
    // A bar takes room from the other direction, which may then need its bar too.
    const int bar = win16::GetSystemMetrics(win16::SM_CXVSCROLL);
    for (int pass = 0; pass < 2; ++pass) {
        const int height = win16::Height(area_) - (horizontal_ ? bar : 0) - FixedHeight();
        vertical_ = (data.ScrollBars & kVerticalBar) != 0 &&
                    LastStart(heights_, data.FixedRows, line_, height) > data.FixedRows;
        const int width = win16::Width(area_) - (vertical_ ? bar : 0) - FixedWidth();
        horizontal_ = (data.ScrollBars & kHorizontalBar) != 0 &&
                      LastStart(widths_, data.FixedCols, line_, width) > data.FixedCols;
    }
    if (vertical_) area_.right = static_cast<INT16>(std::max<int>(area_.left, area_.right - bar));
    if (horizontal_) area_.bottom = static_cast<INT16>(std::max<int>(area_.top, area_.bottom - bar));
}

int GridLayout::Width(INT16 first, INT16 last) const {
    int pixels = 0;
    for (INT16 col = first; col <= last; ++col) pixels += colPixels(col) + line_;
    return pixels;
}

int GridLayout::Height(INT16 first, INT16 last) const {
    int pixels = 0;
    for (INT16 row = first; row <= last; ++row) pixels += rowPixels(row) + line_;
    return pixels;
}

int GridLayout::FixedWidth() const { return Width(0, static_cast<INT16>(data_.FixedCols - 1)); }
int GridLayout::FixedHeight() const { return Height(0, static_cast<INT16>(data_.FixedRows - 1)); }

std::optional<RECT> GridLayout::CellRect(INT16 row, INT16 col) const {
    if (row < 0 || row >= data_.Rows || col < 0 || col >= data_.Cols) return std::nullopt;
    if ((row >= data_.FixedRows && row < data_.TopRow) || (col >= data_.FixedCols && col < data_.LeftCol))
        return std::nullopt;
    const int x =
        area_.left + (col < data_.FixedCols ? Width(0, static_cast<INT16>(col - 1))
                                            : FixedWidth() + Width(data_.LeftCol, static_cast<INT16>(col - 1)));
    const int y =
        area_.top + (row < data_.FixedRows ? Height(0, static_cast<INT16>(row - 1))
                                           : FixedHeight() + Height(data_.TopRow, static_cast<INT16>(row - 1)));
    if (x >= area_.right || y >= area_.bottom) return std::nullopt;
    return RECT{static_cast<INT16>(x), static_cast<INT16>(y), static_cast<INT16>(x + colPixels(col)),
                static_cast<INT16>(y + rowPixels(row))};
}

std::optional<CellPlace> GridLayout::CellAt(POINT point) const {
    if (!win16::RectContains(area_, point)) return std::nullopt;
    std::optional<INT16> foundRow;
    for (INT16 row = 0; row < data_.Rows && !foundRow; ++row)
        if (std::optional<RECT> cell = CellRect(row, 0); cell && point.y >= cell->top && point.y < cell->bottom + line_)
            foundRow = row;
    for (INT16 col = 0; col < data_.Cols && foundRow; ++col)
        if (std::optional<RECT> cell = CellRect(*foundRow, col);
            cell && point.x >= cell->left && point.x < cell->right + line_)
            return CellPlace{*foundRow, col};
    return std::nullopt;
}

int GridLayout::ColumnRight(INT16 col) const {
    std::optional<RECT> cell = CellRect(0, col);
    return cell ? cell->right : area_.left;
}

int GridLayout::RowBottom(INT16 row) const {
    std::optional<RECT> cell = CellRect(row, 0);
    return cell ? cell->bottom : area_.top;
}

std::optional<INT16> GridLayout::ColumnEdgeAt(POINT point) const {
    if (point.y < area_.top || point.y >= area_.top + FixedHeight()) return std::nullopt;
    for (INT16 col = 0; col < data_.Cols; ++col)
        if (CellRect(0, col) && std::abs(point.x - ColumnRight(col)) <= kEdgeGrip) return col;
    return std::nullopt;
}

std::optional<INT16> GridLayout::RowEdgeAt(POINT point) const {
    if (point.x < area_.left || point.x >= area_.left + FixedWidth()) return std::nullopt;
    for (INT16 row = 0; row < data_.Rows; ++row)
        if (CellRect(row, 0) && std::abs(point.y - RowBottom(row)) <= kEdgeGrip) return row;
    return std::nullopt;
}

INT16 GridLayout::LastStart(const std::vector<INT16>& sizes, INT16 fixed, INT16 line, int room) {
    auto start = static_cast<INT16>(sizes.size() - 1);
    if (start <= fixed) return fixed;
    int used = sizes[static_cast<size_t>(start)] + line;
    while (start - 1 >= fixed && used + sizes[static_cast<size_t>(start - 1)] + line <= room) {
        --start;
        used += sizes[static_cast<size_t>(start)] + line;
    }
    return start;
}

INT16 GridLayout::LastTopRow() const {
    return LastStart(heights_, data_.FixedRows, line_, win16::Height(area_) - FixedHeight());
}

INT16 GridLayout::LastLeftCol() const {
    return LastStart(widths_, data_.FixedCols, line_, win16::Width(area_) - FixedWidth());
}

// Before the start: the wanted one becomes the start; past the end: the start moves on until it
// shows, or until the wanted one is the start.
INT16 GridLayout::StartShowing(const std::vector<INT16>& sizes, INT16 fixed, INT16 start, INT16 wanted, INT16 line,
                               int room) {
    if (wanted < fixed) return start;
    if (wanted < start) return wanted;
    int used = 0;
    for (INT16 i = start; i <= wanted; ++i) used += sizes[static_cast<size_t>(i)] + line;
    while (start < wanted && used - line > room) {
        used -= sizes[static_cast<size_t>(start)] + line;
        ++start;
    }
    return start;
}

INT16 GridLayout::TopRowShowing(INT16 row) const {
    return StartShowing(heights_, data_.FixedRows, data_.TopRow, row, line_, win16::Height(area_) - FixedHeight());
}

INT16 GridLayout::LeftColShowing(INT16 col) const {
    return StartShowing(widths_, data_.FixedCols, data_.LeftCol, col, line_, win16::Width(area_) - FixedWidth());
}

INT16 GridLayout::OnPage(const std::vector<INT16>& sizes, INT16 start, INT16 line, int room) {
    int used = 0;
    INT16 count = 0;
    for (auto i = static_cast<size_t>(start); i < sizes.size(); ++i) {
        used += sizes[i] + line;
        if (used - line > room) break;
        ++count;
    }
    return std::max<INT16>(count, 1);
}

INT16 GridLayout::RowsOnPage() const {
    return OnPage(heights_, data_.TopRow, line_, win16::Height(area_) - FixedHeight());
}

INT16 GridLayout::ColsOnPage() const {
    return OnPage(widths_, data_.LeftCol, line_, win16::Width(area_) - FixedWidth());
}

}  // namespace vbx::grid
