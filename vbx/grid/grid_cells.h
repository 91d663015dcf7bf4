// What a grid holds, in global blocks that its private data names: a RowEntry a row, a
// ColumnEntry a column, and for each row that has text or pictures a block of its cells, for
// each column a picture handle, a length and the text. A row's cells and each list stay within
// one segment; what does not fit is refused, the grid left as it was.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "vbx/grid/grid_class.h"

namespace vbx::grid {

struct Cell {
    WORD picture = 0;
    std::string text;
};

#pragma pack(push, 1)
struct RowEntry {
    INT16 height;  // twips, or kFontHeight
    WORD cells;    // the block of its cells, 0 while all are empty
};
struct ColumnEntry {
    INT16 width;  // twips
    BYTE alignment;
    BYTE fixedAlignment;
};
#pragma pack(pop)

// A row that follows the font's height.
constexpr INT16 kFontHeight = -1;
constexpr INT16 kStartingColumnWidth = 600;

RowEntry ReadRowEntry(const GridData& data, INT16 row);
void WriteRowEntry(const GridData& data, INT16 row, const RowEntry& entry);
ColumnEntry ReadColumnEntry(const GridData& data, INT16 col);
void WriteColumnEntry(const GridData& data, INT16 col, const ColumnEntry& entry);

// Cols cells, empty ones where the row has none.
std::vector<Cell> ReadRowCells(const GridData& data, INT16 row);
bool WriteRowCells(const GridData& data, INT16 row, std::span<const Cell> cells);
Cell ReadCell(const GridData& data, INT16 row, INT16 col);
bool WriteCell(const GridData& data, INT16 row, INT16 col, const Cell& cell);

// Rows and columns added at the end or taken off it; the counts in the block follow.
bool ResizeCells(ControlHandle control, INT16 rows, INT16 cols);
// A row of these cells (as many as there are columns) put before `at` (Rows: after the last).
bool InsertRow(ControlHandle control, INT16 at, std::span<const Cell> cells);
void RemoveRow(ControlHandle control, INT16 at);
void FreeCells(ControlHandle control);

}  // namespace vbx::grid
