#include "vbx/grid/grid_painting.h"

#include <algorithm>

#include "vbx/grid/grid_cells.h"
#include "vbx/grid/grid_layout.h"
#include "vbx/grid/grid_selection.h"
#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "vbx/shared/pictures.h"
#include "win16/gdi/bitmaps.h"
#include "win16/gdi/device_contexts.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/raster_operations.h"
#include "win16/gdi/text.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/keyboard.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace vbx::grid {

namespace {

using win16::HDC;

// Text keeps this far from the cell's sides.
constexpr int kTextMargin = 2;

struct Colours {
    COLORREF back;
    COLORREF text;
    COLORREF line;
};

WORD TextFormat(BYTE alignment) {
    const WORD along = alignment == 1 ? win16::DT_RIGHT : alignment == 2 ? win16::DT_CENTER : win16::DT_LEFT;
    return static_cast<WORD>(along | win16::DT_SINGLELINE | win16::DT_VCENTER | win16::DT_NOPREFIX);
}

void Blit(HDC dc, WORD bitmap, const RECT& place, win16::DWORD operation) {
    HDC source = win16::CreateCompatibleDC(dc);
    win16::HGDIOBJ previous = win16::SelectObject(source, bitmap);
    win16::BitBlt(dc, place.left, place.top, win16::Width(place), win16::Height(place), source, 0, 0, operation);
    win16::SelectObject(source, previous);
    win16::DeleteDC(source);
}

// At the cell's left, as much of it as the cell holds; where the text starts after it.
int DrawCellPicture(HDC dc, WORD handle, const RECT& cell) {
    const PictureInfo picture = DescribePicture(handle);
    if (picture.type == PictureType::None) return cell.left;
    const RECT place{cell.left, cell.top, static_cast<INT16>(std::min<int>(cell.left + picture.width, cell.right)),
                     static_cast<INT16>(std::min<int>(cell.top + picture.height, cell.bottom))};
    switch (picture.type) {
    case PictureType::Bitmap: Blit(dc, picture.image, place, win16::SRCCOPY); break;
    case PictureType::Icon: {
        const COLORREF text = win16::SetTextColor(dc, kBlack);
        const COLORREF back = win16::SetBkColor(dc, kWhite);
        Blit(dc, picture.mask, place, win16::SRCAND);
        Blit(dc, picture.image, place, win16::SRCINVERT);
        win16::SetTextColor(dc, text);
        win16::SetBkColor(dc, back);
        break;
    }
    default: DrawPicture(dc, picture, place); break;
    }
    return place.right;
}

void DrawCell(HDC dc, const Cell& cell, const RECT& place, const Colours& colours, BYTE alignment, bool fixed) {
    FillArea(dc, place, colours.back);
    if (fixed) {
        RECT edge = place;
        DrawBevel(dc, edge, 1, Bevel::Raised, win16::GetSysColor(win16::COLOR_BTNSHADOW));
    }
    RECT text = place;
    text.left = static_cast<INT16>(DrawCellPicture(dc, cell.picture, place) + kTextMargin);
    text.right = static_cast<INT16>(text.right - kTextMargin);
    if (cell.text.empty() || text.right <= text.left) return;
    win16::SetBkMode(dc, win16::TRANSPARENT);
    win16::SetTextColor(dc, colours.text);
    win16::DrawText(dc, cell.text, text, TextFormat(alignment));
}

// The line right of the cell and the one below it, corner included.
void DrawLines(HDC dc, const RECT& place, INT16 line, COLORREF colour) {
    if (line == 0) return;
    FillArea(dc,
             {place.right, place.top, static_cast<INT16>(place.right + line), static_cast<INT16>(place.bottom + line)},
             colour);
    FillArea(dc, {place.left, place.bottom, place.right, static_cast<INT16>(place.bottom + line)}, colour);
}

class GridPainter {
public:
    GridPainter(ControlHandle control, win16::HWND window, HDC dc)
        : window_(window),
          dc_(dc),
          data_(ReadBlock<GridData>(control)),
          layout_(data_, window),
          selection_(SelectionOf(data_)) {
        const COLORREF line = win16::GetSysColor(win16::COLOR_WINDOWFRAME);
        plain_ = {ColourProperty(control, kGridMembers, StandardPropertyCode::BackColor),
                  ColourProperty(control, kGridMembers, StandardPropertyCode::ForeColor), line};
        fixed_ = {win16::GetSysColor(win16::COLOR_BTNFACE), win16::GetSysColor(win16::COLOR_BTNTEXT), line};
        highlighted_ = {win16::GetSysColor(win16::COLOR_HIGHLIGHT), win16::GetSysColor(win16::COLOR_HIGHLIGHTTEXT),
                        line};
    }

    void Paint() {
        for (INT16 row = 0; row < data_.Rows; ++row) {
            if (row == data_.FixedRows) row = std::max(row, INT16{data_.TopRow});
            if (!layout_.CellRect(row, 0) && !ShowsAnyColumn(row)) {
                if (row >= data_.FixedRows) break;
                continue;
            }
            PaintRow(row);
        }
        FillBeyondTheCells();
        FillCornerBetweenBars();
        if (data_.BorderStyle == 1) {
            RECT client = win16::GetClientRect(window_);
            DrawOutline(dc_, client, false);
        }
        FrameCurrentCell();
    }

private:
    bool ShowsAnyColumn(INT16 row) const { return layout_.CellRect(row, data_.LeftCol).has_value(); }

    bool IsFixed(INT16 row, INT16 col) const { return row < data_.FixedRows || col < data_.FixedCols; }

    // The current cell shows its frame rather than the highlight, as the selection's anchor.
    bool IsHighlighted(INT16 row, INT16 col) const {
        return data_.HighLight != 0 && selection_.Contains(row, col) && !(row == data_.Row && col == data_.Col);
    }

    void PaintRow(INT16 row) {
        const std::vector<Cell> cells = ReadRowCells(data_, row);
        for (INT16 col = 0; col < data_.Cols; ++col) {
            if (col == data_.FixedCols) col = std::max(col, INT16{data_.LeftCol});
            std::optional<RECT> place = layout_.CellRect(row, col);
            if (!place) {
                if (col >= data_.FixedCols) break;
                continue;
            }
            const bool fixed = IsFixed(row, col);
            const Colours& colours = fixed ? fixed_ : IsHighlighted(row, col) ? highlighted_ : plain_;
            const ColumnEntry column = ReadColumnEntry(data_, col);
            DrawCell(dc_, cells[static_cast<size_t>(col)], *place, colours,
                     fixed ? column.fixedAlignment : column.alignment, fixed);
            DrawLines(dc_, *place, layout_.line(), colours.line);
            right_ = std::max<int>(right_, place->right + layout_.line());
            bottom_ = std::max<int>(bottom_, place->bottom + layout_.line());
        }
    }

    void FillBeyondTheCells() {
        const RECT& area = layout_.area();
        FillArea(dc_, {static_cast<INT16>(std::max<int>(right_, area.left)), area.top, area.right, area.bottom},
                 plain_.back);
        FillArea(dc_, {area.left, static_cast<INT16>(std::max<int>(bottom_, area.top)), area.right, area.bottom},
                 plain_.back);
    }

    void FillCornerBetweenBars() {
        if (!layout_.showsVertical() || !layout_.showsHorizontal()) return;
        const RECT& area = layout_.area();
        const int bar = win16::GetSystemMetrics(win16::SM_CXVSCROLL);
        FillArea(dc_,
                 {area.right, area.bottom, static_cast<INT16>(area.right + bar), static_cast<INT16>(area.bottom + bar)},
                 win16::GetSysColor(win16::COLOR_BTNFACE));
    }

    void FrameCurrentCell() {
        if (win16::GetFocus() != window_ || IsFixed(data_.Row, data_.Col)) return;
        if (std::optional<RECT> place = layout_.CellRect(data_.Row, data_.Col)) win16::DrawFocusRect(dc_, *place);
    }

    win16::HWND window_;
    HDC dc_;
    GridData data_;
    GridLayout layout_;
    CellRange selection_;
    Colours plain_{};
    Colours fixed_{};
    Colours highlighted_{};
    int right_ = 0;
    int bottom_ = 0;
};

}  // namespace

void PaintGrid(ControlHandle control, win16::HWND window) {
    ControlPainting painting(window, ReadBlock<GridData>(control).font);
    GridPainter(control, window, painting.dc()).Paint();
}

}  // namespace vbx::grid
