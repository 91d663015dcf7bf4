// Grid of GRID.VBX: its starting values and the values it refuses, the form file's counts in any
// order, Text, Clip, AddItem and RemoveItem, the current cell and the selection under the keys
// and the mouse with their events in order, sizing by an edge, scrolling in whole rows, and the
// pixels of the fixed cells, the selection, the focus and a scrolled grid.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/vbhost/program_fixture.h"
#include "tests/vbx/control_library_fixture.h"
#include "vbhost/basic/run_time_error.h"
#include "vbhost/forms/pictures.h"
#include "vbhost/forms/property_error.h"
#include "vbhost/running/control_methods.h"
#include "win16/gdi/bitmaps.h"
#include "win16/user/controls/scrollbar.h"
#include "win16/user/windows.h"

namespace {

using win16::COLORREF;
using Events = std::vector<std::string>;

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kLightGrey = 0xC0C0C0;
constexpr COLORREF kDarkGrey = 0x808080;
constexpr COLORREF kHighlight = 0x800000;  // the highlight colour of Windows 3.1, dark blue

// Every cell 40 by 20 pixels with its line after it, inside a border of one pixel.
constexpr int kCellWidth = 40;
constexpr int kCellHeight = 20;
constexpr int kTwipsPerPixel = 15;

// The current cell and the selection's ends.
struct Place {
    int32_t row, col, selStartRow, selEndRow, selStartCol, selEndCol;
    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Place& place) {
    return out << "Row " << place.row << " Col " << place.col << " rows " << place.selStartRow << "-" << place.selEndRow
               << " cols " << place.selStartCol << "-" << place.selEndCol;
}

class GridTest : public ControlLibraryFixture {
protected:
    GridTest() : ControlLibraryFixture("GRID.VBX") {}

    // Grid1, 200 by 100 pixels at the form's top left, its cells all kCellWidth by kCellHeight.
    void LoadGrid(const std::string& extra = "", int width = 3000, int height = 1500) {
        LoadForm(" Begin Grid Grid1\n  Left = 0\n  Top = 0\n  Width = " + std::to_string(width) +
                 "\n  Height = " + std::to_string(height) + "\n" + extra + " End\n");
        const auto cols = Number("Grid1", "Cols");
        const auto rows = Number("Grid1", "Rows");
        for (int col = 0; col < cols; ++col) SetElement("ColWidth", col, kCellWidth * kTwipsPerPixel);
        for (int row = 0; row < rows; ++row) SetElement("RowHeight", row, kCellHeight * kTwipsPerPixel);
        win16::DispatchWaitingMessages();
        events.clear();
    }
    void SetElement(const std::string& property, int index, int32_t value) {
        vbhost::Control& grid = Get("Grid1");
        host.forms().SetElement(grid, host.forms().PropertyNumber(grid, property), static_cast<int16_t>(index), value);
    }
    int32_t Element(const std::string& property, int index) {
        vbhost::Control& grid = Get("Grid1");
        return std::get<int32_t>(
            host.forms().GetElement(grid, host.forms().PropertyNumber(grid, property), static_cast<int16_t>(index)));
    }
    std::string Text(const std::string& property = "Text") {
        return std::get<std::string>(Property("Grid1", property));
    }
    void SetText(const std::string& text, const std::string& property = "Text") {
        SetProperty("Grid1", property, vbhost::PropertyValue(text));
    }
    std::string CellText(int row, int col) {
        Set("Grid1", "Row", row);
        Set("Grid1", "Col", col);
        return Text();
    }
    // As the program's statement calls the method.
    void Call(const char* method, const std::vector<vbhost::basic::Scalar>& arguments) {
        vbhost::CallControlMethod(host.forms(), Get("Grid1"), method, arguments);
        win16::DispatchWaitingMessages();
    }
    // The error number a change is refused with, 0 for none.
    static int Refusal(const std::function<void()>& change) {
        try {
            change();
        } catch (const vbhost::PropertyError& error) {
            return error.number();
        } catch (const vbhost::basic::RuntimeError& error) {
            return error.number();
        }
        return 0;
    }
    // The middle of a cell as the grid first shows it, unscrolled.
    static int X(int col) { return 1 + col * (kCellWidth + 1) + kCellWidth / 2; }
    static int Y(int row) { return 1 + row * (kCellHeight + 1) + kCellHeight / 2; }
    Place Where() {
        return {Number("Grid1", "Row"),       Number("Grid1", "Col"),         Number("Grid1", "SelStartRow"),
                Number("Grid1", "SelEndRow"), Number("Grid1", "SelStartCol"), Number("Grid1", "SelEndCol")};
    }
    void KeyWith(win16::BYTE held, win16::BYTE key) {
        win16::PressKey(held);
        Key(key);
        win16::ReleaseKey(held);
        win16::DispatchWaitingMessages();
    }
    // Every event, those of keys and the mouse too.
    void RecordEveryEvent() {
        host.forms().SetEventHandler([this](vbhost::Control&, const std::string& procedure, std::span<int32_t>) {
            if (procedure.find("MouseMove") == std::string::npos) events.push_back(procedure);
        });
    }
    win16::HWND Bar(bool vertical) {
        for (win16::HWND child = win16::GetWindow(Get("Grid1").window, win16::GW_CHILD); child != 0;
             child = win16::GetWindow(child, win16::GW_HWNDNEXT))
            if (((win16::GetWindowLong(child, win16::GWL_STYLE) & win16::SBS_VERT) != 0) == vertical) return child;
        return 0;
    }
    bool Shows(win16::HWND bar) { return win16::IsWindowVisible(bar) != 0; }
};

TEST_F(GridTest, StartsAsTheDesignerPlacesIt) {
    LoadForm(" Begin Grid Grid1\n End\n");
    const std::pair<const char*, int32_t> expected[] = {
        {"Rows", 2},
        {"Cols", 2},
        {"FixedRows", 1},
        {"FixedCols", 1},
        {"Row", 1},
        {"Col", 1},
        {"TopRow", 1},
        {"LeftCol", 1},
        {"SelStartRow", 1},
        {"SelEndRow", 1},
        {"SelStartCol", 1},
        {"SelEndCol", 1},
        {"GridLines", -1},
        {"HighLight", -1},
        {"ScrollBars", 3},
        {"BorderStyle", 1},
        {"FillStyle", 0},
        {"CellSelected", -1},
        {"BackColor", static_cast<int32_t>(kWhite)},
    };
    for (const auto& [property, value] : expected) EXPECT_EQ(Number("Grid1", property), value) << property;
    EXPECT_EQ(Element("ColWidth", 0), 600);
    EXPECT_EQ(Element("ColAlignment", 1), 0) << "left";
    EXPECT_EQ(Element("FixedAlignment", 1), 0);
    EXPECT_GT(Element("RowHeight", 1), 0) << "as high as the font needs";
    EXPECT_EQ(Text(), "");
}

TEST_F(GridTest, RefusesCountsAndPlacesThatAreNotThere) {
    LoadGrid("  Rows = 5\n  Cols = 4\n");
    struct Case {
        const char* what;
        std::function<void()> change;
        int error;
    };
    const Case cases[] = {
        {"no rows", [&] { Set("Grid1", "Rows", 0); }, 380},
        {"every row fixed", [&] { Set("Grid1", "FixedRows", 5); }, 380},
        {"every column fixed", [&] { Set("Grid1", "FixedCols", 4); }, 380},
        {"a negative count", [&] { Set("Grid1", "FixedCols", -1); }, 380},
        {"Row past the last", [&] { Set("Grid1", "Row", 5); }, 30009},
        {"Col before the first", [&] { Set("Grid1", "Col", -1); }, 30010},
        {"TopRow a fixed row", [&] { Set("Grid1", "TopRow", 0); }, 30009},
        {"LeftCol past the last", [&] { Set("Grid1", "LeftCol", 4); }, 30010},
        {"SelEndRow past the last", [&] { Set("Grid1", "SelEndRow", 9); }, 30009},
        {"ColWidth of no column", [&] { SetElement("ColWidth", 4, 100); }, 30010},
        {"a negative ColWidth", [&] { SetElement("ColWidth", 1, -1); }, 380},
        {"RowHeight of no row", [&] { SetElement("RowHeight", 5, 100); }, 30009},
        {"an alignment past Center", [&] { SetElement("ColAlignment", 1, 3); }, 380},
        {"reading ColWidth of no column", [&] { Element("ColWidth", 7); }, 30010},
        {"assigning CellSelected", [&] { Set("Grid1", "CellSelected", 0); }, 383},
    };
    for (const Case& each : cases) EXPECT_EQ(Refusal(each.change), each.error) << each.what;
    EXPECT_EQ(Where(), (Place{1, 1, 1, 1, 1, 1})) << "nothing moved";
    EXPECT_EQ(Number("Grid1", "Rows"), 5);
    EXPECT_EQ(Number("Grid1", "FixedCols"), 1);
    EXPECT_EQ(events, Events{});
}

TEST_F(GridTest, AFormFileGivesItsCountsInAnyOrder) {
    LoadForm(" Begin Grid Grid1\n  FixedCols = 0\n  FixedRows = 3\n  Rows = 10\n  Cols = 4\n End\n");
    EXPECT_EQ(Number("Grid1", "FixedRows"), 3) << "given before Rows";
    EXPECT_EQ(Number("Grid1", "Rows"), 10);
    EXPECT_EQ(Number("Grid1", "Cols"), 4);
    EXPECT_EQ(Where(), (Place{3, 0, 3, 3, 0, 0})) << "at the first cell that scrolls";
    EXPECT_EQ(Number("Grid1", "TopRow"), 3);
}

TEST_F(GridTest, TextIsTheCurrentCellsOrEverySelectedOneWithRepeat) {
    LoadGrid("  Rows = 4\n  Cols = 3\n");
    SetText("one");
    Set("Grid1", "Row", 0);
    SetText("heading");
    EXPECT_EQ(CellText(1, 1), "one");
    EXPECT_EQ(CellText(0, 1), "heading") << "a fixed cell is written as any other";
    EXPECT_EQ(CellText(2, 2), "");

    Set("Grid1", "SelStartRow", 3);  // the ends may come either way round
    Set("Grid1", "SelEndRow", 2);
    Set("Grid1", "SelStartCol", 1);
    Set("Grid1", "SelEndCol", 2);
    Set("Grid1", "FillStyle", 1);
    SetText("all");
    Set("Grid1", "FillStyle", 0);
    for (auto [row, col] : {std::pair{2, 1}, {2, 2}, {3, 1}, {3, 2}}) EXPECT_EQ(CellText(row, col), "all");
    EXPECT_EQ(CellText(1, 1), "one") << "outside the selection";
    EXPECT_EQ(Number("Grid1", "CellSelected"), 0);
    Set("Grid1", "Row", 3);
    EXPECT_EQ(Number("Grid1", "CellSelected"), -1);
}

TEST_F(GridTest, ClipIsTheSelectionsTextAcrossTabsAndCarriageReturns) {
    LoadGrid("  Rows = 4\n  Cols = 4\n");
    Set("Grid1", "SelStartRow", 1);
    Set("Grid1", "SelEndRow", 2);
    Set("Grid1", "SelStartCol", 1);
    Set("Grid1", "SelEndCol", 3);
    SetText("a\tb\tc\td\r\ne\tf", "Clip");
    EXPECT_EQ(Text("Clip"), "a\tb\tc\re\tf\t") << "what lies beyond the selection is left out";
    EXPECT_EQ(CellText(2, 3), "");
    EXPECT_EQ(CellText(3, 1), "");
}

TEST_F(GridTest, AddItemSplitsAtTabsAndRemoveItemKeepsOneRowToScroll) {
    LoadGrid("  Rows = 2\n  Cols = 3\n");
    Call("AddItem", {std::string("x\ty\tz\tbeyond")});
    Call("AddItem", {std::string("first"), int16_t{1}});
    EXPECT_EQ(Number("Grid1", "Rows"), 4);
    EXPECT_EQ(CellText(1, 0), "first");
    EXPECT_EQ(CellText(3, 0) + CellText(3, 1) + CellText(3, 2), "xyz");
    EXPECT_EQ(Refusal([&] { Call("AddItem", {std::string("a"), int16_t{5}}); }), 30009);
    EXPECT_EQ(Refusal([&] { Call("Clear", {}); }), 421) << "a method the grid has not";

    Set("Grid1", "Row", 3);
    events.clear();
    Call("RemoveItem", {int16_t{3}});
    EXPECT_EQ(Number("Grid1", "Rows"), 3);
    EXPECT_EQ(Number("Grid1", "Row"), 2) << "the current row was the last";
    EXPECT_EQ(events, Events{"Grid1_RowColChange"});
    Call("RemoveItem", {int16_t{1}});
    EXPECT_EQ(CellText(1, 0), "") << "the empty row of the start is left";
    EXPECT_EQ(Refusal([&] { Call("RemoveItem", {int16_t{1}}); }), 30015) << "the last row that scrolls";
    EXPECT_EQ(Refusal([&] { Call("RemoveItem", {int16_t{7}}); }), 30009);
}

TEST_F(GridTest, ColumnsKeepTheirCellsAsTheyComeAndGo) {
    LoadGrid("  Rows = 3\n  Cols = 3\n");
    Set("Grid1", "Row", 2);
    Set("Grid1", "Col", 2);
    SetText("corner");
    Set("Grid1", "Col", 1);
    SetText("kept");
    Set("Grid1", "Cols", 2);
    Set("Grid1", "Cols", 4);
    EXPECT_EQ(CellText(2, 1), "kept");
    EXPECT_EQ(CellText(2, 2), "") << "a column taken away comes back empty";
    EXPECT_EQ(Element("ColWidth", 3), 600) << "a new column's width";
}

TEST_F(GridTest, KeysMoveTheCurrentCellWithTheirEventsInOrder) {
    LoadGrid("  Rows = 4\n  Cols = 4\n");
    RecordEveryEvent();
    Key(win16::VK_DOWN);
    EXPECT_EQ(events, (Events{"Grid1_KeyDown", "Grid1_RowColChange", "Grid1_SelChange", "Grid1_KeyUp"}));
    EXPECT_EQ(Where(), (Place{2, 1, 2, 2, 1, 1}));
    events.clear();
    Key(win16::VK_LEFT);
    EXPECT_EQ(events, (Events{"Grid1_KeyDown", "Grid1_KeyUp"})) << "no further than the fixed column";

    struct Step {
        win16::BYTE held;  // 0: none
        win16::BYTE key;
        Place after;
    };
    const Step steps[] = {
        {0, win16::VK_END, {2, 3, 2, 2, 3, 3}},
        {0, win16::VK_HOME, {2, 1, 2, 2, 1, 1}},
        {win16::VK_SHIFT, win16::VK_RIGHT, {2, 1, 2, 2, 1, 2}},
        {win16::VK_SHIFT, win16::VK_DOWN, {2, 1, 2, 3, 1, 2}},
        {win16::VK_SHIFT, win16::VK_UP, {2, 1, 2, 2, 1, 2}},
        {win16::VK_SHIFT, win16::VK_UP, {2, 1, 1, 2, 1, 2}},
        {win16::VK_CONTROL, win16::VK_END, {3, 3, 3, 3, 3, 3}},
        {win16::VK_CONTROL, win16::VK_HOME, {1, 1, 1, 1, 1, 1}},
    };
    for (const Step& step : steps) {
        if (step.held != 0) KeyWith(step.held, step.key);
        else Key(step.key);
        EXPECT_EQ(Where(), step.after) << "key " << int{step.key} << " held " << int{step.held};
    }
}

TEST_F(GridTest, PagesAndEndsScrollToKeepTheCurrentCellInSight) {
    LoadGrid("  Rows = 30\n");
    // 100 pixels less the border and the fixed row: three rows of 21 wholly, the horizontal bar none.
    for (int i = 0; i < 3; ++i) Key(win16::VK_DOWN);
    EXPECT_EQ(Number("Grid1", "Row"), 4);
    EXPECT_EQ(Number("Grid1", "TopRow"), 2) << "scrolled a row to show the fourth";
    Key(win16::VK_NEXT);
    EXPECT_EQ(Number("Grid1", "Row"), 7) << "a page of three rows on";
    EXPECT_EQ(Number("Grid1", "TopRow"), 5);
    KeyWith(win16::VK_CONTROL, win16::VK_END);
    EXPECT_EQ(Number("Grid1", "Row"), 29);
    EXPECT_EQ(Number("Grid1", "TopRow"), 27) << "the last rows at the bottom, no further";
    Key(win16::VK_PRIOR);
    EXPECT_EQ(Number("Grid1", "Row"), 26);
    EXPECT_EQ(Number("Grid1", "TopRow"), 24);
    KeyWith(win16::VK_CONTROL, win16::VK_HOME);
    EXPECT_EQ(Number("Grid1", "TopRow"), 1);
    Set("Grid1", "TopRow", 29);
    EXPECT_EQ(Number("Grid1", "TopRow"), 27) << "the program scrolls as far as the bar goes";
}

TEST_F(GridTest, PressesSelectCellsColumnsRowsOrAll) {
    LoadGrid("  Rows = 4\n  Cols = 4\n");
    struct Press {
        const char* what;
        int x, y;
        Place after;
    };
    const Press presses[] = {
        {"a cell", X(2), Y(3), {3, 2, 3, 3, 2, 2}},
        {"a fixed row's cell: its column", X(3), Y(0), {1, 3, 1, 3, 3, 3}},
        {"a fixed column's cell: its row", X(0), Y(2), {2, 1, 2, 2, 1, 3}},
        {"the corner: all", X(0), Y(0), {1, 1, 1, 3, 1, 3}},
        {"the grid line after a cell", 1 + 2 * (kCellWidth + 1) + kCellWidth, Y(1), {1, 2, 1, 1, 2, 2}},
    };
    for (const Press& press : presses) {
        Click("Grid1", press.x, press.y);
        EXPECT_EQ(Where(), press.after) << press.what;
    }
    Set("Grid1", "Row", 1);
    Set("Grid1", "Col", 1);
    win16::PressKey(win16::VK_SHIFT);
    Click("Grid1", X(3), Y(2));
    win16::ReleaseKey(win16::VK_SHIFT);
    EXPECT_EQ(Where(), (Place{1, 1, 1, 2, 1, 3})) << "Shift: from the current cell";
}

TEST_F(GridTest, APressRaisesItsEventsInOrderAndADragSelects) {
    LoadGrid("  Rows = 4\n  Cols = 4\n");
    RecordEveryEvent();
    Press("Grid1", X(1), Y(2));
    win16::MoveMouse(Screen("Grid1", X(3), Y(3)));
    win16::DispatchWaitingMessages();
    Release("Grid1", X(3), Y(3));
    EXPECT_EQ(events, (Events{"Grid1_MouseDown", "Grid1_RowColChange", "Grid1_SelChange", "Grid1_SelChange",
                              "Grid1_MouseUp", "Grid1_Click"}));
    EXPECT_EQ(Where(), (Place{2, 1, 2, 3, 1, 3}));

    Press("Grid1", X(1), Y(0));
    Release("Grid1", X(3), Y(0));
    EXPECT_EQ(Where(), (Place{1, 1, 1, 3, 1, 3})) << "a drag along the fixed row: those columns whole";
}

TEST_F(GridTest, DraggingAnEdgeOfTheFixedCellsSizesItsColumnOrRow) {
    LoadGrid("  Rows = 4\n  Cols = 4\n");
    const int edge = 1 + kCellWidth;  // the line right of column 0
    Press("Grid1", edge, Y(0));
    Release("Grid1", edge + 20, Y(0));
    EXPECT_EQ(Element("ColWidth", 0), (kCellWidth + 20) * kTwipsPerPixel);
    EXPECT_EQ(Where(), (Place{1, 1, 1, 1, 1, 1})) << "no cell chosen";

    const int rowEdge = 1 + 2 * (kCellHeight + 1) + kCellHeight;  // below row 2
    Press("Grid1", X(0), rowEdge);
    Release("Grid1", X(0), rowEdge - 30);
    EXPECT_EQ(Element("RowHeight", 2), 0) << "no smaller than nothing";

    const int belowRow1 = 1 + (kCellHeight + 1) + kCellHeight;
    Press("Grid1", 1 + 60 + 1 + 41 + 20, belowRow1);
    Release("Grid1", 1 + 60 + 1 + 41 + 20, belowRow1 + 10);
    EXPECT_EQ(Element("RowHeight", 1), kCellHeight * kTwipsPerPixel) << "edges between cells that scroll stay";
}

TEST_F(GridTest, ScrollBarsShowWhereTheCellsDoNotFitAndScrollWholeRows) {
    LoadGrid("  Rows = 4\n  Cols = 4\n");
    EXPECT_FALSE(Shows(Bar(true)));
    EXPECT_FALSE(Shows(Bar(false)));
    Set("Grid1", "Rows", 20);
    SetElement("ColWidth", 3, 1500);
    win16::DispatchWaitingMessages();
    ASSERT_TRUE(Shows(Bar(true)));
    EXPECT_TRUE(Shows(Bar(false)));
    EXPECT_EQ(win16::GetScrollPos(Bar(true), win16::SB_CTL), 1);

    win16::SendMessage(Get("Grid1").window, win16::WM_VSCROLL, win16::SB_LINEDOWN, win16::MAKELONG(0, Bar(true)));
    EXPECT_EQ(Number("Grid1", "TopRow"), 2);
    EXPECT_EQ(win16::GetScrollPos(Bar(true), win16::SB_CTL), 2);
    win16::SendMessage(Get("Grid1").window, win16::WM_HSCROLL, win16::SB_BOTTOM, win16::MAKELONG(0, Bar(false)));
    EXPECT_EQ(Number("Grid1", "LeftCol"), 3);
    Set("Grid1", "ScrollBars", 0);
    EXPECT_FALSE(Shows(Bar(true)));
    EXPECT_EQ(Number("Grid1", "TopRow"), 2) << "still scrolled, by the keys alone now";
}

TEST_F(GridTest, FixedCellsAreRaisedGreyAndTheSelectionHighlighted) {
    LoadGrid("  Rows = 4\n  Cols = 4\n");
    Set("Grid1", "SelEndRow", 2);
    Set("Grid1", "SelEndCol", 2);
    struct Spot {
        const char* what;
        int x, y;
        COLORREF colour;
    };
    const int left = 1 + kCellWidth + 1;  // column 1's first pixel
    const Spot spots[] = {
        {"the border", 0, 0, kBlack},
        {"a fixed cell's lit top", 5, 1, kWhite},
        {"its face", 5, 5, kLightGrey},
        {"its shadow", 5, kCellHeight, kDarkGrey},
        {"the line below it", 5, 1 + kCellHeight, kBlack},
        {"a cell that scrolls", X(3), Y(3), kWhite},
        {"a selected cell", left + 5, Y(2), kHighlight},
        {"the current cell, unhighlighted", left + 5, Y(1), kWhite},
        {"its focus frame", left, 1 + kCellHeight + 1, kBlack},
        {"beyond the last column", 1 + 4 * (kCellWidth + 1) + 5, Y(1), kWhite},
    };
    for (const Spot& spot : spots) EXPECT_EQ(Pixel("Grid1", spot.x, spot.y), spot.colour) << spot.what;

    Set("Grid1", "HighLight", 0);
    EXPECT_EQ(Pixel("Grid1", left + 5, Y(2)), kWhite) << "HighLight False";
    Set("Grid1", "GridLines", 0);
    EXPECT_EQ(Pixel("Grid1", X(2), 1 + 2 * kCellHeight + 1), kWhite) << "no line between two cells";
}

TEST_F(GridTest, AScrolledGridKeepsItsFixedRowAndShowsTheRowsFromTopRow) {
    LoadGrid("  Rows = 30\n");
    Set("Grid1", "TopRow", 10);
    Set("Grid1", "SelStartRow", 10);
    Set("Grid1", "SelEndRow", 10);
    Set("Grid1", "Row", 12);
    EXPECT_EQ(Pixel("Grid1", X(0), Y(0)), kLightGrey) << "the fixed row stays";
    EXPECT_EQ(Pixel("Grid1", X(1) + 10, Y(1)), kHighlight) << "row 10 right under it";
    EXPECT_EQ(Pixel("Grid1", X(1) + 10, Y(2)), kWhite);
    const win16::RECT bar = PlaceInParent(Bar(true));
    EXPECT_EQ(bar.right, 200 - 1) << "the vertical bar inside the border";
}

TEST_F(GridTest, ACellsPictureLiesAtItsLeftCutToTheCell) {
    LoadGrid("  Rows = 3\n  Cols = 4\n");
    constexpr COLORREF kRed = 0x0000FF;
    vbhost::Picture picture;
    picture.image = win16::CreateBitmapOf(60, 10, std::vector<COLORREF>(60 * 10, kRed));
    picture.width = 60;
    picture.height = 10;
    const int32_t handle = host.forms().pictures().Add(std::move(picture));
    Set("Grid1", "Picture", handle);
    EXPECT_EQ(Number("Grid1", "Picture"), handle);
    Set("Grid1", "Row", 2);
    EXPECT_EQ(Number("Grid1", "Picture"), 0);
    const int left = 1 + kCellWidth + 1;
    const int top = 1 + kCellHeight + 1;
    EXPECT_EQ(Pixel("Grid1", left, top), kRed);
    EXPECT_EQ(Pixel("Grid1", left + kCellWidth - 1, top + 9), kRed);
    EXPECT_EQ(Pixel("Grid1", left + kCellWidth + 1, top), kWhite) << "none over the next cell";
    EXPECT_EQ(Pixel("Grid1", left + 5, top + 10), kHighlight) << "below it the cell, still selected";
}

TEST_F(GridTest, RowsFollowTheFontUntilGivenAHeight) {
    LoadForm(" Begin Grid Grid1\n  Rows = 3\n End\n");
    SetElement("RowHeight", 2, 450);
    const int32_t small = Element("RowHeight", 1);
    SetProperty("Grid1", "FontSize", vbhost::PropertyValue(24));
    win16::DispatchWaitingMessages();
    EXPECT_GT(Element("RowHeight", 1), small);
    EXPECT_EQ(Element("RowHeight", 2), 450);
}

TEST_F(GridTest, ADragPastTheBottomScrollsOnAndSelectsAsItGoes) {
    LoadGrid("  Rows = 30\n");
    Press("Grid1", X(1), Y(2));
    for (int move = 0; move < 3; ++move) {
        win16::MoveMouse(Screen("Grid1", X(1), 120 + move));
        win16::DispatchWaitingMessages();
    }
    Release("Grid1", X(1), 122);
    EXPECT_EQ(Number("Grid1", "TopRow"), 5) << "a row a move, the release's too";
    EXPECT_EQ(Where(), (Place{2, 1, 2, 7, 1, 1}));
}

class GridProgramTest : public ProgramFixture {};

TEST_F(GridProgramTest, AProgramFillsAGridAndTrapsItsErrors) {
    Write("TEST.MAK", "FORM1.FRM\nGRID.VBX\n");
    Write("FORM1.FRM", R"(VERSION 2.00
Begin Form Form1
   Begin Grid Grid1
      Cols = 3
   End
End
Sub Form_Load ()
    Grid1.AddItem "a" + Chr$(9) + "b"
    Grid1.AddItem "c", 1
    Grid1.ColWidth(2) = 900
    Grid1.Row = 2
    Grid1.Col = 1
    Grid1.SelStartRow = 1
    Grid1.SelEndRow = 3
    Grid1.SelStartCol = 0
    Grid1.SelEndCol = 1
    Debug.Print Grid1.Rows; Grid1.ColWidth(2); Grid1.Text; "|"; Grid1.Clip
    On Error Resume Next
    Grid1.RemoveItem 9
    Debug.Print Err
    Grid1.Clear
    Debug.Print Err
End Sub
Sub Grid1_RowColChange ()
    Debug.Print "moved to"; Grid1.Row; Grid1.Col
End Sub
)");
    Start("TEST.MAK");
    EXPECT_EQ(debug, "moved to 2  1 \n 4  900 |c\t\r\t\ra\tb\n 30009 \n 421 \n");
}

}  // namespace
