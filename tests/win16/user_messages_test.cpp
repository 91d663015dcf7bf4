#include <gtest/gtest.h>

#include "tests/win16/user_machine.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

using namespace win16;

namespace {

class UserMessagesTest : public UserMachine {};

TEST_F(UserMessagesTest, SendMessageCallsTheProcedureAtOnceAndReturnsItsAnswer) {
    HWND window = Make(0, {0, 0, 10, 10});
    handlers[WM_USER] = [](HWND, WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + lParam); };
    log.clear();
    EXPECT_EQ(SendMessage(window, WM_USER, 40, 0x10002), 0x1002A);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].wParam, 40);
    EXPECT_EQ(SendMessage(0x7FFE, WM_USER, 1, 1), 0) << "no window, no answer";
}

TEST_F(UserMessagesTest, PostedMessagesWaitForTheLoopAndComeInOrder) {
    HWND window = Make(0, {0, 0, 10, 10});
    log.clear();
    EXPECT_TRUE(PostMessage(window, WM_USER + 1, 0, 0));
    EXPECT_TRUE(PostMessage(window, WM_USER + 2, 0, 0));
    EXPECT_FALSE(PostMessage(0x7FFE, WM_USER, 0, 0));
    EXPECT_TRUE(log.empty());

    MSG peeked;
    ASSERT_TRUE(PeekMessage(peeked, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(peeked.message, WM_USER + 1u);
    // A range filter skips what lies outside it.
    MSG taken;
    ASSERT_TRUE(PeekMessage(taken, window, WM_USER + 2, WM_USER + 2, PM_REMOVE));
    EXPECT_EQ(taken.message, WM_USER + 2u);
    Pump();
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_USER + 1}));
}

TEST_F(UserMessagesTest, GetMessageEndsAtQuitAndRefusesToWaitForEver) {
    MSG message;
    PostQuitMessage(3);
    EXPECT_EQ(GetMessage(message, 0, 0, 0), 0);
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 3);
    EXPECT_THROW(GetMessage(message, 0, 0, 0), MessageLoopStalled);
}

TEST_F(UserMessagesTest, FarMessageRecordsRoundTrip) {
    HWND window = Make(0, {0, 0, 10, 10});
    Advance(1234);
    PostMessage(window, WM_USER, 0xBEEF, 0x12345678);
    StackLocal record(kMsgSize);
    ASSERT_TRUE(GetMessage(record.address(), 0, 0, 0));
    EXPECT_EQ(ReadMsg(record.address()), (MSG{window, WM_USER, 0xBEEF, 0x12345678, 1234, {}}));
    log.clear();
    DispatchMessage(record.address());
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_USER}));
}

// A subclass reaches the parent class's procedure through GetClassInfo and CallWindowProc.
TEST_F(UserMessagesTest, SubclassPassesOnWhatItDoesNotHandle) {
    auto parentClass = GetClassInfo("Recorder");
    ASSERT_TRUE(parentClass.has_value());
    FARPROC inherited = parentClass->procedure;
    std::vector<UINT> seenBySubclass;
    WindowClass sub = *parentClass;
    sub.name = "Sub";
    sub.procedure = MakeWindowProcedure([&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        seenBySubclass.push_back(message);
        if (message == WM_USER) return 99;
        return CallWindowProc(inherited, window, message, wParam, lParam);
    });
    ASSERT_NE(RegisterClass(sub), 0);
    EXPECT_EQ(RegisterClass(sub), 0) << "the name is taken";
    HWND window = CreateWindow("sub", "Text", 0, 0, 0, 10, 10, 0, 0);
    ASSERT_NE(window, 0) << "class names ignore case";
    EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), 99);
    EXPECT_EQ(GetWindowText(window), "Text");
    EXPECT_EQ(seenBySubclass.front(), WM_NCCREATE);
    auto seenByParent = MessagesOf(window);
    EXPECT_EQ(seenByParent.front(), WM_NCCREATE) << "the parent procedure saw it too";
    EXPECT_EQ(std::count(seenByParent.begin(), seenByParent.end(), WM_USER), 0);
}

TEST_F(UserMessagesTest, GetClassInfoWritesTheRecordOfFarMemory) {
    StackLocal name(9);
    auto bytes = FarBytes(name.address(), 9);
    std::copy_n("Recorder", 9, bytes.begin());
    StackLocal record(kWndClassSize);
    ASSERT_TRUE(GetClassInfo(0, name.address(), record.address()));
    EXPECT_EQ(FarReadWord(record.address()), CS_DBLCLKS);
    EXPECT_EQ(FarReadDword(FarAdvance(record.address(), 2)), recorder);
    bytes[0] = 'X';
    EXPECT_FALSE(GetClassInfo(0, name.address(), record.address()));
}

TEST_F(UserMessagesTest, WindowProcedureReplacedWithSetWindowLong) {
    HWND window = Make(0, {0, 0, 10, 10});
    FARPROC replacement = MakeWindowProcedure([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 5; });
    auto previous = static_cast<FARPROC>(SetWindowLong(window, GWL_WNDPROC, static_cast<LONG>(replacement)));
    EXPECT_EQ(previous, recorder);
    EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), 5);
    EXPECT_EQ(CallWindowProc(previous, window, WM_GETTEXTLENGTH, 0, 0), 0);
}

TEST_F(UserMessagesTest, DefaultControlColourIsTheWindowColours) {
    HWND window = Make(0, {0, 0, 10, 10});
    HDC dc = GetDC(window);
    SetTextColor(dc, RGB(1, 2, 3));
    EXPECT_EQ(SendMessage(window, WM_CTLCOLOR, dc, MAKELONG(window, CTLCOLOR_MSGBOX)), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(SendMessage(window, WM_CTLCOLOR, dc, MAKELONG(window, CTLCOLOR_SCROLLBAR)), GetStockObject(LTGRAY_BRUSH));
    ReleaseDC(window, dc);
}

TEST_F(UserMessagesTest, RedrawOffIgnoresInvalidationUntilTurnedOn) {
    HWND window = Make(WS_VISIBLE, {0, 0, 50, 50});
    Pump();
    log.clear();
    SendMessage(window, WM_SETREDRAW, 0, 0);
    for (int i = 0; i < 100; ++i) InvalidateRect(window, 0, 1);
    Pump();
    SendMessage(window, WM_SETREDRAW, 1, 0);
    InvalidateRect(window, 0, 0);
    Pump();
    auto messages = MessagesOf(window);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), WM_PAINT), 1);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), WM_ERASEBKGND), 0);
}

}  // namespace
