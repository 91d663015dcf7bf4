#include <gtest/gtest.h>

#include "tests/win16/controls_machine.h"
#include "win16/gdi/objects.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/listbox.h"
#include "win16/user/controls/scrollbar.h"

using namespace win16;

namespace {

class ListBoxTest : public ControlsMachine {
protected:
    HWND MakeList(DWORD style = 0) { return Control("listbox", WS_BORDER | style, {10, 10, 160, 110}); }
    void Add(HWND list, std::initializer_list<const char*> items) {
        for (const char* item : items) SendText(list, LB_ADDSTRING, 0, item);
    }
    std::string Item(HWND list, INT16 index) {
        SEGPTR buffer = Buffer(300);
        Send(list, LB_GETTEXT, static_cast<WPARAM>(index), static_cast<LPARAM>(buffer));
        return Read(buffer);
    }
    std::vector<std::string> Items(HWND list) {
        std::vector<std::string> items;
        for (INT16 i = 0; i < Send(list, LB_GETCOUNT); ++i) items.push_back(Item(list, i));
        return items;
    }
    INT16 RowHeight(HWND list) {
        ControlContext context(list);
        return LineHeight(context.dc());
    }
};

TEST_F(ListBoxTest, UnsortedKeepsTheOrderGivenAndInsertsWhereAsked) {
    HWND list = MakeList();
    EXPECT_EQ(SendText(list, LB_ADDSTRING, 0, "pear"), 0);
    EXPECT_EQ(SendText(list, LB_ADDSTRING, 0, "apple"), 1);
    EXPECT_EQ(SendText(list, LB_INSERTSTRING, 0, "fig"), 0);
    EXPECT_EQ(SendText(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), "kiwi"), 3);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"fig", "pear", "apple", "kiwi"}));
    EXPECT_EQ(Send(list, LB_GETTEXTLEN, 1), 4);
    EXPECT_EQ(Send(list, LB_DELETESTRING, 0), 3);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"pear", "apple", "kiwi"}));
    Send(list, LB_RESETCONTENT);
    EXPECT_EQ(Send(list, LB_GETCOUNT), 0);
}

TEST_F(ListBoxTest, SortedPlacesEachItemWithoutRegardToCase) {
    HWND list = MakeList(LBS_SORT);
    struct Case {
        const char* item;
        LRESULT position;
    };
    for (Case c : {Case{"pear", 0}, Case{"Apple", 0}, Case{"banana", 1}, Case{"apple", 1}, Case{"", 0}, Case{"Zoo", 5},
                   Case{"b", 3}}) {
        EXPECT_EQ(SendText(list, LB_ADDSTRING, 0, c.item), c.position) << c.item;
    }
    EXPECT_EQ(Items(list), (std::vector<std::string>{"", "Apple", "apple", "b", "banana", "pear", "Zoo"}));
    EXPECT_EQ(SendText(list, LB_INSERTSTRING, 0, "zz"), 0) << "inserting ignores the order";
}

TEST_F(ListBoxTest, FindStringIsACaseInsensitivePrefixSearchAfterTheStartThatWraps) {
    HWND list = MakeList();
    Add(list, {"Alpha", "beta", "Bravo", "gamma"});
    struct Case {
        WPARAM after;
        const char* prefix;
        LRESULT found;
    };
    for (Case c : {Case{0xFFFF, "b", 1}, Case{0xFFFF, "B", 1}, Case{1, "b", 2}, Case{2, "b", 1}, Case{3, "BR", 2},
                   Case{0xFFFF, "", 0}, Case{0, "", 1}, Case{0xFFFF, "alphabet", LB_ERR}, Case{0xFFFF, "z", LB_ERR},
                   Case{0, "alpha", 0}, Case{99, "gam", 3}}) {
        EXPECT_EQ(SendText(list, LB_FINDSTRING, c.after, c.prefix), c.found) << c.after << " " << c.prefix;
    }
    HWND empty = MakeList();
    EXPECT_EQ(SendText(empty, LB_FINDSTRING, 0xFFFF, ""), LB_ERR);
}

TEST_F(ListBoxTest, BadIndexesAnswerLbErr) {
    HWND list = MakeList();
    Add(list, {"one", "two"});
    SEGPTR buffer = Buffer(8);
    EXPECT_EQ(Send(list, LB_GETTEXT, 2, static_cast<LPARAM>(buffer)), LB_ERR);
    EXPECT_EQ(Send(list, LB_GETTEXTLEN, 0xFFFF), LB_ERR);
    EXPECT_EQ(Send(list, LB_DELETESTRING, 2), LB_ERR);
    EXPECT_EQ(SendText(list, LB_INSERTSTRING, 3, "x"), LB_ERR);
    EXPECT_EQ(Send(list, LB_SETTOPINDEX, 2), LB_ERR);
    EXPECT_EQ(Send(list, LB_GETCURSEL), LB_ERR) << "nothing is selected";
    EXPECT_EQ(Send(list, LB_SETCURSEL, 2), LB_ERR);
    EXPECT_EQ(Send(list, LB_SETCURSEL, 1), 1);
    EXPECT_EQ(Send(list, LB_SETCURSEL, 0xFFFF), LB_ERR) << "-1 clears the selection and answers LB_ERR";
    EXPECT_EQ(Send(list, LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(Send(MakeList(), LB_SETTOPINDEX, 0), LB_ERR) << "an empty list has no item 0";
}

TEST_F(ListBoxTest, SixtyFourKilobytesOfTextAreAllTheBoxHolds) {
    HWND list = MakeList();
    std::string item(255, 'x');
    LRESULT last = 0;
    int added = 0;
    while ((last = SendText(list, LB_ADDSTRING, 0, item)) >= 0) ++added;
    EXPECT_EQ(last, LB_ERRSPACE);
    EXPECT_EQ(added, 0xFFFF / 256);
    EXPECT_EQ(Send(list, LB_GETCOUNT), added);
    EXPECT_EQ(SendText(list, LB_ADDSTRING, 0, "x"), added) << "a short item still fits";
}

TEST_F(ListBoxTest, SelectionDeletionKeepsTheSelectedItem) {
    HWND list = MakeList();
    Add(list, {"a", "b", "c"});
    Send(list, LB_SETCURSEL, 2);
    Send(list, LB_DELETESTRING, 0);
    EXPECT_EQ(Send(list, LB_GETCURSEL), 1);
    SendText(list, LB_INSERTSTRING, 0, "z");
    EXPECT_EQ(Send(list, LB_GETCURSEL), 2);
    Send(list, LB_DELETESTRING, 2);
    EXPECT_EQ(Send(list, LB_GETCURSEL), LB_ERR);
}

TEST_F(ListBoxTest, ClicksAndArrowKeysSelectAndNotifyTheParent) {
    HWND list = MakeList(LBS_NOTIFY);
    Add(list, {"a", "b", "c", "d"});
    INT16 row = RowHeight(list);
    Click(list, 20, static_cast<INT16>(row * 2 + 1));
    EXPECT_EQ(Send(list, LB_GETCURSEL), 2);
    EXPECT_EQ(GetFocus(), list);
    Key(list, VK_DOWN);
    EXPECT_EQ(Send(list, LB_GETCURSEL), 3);
    Key(list, VK_DOWN);
    EXPECT_EQ(Send(list, LB_GETCURSEL), 3) << "the last item stays selected";
    Key(list, VK_HOME);
    EXPECT_EQ(Send(list, LB_GETCURSEL), 0);
    Click(list, 20, static_cast<INT16>(row * 3 + 1) + row);
    EXPECT_EQ(Send(list, LB_GETCURSEL), 0) << "a click below the last item selects nothing";
    auto told = Told(WM_COMMAND);
    ASSERT_EQ(told.size(), 3u) << "one LBN_SELCHANGE for each change";
    Type(list, "C");
    EXPECT_EQ(Send(list, LB_GETCURSEL), 2) << "a typed letter selects the next item that begins with it";
    EXPECT_EQ(told[0].wParam, 7);
    EXPECT_EQ(told[0].lParam, static_cast<LPARAM>(MAKELONG(list, LBN_SELCHANGE)));
}

TEST_F(ListBoxTest, TopIndexAndTheScrollBar) {
    HWND list = MakeList(WS_VSCROLL);
    for (int i = 0; i < 30; ++i) SendText(list, LB_ADDSTRING, 0, "item " + std::to_string(i));
    INT16 rows = static_cast<INT16>(GetClientRect(list).bottom / RowHeight(list));
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 0);
    EXPECT_EQ(GetScrollRange(list, SB_VERT), (std::pair<INT16, INT16>{0, static_cast<INT16>(30 - rows)}));
    EXPECT_EQ(Send(list, LB_SETTOPINDEX, 5), 0);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 5);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 5);
    Send(list, LB_SETTOPINDEX, 29);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 30 - rows) << "the last page stays full";
    Send(list, LB_SETTOPINDEX, 0);
    RECT client = GetClientRect(list);
    Click(list, static_cast<INT16>(client.right - 8), static_cast<INT16>(client.bottom - 4));
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 1) << "the bar's down arrow scrolls one line";
    Click(list, static_cast<INT16>(client.right - 8), static_cast<INT16>(client.bottom - 30));
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 1 + rows) << "the page area below the box scrolls a page";
    Send(list, LB_SETCURSEL, 0);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 0) << "the selection is scrolled into view";
}

TEST_F(ListBoxTest, TheScrollBarShowsOnlyWhileItemsAreOutOfSight) {
    HWND list = MakeList(WS_VSCROLL);
    HWND bar = machine.user().controls().WindowScrollBar(list, SB_VERT);
    ASSERT_NE(bar, 0);
    Add(list, {"a", "b"});
    Pump();
    RECT client = GetClientRect(list);
    EXPECT_FALSE(IsWindowVisible(bar));
    EXPECT_EQ(Pixel(list, client.right - 8, client.bottom - 4), kWhite);
    for (int i = 0; i < 10; ++i) SendText(list, LB_ADDSTRING, 0, "more");
    Pump();
    EXPECT_TRUE(IsWindowVisible(bar));
    EXPECT_EQ(Pixel(list, client.right - 1, client.bottom - 4), kBlack) << "the bar's edge";
    Send(list, LB_RESETCONTENT);
    Pump();
    EXPECT_FALSE(IsWindowVisible(bar));
    EXPECT_EQ(Pixel(list, client.right - 8, client.bottom - 4), kWhite);
}

TEST_F(ListBoxTest, FiveThousandAddsWithRedrawOffCauseOneRepaint) {
    HWND list = MakeList(LBS_SORT | WS_VSCROLL);
    int paints = 0;
    FARPROC original = static_cast<FARPROC>(GetWindowLong(list, GWL_WNDPROC));
    auto count = [&paints, original](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_PAINT) ++paints;
        return CallWindowProc(original, window, message, wParam, lParam);
    };
    FARPROC counting = MakeWindowProcedure(count);
    SetWindowLong(list, GWL_WNDPROC, static_cast<LONG>(counting));
    Pump();
    paints = 0;
    Send(list, WM_SETREDRAW, 0);
    for (int i = 0; i < 5000; ++i) {
        SendText(list, LB_ADDSTRING, 0, "item " + std::to_string(i));
        if (i % 1000 == 0) Pump();
    }
    EXPECT_EQ(paints, 0);
    Send(list, WM_SETREDRAW, 1);
    InvalidateRect(list, 0, 0);
    Pump();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(Send(list, LB_GETCOUNT), 5000);
    EXPECT_EQ(Item(list, 0), "item 0");
    EXPECT_EQ(Item(list, 1), "item 1");
    EXPECT_EQ(Item(list, 2), "item 10");
}

TEST_F(ListBoxTest, RowsFollowTheFontGiven) {
    HWND list = MakeList();
    Add(list, {"a", "b", "c"});
    HFONT big = CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, Text("Helv"));
    Send(list, WM_SETFONT, big, 1);
    EXPECT_EQ(Send(list, WM_GETFONT), big);
    INT16 row = RowHeight(list);
    EXPECT_GT(row, 30);
    Click(list, 20, static_cast<INT16>(row + row / 2));
    EXPECT_EQ(Send(list, LB_GETCURSEL), 1);
    DestroyWindow(list);
    DeleteObject(big);
}

TEST_F(ListBoxTest, SelectedItemShowsWhiteOnNavy) {
    HWND list = MakeList();
    Add(list, {"first", "second"});
    Send(list, LB_SETCURSEL, 1);
    Pump();
    INT16 row = RowHeight(list);
    RECT first{0, 0, 100, row};
    RECT second{0, row, 100, static_cast<INT16>(2 * row)};
    EXPECT_EQ(Count(list, first, kNavy), 0);
    EXPECT_GT(Count(list, first, kBlack), 0);
    EXPECT_GT(Count(list, second, kNavy), 0);
    EXPECT_GT(Count(list, second, kWhite), 0) << "the text";
    EXPECT_EQ(Count(list, second, kBlack), 0);
    EXPECT_EQ(Pixel(list, 5, row * 3), kWhite) << "below the items";
}

}  // namespace
