#include <gtest/gtest.h>

#include "tests/support/test_names.h"
#include "tests/win16/user_machine.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/user/painting.h"
#include "win16/user/timers.h"
#include "win16/user/windows.h"

using namespace win16;

namespace {

class UserWindowsTest : public UserMachine {};

TEST_F(UserWindowsTest, CreationSendsItsMessagesInOrderAndKeepsTheName) {
    HWND window = Make(WS_VISIBLE | WS_BORDER, {10, 20, 110, 70}, 0, 0, "Form1");
    ASSERT_NE(window, 0);
    EXPECT_EQ(MessagesOf(window),
              (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_ACTIVATE, WM_SETFOCUS}));
    // The client area lies inside the one-pixel border.
    EXPECT_EQ(log[2].lParam, MAKELONG(98, 48));
    EXPECT_EQ(log[3].lParam, MAKELONG(11, 21));
    EXPECT_EQ(GetWindowText(window), "Form1");
    EXPECT_EQ(GetWindowTextLength(window), 5);
}

TEST_F(UserWindowsTest, CreateStructCarriesTheArguments) {
    RecordedMessage seen;
    handlers[WM_CREATE] = [&](HWND, WPARAM, LPARAM lParam) {
        auto at = static_cast<SEGPTR>(lParam);
        seen.wParam = FarReadWord(FarAdvance(at, 12));                        // cx
        seen.lParam = static_cast<LPARAM>(FarReadDword(FarAdvance(at, 18)));  // style
        seen.window = FarReadWord(FarAdvance(at, 8));                         // parent
        seen.message = FarReadWord(FarAdvance(at, 6));                        // id
        return 0;
    };
    HWND parent = Make(0, {0, 0, 200, 200});
    HWND child = Make(WS_CHILD | WS_TABSTOP, {5, 5, 45, 25}, parent, 7);
    ASSERT_NE(child, 0);
    EXPECT_EQ(seen.wParam, 40);
    EXPECT_EQ(seen.lParam, static_cast<LPARAM>(WS_CHILD | WS_TABSTOP));
    EXPECT_EQ(seen.window, parent);
    EXPECT_EQ(seen.message, 7);
}

TEST_F(UserWindowsTest, RefusedCreationLeavesNoWindow) {
    handlers[WM_CREATE] = [](HWND, WPARAM, LPARAM) { return -1; };
    EXPECT_EQ(Make(0, {0, 0, 10, 10}), 0);
    EXPECT_EQ(MessagesOf(log.at(0).window), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_FALSE(IsWindow(log.at(0).window));
    EXPECT_EQ(CreateWindow("NoSuchClass", "", 0, 0, 0, 10, 10, 0, 0), 0);
    EXPECT_EQ(Make(WS_CHILD, {0, 0, 10, 10}, 0x7FFE), 0) << "a child needs a parent";
}

TEST_F(UserWindowsTest, DestroyTellsParentsFirstAndForgetsChildrenFirst) {
    HWND parent = Make(0, {0, 0, 200, 200});
    HWND child = Make(WS_CHILD, {0, 0, 50, 50}, parent);
    SetTimer(child, 1, 100, 0);
    log.clear();
    EXPECT_TRUE(DestroyWindow(parent));
    std::vector<std::pair<HWND, UINT>> order;
    for (const auto& record : log) order.emplace_back(record.window, record.message);
    EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{
                         {parent, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY}}));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_TRUE(machine.user().timers().timers().empty());
    EXPECT_FALSE(DestroyWindow(parent));
}

TEST_F(UserWindowsTest, WindowLongsReadAndWriteStylesIdsAndProcedures) {
    HWND parent = Make(0, {0, 0, 200, 200});
    HWND child = Make(WS_CHILD | WS_BORDER, {0, 0, 50, 50}, parent, 12);
    EXPECT_EQ(GetWindowLong(child, GWL_STYLE), static_cast<LONG>(WS_CHILD | WS_BORDER));
    EXPECT_EQ(SetWindowLong(child, GWL_STYLE, GetWindowLong(child, GWL_STYLE) | 0x20),
              static_cast<LONG>(WS_CHILD | WS_BORDER));
    EXPECT_EQ(GetWindowLong(child, GWL_STYLE), static_cast<LONG>(WS_CHILD | WS_BORDER | 0x20));
    EXPECT_EQ(GetWindowLong(child, GWL_ID), 12);
    EXPECT_EQ(GetWindowWord(child, GWW_ID), 12);
    EXPECT_EQ(GetWindowLong(child, GWL_WNDPROC), static_cast<LONG>(recorder));
    EXPECT_EQ(GetWindowLong(child, GWL_HWNDPARENT), parent);
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_EQ(GetParent(parent), 0);
    EXPECT_EQ(GetDlgItem(parent, 12), child);
    EXPECT_EQ(GetWindowLong(0x7FFE, GWL_STYLE), 0);
}

TEST_F(UserWindowsTest, ExtraWindowBytesHoldWordsAndLongs) {
    WindowClass withExtra;
    withExtra.name = "Extra";
    withExtra.procedure = recorder;
    withExtra.windowExtra = 6;
    RegisterClass(withExtra);
    HWND window = CreateWindow("Extra", "", 0, 0, 0, 10, 10, 0, 0);
    EXPECT_EQ(SetWindowWord(window, 0, 0x1234), 0);
    EXPECT_EQ(SetWindowLong(window, 2, 0x0A0B0C0D), 0);
    EXPECT_EQ(GetWindowWord(window, 0), 0x1234);
    EXPECT_EQ(GetWindowWord(window, 2), 0x0C0D);
    EXPECT_EQ(GetWindowLong(window, 2), 0x0A0B0C0D);
    EXPECT_EQ(SetWindowLong(window, 4, 1), 0) << "past the extra bytes";
    EXPECT_EQ(GetWindowWord(window, 4), 0x0A0B);
}

struct FrameCase {
    std::string name;
    DWORD style;
    RECT client;
};

class UserFrameTest : public UserWindowsTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(UserFrameTest, ClientAreaLiesInsideTheFrame) {
    HWND window = Make(GetParam().style, {100, 50, 300, 200});
    EXPECT_EQ(GetClientRect(window), GetParam().client);
    EXPECT_EQ(GetWindowRect(window), (RECT{100, 50, 300, 200}));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, UserFrameTest,
    ::testing::Values(FrameCase{"NoFrame", 0, {0, 0, 200, 150}}, FrameCase{"Border", WS_BORDER, {0, 0, 198, 148}},
                      FrameCase{"Caption", WS_CAPTION, {0, 0, 198, 129}},
                      FrameCase{"CaptionAndThickFrame", WS_CAPTION | WS_THICKFRAME, {0, 0, 192, 123}},
                      FrameCase{"DialogFrame", WS_DLGFRAME, {0, 0, 192, 142}}),
    NameOfCase());

TEST_F(UserWindowsTest, PointsConvertThroughEveryAncestor) {
    HWND form = Make(WS_BORDER, {100, 50, 400, 300});
    HWND frame = Make(WS_CHILD | WS_BORDER, {10, 20, 110, 120}, form);
    HWND picture = Make(WS_CHILD, {5, 6, 25, 26}, frame);
    EXPECT_EQ(ClientToScreen(picture, POINT{0, 0}), (POINT{117, 78}));
    EXPECT_EQ(ScreenToClient(form, POINT{117, 78}), (POINT{16, 27}));
    EXPECT_EQ(ScreenToClient(picture, POINT{100, 50}), (POINT{-17, -28}));

    // The far-pointer forms, as a caller passes a POINT on its stack.
    StackLocal point(4);
    FarWriteWord(point.address(), 0);
    FarWriteWord(FarAdvance(point.address(), 2), 0);
    ClientToScreen(picture, point.address());
    ScreenToClient(frame, point.address());
    EXPECT_EQ(FarReadWord(point.address()), 5);
    EXPECT_EQ(FarReadWord(FarAdvance(point.address(), 2)), 6);
}

TEST_F(UserWindowsTest, PlacesFollowAnAncestorThatMovesOrChangesStyle) {
    HWND form = Make(WS_VISIBLE, {100, 50, 400, 300});
    HWND frame = Make(WS_CHILD | WS_VISIBLE, {10, 20, 110, 120}, form);
    HWND picture = Make(WS_CHILD | WS_VISIBLE, {5, 6, 25, 26}, frame);
    EXPECT_EQ(ClientToScreen(picture, POINT{0, 0}), (POINT{115, 76}));
    MoveWindow(form, 0, 0, 300, 250, 0);
    EXPECT_EQ(ClientToScreen(picture, POINT{0, 0}), (POINT{15, 26}));
    SetWindowLong(frame, GWL_STYLE, GetWindowLong(frame, GWL_STYLE) | static_cast<LONG>(WS_BORDER));
    EXPECT_EQ(GetWindowRect(picture), (RECT{16, 27, 36, 47})) << "inside the frame's new border";
    ShowWindow(form, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(picture));
    ShowWindow(form, SW_SHOW);
    SendMessage(frame, WM_SETREDRAW, 0, 0);
    EXPECT_FALSE(IsWindowVisible(picture));
}

TEST_F(UserWindowsTest, ClassNameIsCutToTheBuffer) {
    HWND window = Make(0, {0, 0, 10, 10});
    StackLocal buffer(19);
    EXPECT_EQ(GetClassName(window, buffer.address(), 19), 8);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(FarBytes(buffer.address(), 9).data())), "Recorder");
    EXPECT_EQ(GetClassName(window, buffer.address(), 4), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(FarBytes(buffer.address(), 4).data())), "Rec");
}

TEST_F(UserWindowsTest, TextIsSetAndReadThroughMessages) {
    HWND window = Make(0, {0, 0, 10, 10});
    log.clear();
    SetWindowText(window, "Hello, world");
    StackLocal buffer(8);
    EXPECT_EQ(GetWindowText(window, buffer.address(), 6), 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(FarBytes(buffer.address(), 6).data())), "Hello");
    EXPECT_EQ(GetWindowTextLength(window), 12);
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH}));
}

TEST_F(UserWindowsTest, MovingSendsMoveAndSizeOnlyForWhatChanged) {
    HWND window = Make(0, {0, 0, 50, 50});
    log.clear();
    MoveWindow(window, 10, 10, 50, 50, 1);
    MoveWindow(window, 10, 10, 60, 40, 1);
    MoveWindow(window, 10, 10, 60, 40, 1);
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_MOVE, WM_SIZE}));
    EXPECT_EQ(log[1].lParam, MAKELONG(60, 40));
    EXPECT_EQ(GetWindowRect(window), (RECT{10, 10, 70, 50}));
}

TEST_F(UserWindowsTest, VisibilityFollowsEveryAncestor) {
    HWND parent = Make(0, {0, 0, 100, 100});
    HWND child = Make(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, parent);
    EXPECT_FALSE(IsWindowVisible(child)) << "its parent is hidden";
    EXPECT_EQ(ShowWindow(parent, SW_SHOW), 0);
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_EQ(ShowWindow(parent, SW_SHOW), 1);
    EXPECT_EQ(ShowWindow(child, SW_HIDE), 1);
    EXPECT_FALSE(IsWindowVisible(child));
    EXPECT_EQ(GetActiveWindow(), parent);
}

TEST_F(UserWindowsTest, WindowFromPointFindsTheTopmostDeepestWindow) {
    HWND form = Make(WS_VISIBLE, {0, 0, 200, 200});
    HWND under = Make(WS_CHILD | WS_VISIBLE, {10, 10, 60, 60}, form);
    HWND over = Make(WS_CHILD | WS_VISIBLE, {40, 40, 90, 90}, form);
    HWND hidden = Make(WS_CHILD, {0, 0, 200, 200}, form);
    EXPECT_EQ(WindowFromPoint({20, 20}), under);
    EXPECT_EQ(WindowFromPoint({50, 50}), over);
    EXPECT_EQ(WindowFromPoint({150, 150}), form);
    EXPECT_EQ(WindowFromPoint({300, 300}), 0);
    EnableWindow(over, 0);
    EXPECT_EQ(WindowFromPoint({80, 80}), form) << "a disabled child leaves the point to its parent";
    (void)hidden;
}

}  // namespace
