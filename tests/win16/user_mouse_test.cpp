#include <gtest/gtest.h>

#include "tests/win16/user_machine.h"
#include "win16/user/cursors.h"
#include "win16/user/keyboard.h"
#include "win16/user/mouse.h"
#include "win16/user/windows.h"

using namespace win16;

namespace {

class UserMouseTest : public UserMachine {
protected:
    UserMouseTest() {
        form = Make(WS_VISIBLE | WS_BORDER, {100, 100, 300, 300});
        box = Make(WS_CHILD | WS_VISIBLE, {10, 10, 60, 60}, form);
        log.clear();
    }

    std::vector<RecordedMessage> MouseMessages() const {
        std::vector<RecordedMessage> mouse;
        for (const auto& record : log)
            if (record.message >= WM_MOUSEMOVE && record.message <= WM_MBUTTONDBLCLK) mouse.push_back(record);
        return mouse;
    }

    HWND form = 0;
    HWND box = 0;
};

TEST_F(UserMouseTest, ButtonsGoToTheWindowUnderThePointInClientCoordinates) {
    // The box's client area starts at 111, 111 on the screen.
    PressMouseButton({116, 121});
    EXPECT_LT(GetAsyncKeyState(VK_LBUTTON), 0);
    ReleaseMouseButton({170, 170}, MouseButton::Left);
    Pump();
    auto mouse = MouseMessages();
    ASSERT_EQ(mouse.size(), 2u);
    EXPECT_EQ(mouse[0].window, box);
    EXPECT_EQ(mouse[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(mouse[0].wParam, MK_LBUTTON);
    EXPECT_EQ(mouse[0].lParam, MAKELONG(5, 10));
    EXPECT_EQ(mouse[1].window, form);
    EXPECT_EQ(mouse[1].message, WM_LBUTTONUP);
    EXPECT_EQ(mouse[1].wParam, 0);
    EXPECT_EQ(mouse[1].lParam, MAKELONG(69, 69));
    EXPECT_EQ(GetKeyState(VK_LBUTTON) & 0x8000, 0);
}

TEST_F(UserMouseTest, CaptureTakesEveryMoveEvenOffTheWindow) {
    EXPECT_EQ(SetCapture(box), 0);
    MoveMouse({105, 103});
    MoveMouse({500, 400});
    EXPECT_EQ(GetCapture(), box);
    ReleaseCapture();
    MoveMouse({500, 400});
    Pump();
    auto mouse = MouseMessages();
    ASSERT_EQ(mouse.size(), 2u);
    EXPECT_EQ(mouse[0].window, box);
    EXPECT_EQ(mouse[0].lParam, static_cast<LPARAM>(MAKELONG(static_cast<WORD>(-6), static_cast<WORD>(-8))));
    EXPECT_EQ(mouse[1].lParam, MAKELONG(389, 289));
    EXPECT_EQ(GetCursorPos(), (POINT{500, 400}));
}

TEST_F(UserMouseTest, FrameAndEmptyScreenTakeNoClientMessages) {
    PressMouseButton({100, 100});
    ReleaseMouseButton({5, 5});
    Pump();
    EXPECT_TRUE(MouseMessages().empty());
}

TEST_F(UserMouseTest, SecondQuickPressIsADoubleClick) {
    PressMouseButton({120, 120});
    ReleaseMouseButton({120, 120});
    Advance(300);
    PressMouseButton({121, 120});
    ReleaseMouseButton({121, 120});
    Advance(300);
    PressMouseButton({121, 120});
    Advance(600);
    PressMouseButton({121, 120});
    Pump();
    std::vector<UINT> messages;
    for (const auto& record : MouseMessages()) messages.push_back(record.message);
    EXPECT_EQ(messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_LBUTTONDOWN,
                                           WM_LBUTTONDOWN}));
}

TEST_F(UserMouseTest, ClassesWithoutDoubleClicksGetTwoPresses) {
    WindowClass plain;
    plain.name = "Plain";
    plain.procedure = recorder;
    RegisterClass(plain);
    HWND window = CreateWindow("Plain", "", WS_VISIBLE, 400, 400, 50, 50, 0, 0);
    PressMouseButton({410, 410}, MouseButton::Right);
    PressMouseButton({410, 410}, MouseButton::Right);
    Pump();
    auto mouse = MouseMessages();
    ASSERT_EQ(mouse.size(), 2u);
    EXPECT_EQ(mouse[0].message, WM_RBUTTONDOWN);
    EXPECT_EQ(mouse[0].window, window);
    EXPECT_EQ(mouse[1].message, WM_RBUTTONDOWN);
    EXPECT_EQ(mouse[0].wParam, MK_RBUTTON);
}

}  // namespace

// The window under the mouse sets the cursor: a child's parent first, then the class's own in the
// client area (an edit box's I-beam), a sizing arrow on a sizing border.
TEST_F(UserMouseTest, TheWindowUnderTheMouseSetsTheCursor) {
    HWND sizable = Make(WS_VISIBLE | WS_THICKFRAME, {320, 100, 520, 300});
    CreateWindow("edit", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, sizable, 1);
    bool parentTakes = false;
    handlers[WM_SETCURSOR] = [&](HWND window, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (!parentTakes) return DefWindowProc(window, WM_SETCURSOR, wParam, lParam);
        SetCursor(LoadCursor(0, IDC_WAIT));
        return 1;
    };
    const POINT inEdit{340, 120};
    struct Case {
        POINT at;
        bool parentTakes;
        WORD cursor;
    };
    for (const Case& check :
         {Case{inEdit, false, IDC_IBEAM}, Case{{420, 250}, false, IDC_ARROW}, Case{{321, 200}, false, IDC_SIZEWE},
          Case{{321, 101}, false, IDC_SIZENWSE}, Case{inEdit, true, IDC_WAIT}}) {
        parentTakes = check.parentTakes;
        MoveMouse(check.at);
        EXPECT_EQ(GetCursor(), check.cursor) << check.at.x << "," << check.at.y;
    }
    EXPECT_EQ(LoadCursor(0, 12345), 0) << "no such stock cursor";
}
