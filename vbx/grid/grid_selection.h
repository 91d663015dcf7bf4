// The selected range as it is drawn and read: SelStartRow to SelEndRow and SelStartCol to
// SelEndCol, whichever way round the program set them.
#pragma once
#include <algorithm>

#include "vbx/grid/grid_class.h"

namespace vbx::grid {

struct CellRange {
    INT16 top;
    INT16 bottom;
    INT16 left;
    INT16 right;

    bool Contains(INT16 row, INT16 col) const { return row >= top && row <= bottom && col >= left && col <= right; }
};

inline CellRange SelectionOf(const GridData& data) {
    return {std::min(data.SelStartRow, data.SelEndRow), std::max(data.SelStartRow, data.SelEndRow),
            std::min(data.SelStartCol, data.SelEndCol), std::max(data.SelStartCol, data.SelEndCol)};
}

}  // namespace vbx::grid
