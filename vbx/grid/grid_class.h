// GRID.VBX's one class, Grid: Rows by Cols cells of text (and pictures), the first FixedRows and
// FixedCols of them grey headings that stay in place while the others scroll, a current cell
// (Row, Col) and a selected range.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"

namespace vbx::grid {

using namespace vbapi;

// What a press of the left button began, until it is let go.
enum class Dragging : INT16 { None = 0, Cells, Rows, Columns, SizingColumn, SizingRow };

#pragma pack(push, 1)
struct GridData {
    WORD font;
    INT16 Rows;
    INT16 Cols;
    INT16 FixedRows;
    INT16 FixedCols;
    INT16 Row;
    INT16 Col;
    INT16 TopRow;
    INT16 LeftCol;
    INT16 SelStartRow;
    INT16 SelEndRow;
    INT16 SelStartCol;
    INT16 SelEndCol;
    INT16 GridLines;
    INT16 HighLight;
    BYTE ScrollBars;
    BYTE BorderStyle;
    BYTE FillStyle;
    WORD rows;     // a global block of a RowEntry a row
    WORD columns;  // a global block of a ColumnEntry a column
    WORD verticalBar;
    WORD horizontalBar;
    INT16 fontRowHeight;  // pixels: the height of a row that has none of its own
    INT16 loaded;         // the form file's values are in: counts are checked against each other
    Dragging dragging;
    INT16 dragFrom;  // the row or column pressed, or the one being sized
};
#pragma pack(pop)

namespace lists {
using Type = PropertyType;
using enum StandardPropertyCode;

constexpr DWORD Stored(Type type) { return PropertyFlags(type, kStoredAndReported); }
// Kept and checked by the control itself.
constexpr DWORD Answered(Type type) {
    return PropertyFlags(type, kEveryProperty | kPropertyControlReads | kPropertyHostReports);
}
constexpr DWORD Indexed(Type type) { return PropertyFlags(type, kEveryProperty | kPropertyArray); }

inline constexpr const char* kBorderStyles[] = {"0 - None", "1 - Fixed Single"};
inline constexpr const char* kFillStyles[] = {"0 - Single", "1 - Repeat"};
inline constexpr const char* kScrollBars[] = {"0 - None", "1 - Horizontal", "2 - Vertical", "3 - Both"};

inline constexpr StandardPropertyCode kStandard[] = {
    Name,     Index,    BackColor, ForeColor,  Left,           Top,           Width,    Height,   Enabled,
    Visible,  FontName, FontBold,  FontItalic, FontStrikethru, FontUnderline, FontSize, TabIndex, Parent,
    DragMode, DragIcon, TabStop,   Tag,        HelpContextID};
inline constexpr PropertyDescription kProperties[] = {
    {"BorderStyle", Stored(Type::Enumerated), offsetof(GridData, BorderStyle), kBorderStyles},
    {"CellSelected", PropertyFlags(Type::Boolean, kEveryProperty | kPropertyControlReads | kPropertyReadOnly), 0},
    {"Clip", Answered(Type::Text), 0},
    {"Col", Answered(Type::Integer), 0},
    {"ColAlignment", Indexed(Type::Integer), 0},
    {"Cols", Answered(Type::Integer), 0},
    {"ColWidth", Indexed(Type::Long), 0},
    {"FillStyle", Stored(Type::Enumerated), offsetof(GridData, FillStyle), kFillStyles},
    {"FixedAlignment", Indexed(Type::Integer), 0},
    {"FixedCols", Answered(Type::Integer), 0},
    {"FixedRows", Answered(Type::Integer), 0},
    {"GridLines", Stored(Type::Boolean), offsetof(GridData, GridLines)},
    {"HighLight", Stored(Type::Boolean), offsetof(GridData, HighLight)},
    {"LeftCol", Answered(Type::Integer), 0},
    {"Picture", Answered(Type::Picture), 0},
    {"Row", Answered(Type::Integer), 0},
    {"RowHeight", Indexed(Type::Long), 0},
    {"Rows", Answered(Type::Integer), 0},
    {"ScrollBars", Stored(Type::Enumerated), offsetof(GridData, ScrollBars), kScrollBars},
    {"SelEndCol", Answered(Type::Integer), 0},
    {"SelEndRow", Answered(Type::Integer), 0},
    {"SelStartCol", Answered(Type::Integer), 0},
    {"SelStartRow", Answered(Type::Integer), 0},
    {"Text", Answered(Type::Text), 0},
    {"TopRow", Answered(Type::Integer), 0},
};
using enum StandardEventCode;
inline constexpr StandardEventCode kStandardEvents[] = {Click,    DblClick, DragDrop,  DragOver,  GotFocus,  KeyDown,
                                                        KeyPress, KeyUp,    LostFocus, MouseDown, MouseMove, MouseUp};
inline constexpr EventDescription kEvents[] = {{"RowColChange"}, {"SelChange"}};
}  // namespace lists

inline constexpr MemberLists kGridMembers{lists::kStandard, lists::kProperties, lists::kStandardEvents, lists::kEvents};

inline constexpr ClassDescription kGridClass{
    "Grid", "Grid",        nullptr,       kClassWantsLoaded | kClassTakesListMethods, 0, sizeof(GridData),
    1,      "GRIDCTLPROC", &kGridMembers, kGridMembers.PropertyNumber("Text")};

}  // namespace vbx::grid
