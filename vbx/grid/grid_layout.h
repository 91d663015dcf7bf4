// Where a grid's cells lie in its window: the fixed rows and columns at the top and left, then
// the others from TopRow and LeftCol on, each followed by its grid line; the scroll bars a grid
// shows where its cells do not all fit, and how far they scroll, in whole rows and columns.
#pragma once
#include <optional>
#include <vector>

#include "vbx/grid/grid_class.h"
#include "win16/types.h"

namespace vbx::grid {

using win16::POINT;
using win16::RECT;

struct CellPlace {
    INT16 row;
    INT16 col;
};

// Rows' heights and columns' widths are kept in twips, as the program gives them.
INT16 TwipsPerPixel();

class GridLayout {
public:
    GridLayout(const GridData& data, win16::HWND window);

    // Inside the border, beside the scroll bars shown.
    const RECT& area() const { return area_; }
    bool showsVertical() const { return vertical_; }
    bool showsHorizontal() const { return horizontal_; }
    INT16 line() const { return line_; }
    INT16 rowPixels(INT16 row) const { return heights_[static_cast<size_t>(row)]; }
    INT16 colPixels(INT16 col) const { return widths_[static_cast<size_t>(col)]; }

    // The cell's rectangle, its grid lines left out; none for a cell scrolled out of sight.
    std::optional<RECT> CellRect(INT16 row, INT16 col) const;
    // The cell under the point, none outside every cell shown.
    std::optional<CellPlace> CellAt(POINT point) const;
    // The column whose right edge (or the row whose bottom edge) lies within two pixels of the
    // point, in the fixed rows (or fixed columns) where an edge is dragged.
    std::optional<INT16> ColumnEdgeAt(POINT point) const;
    std::optional<INT16> RowEdgeAt(POINT point) const;
    // Where an edge is: the right of the column's last pixel, the bottom of the row's.
    int ColumnRight(INT16 col) const;
    int RowBottom(INT16 row) const;

    // The TopRow (LeftCol) that shows the last row (column) at the bottom (right), as far as
    // scrolling goes.
    INT16 LastTopRow() const;
    INT16 LastLeftCol() const;
    // The TopRow nearest the present one that shows the whole row (as far as it fits).
    INT16 TopRowShowing(INT16 row) const;
    INT16 LeftColShowing(INT16 col) const;
    // The scrolled rows (columns) wholly shown from TopRow (LeftCol) on, at least 1.
    INT16 RowsOnPage() const;
    INT16 ColsOnPage() const;

private:
    // Pixels the fixed rows (columns) take with their lines.
    int FixedHeight() const;
    int FixedWidth() const;
    // Pixels of the rows (columns) from `first` to `last` with their lines.
    int Height(INT16 first, INT16 last) const;
    int Width(INT16 first, INT16 last) const;
    static INT16 LastStart(const std::vector<INT16>& sizes, INT16 fixed, INT16 line, int room);
    static INT16 OnPage(const std::vector<INT16>& sizes, INT16 start, INT16 line, int room);
    static INT16 StartShowing(const std::vector<INT16>& sizes, INT16 fixed, INT16 start, INT16 wanted, INT16 line,
                              int room);

    GridData data_;
    RECT area_{};
    INT16 line_;
    std::vector<INT16> widths_;
    std::vector<INT16> heights_;
    bool vertical_ = false;
    bool horizontal_ = false;
};

}  // namespace vbx::grid
