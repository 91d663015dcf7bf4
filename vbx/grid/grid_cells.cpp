#include "vbx/grid/grid_cells.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "vbapi/private_data.h"
#include "win16/kernel/global_heap.h"
#include "win16/memory/far_memory.h"

namespace vbx::grid {

namespace {

// What one segment holds, with room for the heap's own bookkeeping.
constexpr DWORD kLargestBlock = 0xFFF0;
constexpr WORD kCellHeaderBytes = 4;

template <typename Entry>
Entry ReadEntry(WORD block, INT16 index) {
    const auto entry = win16::FarReadRecord<Entry>(
        win16::FarAdvance(win16::GlobalLock(block), static_cast<WORD>(index * sizeof(Entry))));
    win16::GlobalUnlock(block);
    return entry;
}

template <typename Entry>
void WriteEntry(WORD block, INT16 index, const Entry& entry) {
    win16::FarWriteRecord(win16::FarAdvance(win16::GlobalLock(block), static_cast<WORD>(index * sizeof(Entry))), entry);
    win16::GlobalUnlock(block);
}

std::vector<Cell> Decode(WORD block, INT16 cols) {
    std::vector<Cell> cells(static_cast<size_t>(std::max<INT16>(cols, 0)));
    if (block == 0) return cells;
    const auto size = static_cast<WORD>(win16::GlobalSize(block));
    const std::span<const BYTE> bytes = win16::FarBytes(win16::GlobalLock(block), size);
    size_t at = 0;
    for (Cell& cell : cells) {
        if (at + kCellHeaderBytes > bytes.size()) break;
        cell.picture = static_cast<WORD>(bytes[at] | bytes[at + 1] << 8);
        const size_t length = static_cast<size_t>(bytes[at + 2] | bytes[at + 3] << 8);
        at += kCellHeaderBytes;
        cell.text.assign(reinterpret_cast<const char*>(bytes.data() + at), std::min(length, bytes.size() - at));
        at += length;
    }
    win16::GlobalUnlock(block);
    return cells;
}

// The row's bytes, none for a row of empty cells; nothing when they would not fit a segment.
std::optional<std::vector<BYTE>> Encode(std::span<const Cell> cells) {
    std::vector<BYTE> bytes;
    if (std::ranges::all_of(cells, [](const Cell& cell) { return cell.picture == 0 && cell.text.empty(); }))
        return bytes;
    for (const Cell& cell : cells) {
        if (bytes.size() + kCellHeaderBytes + cell.text.size() > kLargestBlock) return std::nullopt;
        const auto length = static_cast<WORD>(cell.text.size());
        bytes.insert(bytes.end(), {static_cast<BYTE>(cell.picture), static_cast<BYTE>(cell.picture >> 8),
                                   static_cast<BYTE>(length), static_cast<BYTE>(length >> 8)});
        bytes.insert(bytes.end(), cell.text.begin(), cell.text.end());
    }
    return bytes;
}

// A new block of the bytes (0 for none); false when the heap has no room.
bool NewBlock(const std::vector<BYTE>& bytes, WORD& block) {
    block = 0;
    if (bytes.empty()) return true;
    block = win16::GlobalAlloc(win16::GMEM_MOVEABLE, static_cast<DWORD>(bytes.size()));
    if (block == 0) return false;
    std::memcpy(win16::FarBytes(win16::GlobalLock(block), static_cast<DWORD>(bytes.size())).data(), bytes.data(),
                bytes.size());
    win16::GlobalUnlock(block);
    return true;
}

void FreeBlock(WORD block) {
    if (block != 0) win16::GlobalFree(block);
}

// A copy of the list's first `kept` entries, then `added` entries of `fresh`.
template <typename Entry>
WORD CopiedList(WORD block, INT16 kept, INT16 added, const Entry& fresh) {
    const auto count = static_cast<DWORD>(kept + added);
    const WORD copy = win16::GlobalAlloc(win16::GMEM_MOVEABLE, std::max<DWORD>(count * sizeof(Entry), 1));
    if (copy == 0) return 0;
    for (INT16 i = 0; i < kept; ++i) WriteEntry(copy, i, ReadEntry<Entry>(block, i));
    for (INT16 i = kept; i < kept + added; ++i) WriteEntry(copy, i, fresh);
    return copy;
}

}  // namespace

RowEntry ReadRowEntry(const GridData& data, INT16 row) { return ReadEntry<RowEntry>(data.rows, row); }
void WriteRowEntry(const GridData& data, INT16 row, const RowEntry& entry) { WriteEntry(data.rows, row, entry); }
ColumnEntry ReadColumnEntry(const GridData& data, INT16 col) { return ReadEntry<ColumnEntry>(data.columns, col); }
void WriteColumnEntry(const GridData& data, INT16 col, const ColumnEntry& entry) {
    WriteEntry(data.columns, col, entry);
}

std::vector<Cell> ReadRowCells(const GridData& data, INT16 row) {
    return Decode(ReadRowEntry(data, row).cells, data.Cols);
}

bool WriteRowCells(const GridData& data, INT16 row, std::span<const Cell> cells) {
    const std::optional<std::vector<BYTE>> bytes = Encode(cells);
    WORD block = 0;
    if (!bytes || !NewBlock(*bytes, block)) return false;
    RowEntry entry = ReadRowEntry(data, row);
    FreeBlock(entry.cells);
    entry.cells = block;
    WriteRowEntry(data, row, entry);
    return true;
}

Cell ReadCell(const GridData& data, INT16 row, INT16 col) { return ReadRowCells(data, row)[static_cast<size_t>(col)]; }

bool WriteCell(const GridData& data, INT16 row, INT16 col, const Cell& cell) {
    std::vector<Cell> cells = ReadRowCells(data, row);
    cells[static_cast<size_t>(col)] = cell;
    return WriteRowCells(data, row, cells);
}

bool ResizeCells(ControlHandle control, INT16 rows, INT16 cols) {
    auto data = ReadBlock<GridData>(control);
    if (rows < 1 || cols < 1 || rows * sizeof(RowEntry) > kLargestBlock || cols * sizeof(ColumnEntry) > kLargestBlock)
        return false;
    const auto keptRows = std::min(rows, INT16{data.Rows});
    const auto keptCols = std::min(cols, INT16{data.Cols});
    const WORD newRows = CopiedList(data.rows, keptRows, static_cast<INT16>(rows - keptRows), RowEntry{kFontHeight, 0});
    const WORD newColumns = CopiedList(data.columns, keptCols, static_cast<INT16>(cols - keptCols),
                                       ColumnEntry{kStartingColumnWidth, 0, 0});
    bool fits = newRows != 0 && newColumns != 0;
    // Every kept row's cells again for the new number of columns, before anything is given up.
    std::vector<WORD> made;
    for (INT16 row = 0; fits && row < keptRows && cols != data.Cols; ++row) {
        std::vector<Cell> cells = ReadRowCells(data, row);
        cells.resize(static_cast<size_t>(cols));
        const std::optional<std::vector<BYTE>> bytes = Encode(cells);
        WORD block = 0;
        fits = bytes && NewBlock(*bytes, block);
        made.push_back(block);
        if (fits) WriteEntry(newRows, row, RowEntry{ReadRowEntry(data, row).height, block});
    }
    if (!fits) {
        std::ranges::for_each(made, FreeBlock);
        FreeBlock(newRows);
        FreeBlock(newColumns);
        return false;
    }
    for (INT16 row = 0; row < data.Rows; ++row)
        if (row >= keptRows || cols != data.Cols) FreeBlock(ReadRowEntry(data, row).cells);
    FreeBlock(data.rows);
    FreeBlock(data.columns);
    WriteBlock(control, offsetof(GridData, rows), newRows);
    WriteBlock(control, offsetof(GridData, columns), newColumns);
    WriteBlock(control, offsetof(GridData, Rows), rows);
    WriteBlock(control, offsetof(GridData, Cols), cols);
    return true;
}

bool InsertRow(ControlHandle control, INT16 at, std::span<const Cell> cells) {
    const auto data = ReadBlock<GridData>(control);
    const auto rows = static_cast<INT16>(data.Rows + 1);
    const std::optional<std::vector<BYTE>> bytes = Encode(cells);
    WORD block = 0;
    if (rows * sizeof(RowEntry) > kLargestBlock || !bytes || !NewBlock(*bytes, block)) return false;
    const WORD grown = win16::GlobalReAlloc(data.rows, static_cast<DWORD>(rows * sizeof(RowEntry)), 0);
    if (grown == 0) {
        FreeBlock(block);
        return false;
    }
    for (INT16 row = data.Rows; row > at; --row)
        WriteEntry(grown, row, ReadEntry<RowEntry>(grown, static_cast<INT16>(row - 1)));
    WriteEntry(grown, at, RowEntry{kFontHeight, block});
    WriteBlock(control, offsetof(GridData, rows), grown);
    WriteBlock(control, offsetof(GridData, Rows), rows);
    return true;
}

void RemoveRow(ControlHandle control, INT16 at) {
    const auto data = ReadBlock<GridData>(control);
    FreeBlock(ReadRowEntry(data, at).cells);
    for (INT16 row = at; row + 1 < data.Rows; ++row)
        WriteEntry(data.rows, row, ReadEntry<RowEntry>(data.rows, static_cast<INT16>(row + 1)));
    const auto rows = static_cast<INT16>(data.Rows - 1);
    const WORD shrunk = win16::GlobalReAlloc(data.rows, static_cast<DWORD>(rows * sizeof(RowEntry)), 0);
    if (shrunk != 0) WriteBlock(control, offsetof(GridData, rows), shrunk);
    WriteBlock(control, offsetof(GridData, Rows), rows);
}

void FreeCells(ControlHandle control) {
    const auto data = ReadBlock<GridData>(control);
    if (data.rows != 0)
        for (INT16 row = 0; row < data.Rows; ++row) FreeBlock(ReadRowEntry(data, row).cells);
    FreeBlock(data.rows);
    FreeBlock(data.columns);
    WriteBlock(control, offsetof(GridData, rows), WORD{0});
    WriteBlock(control, offsetof(GridData, columns), WORD{0});
}

}  // namespace vbx::grid
