#include <gtest/gtest.h>

#include "tests/win16/controls_machine.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/static.h"
#include "win16/user/window_classes.h"

using namespace win16;

namespace {

class ButtonStaticTest : public ControlsMachine {};

TEST_F(ButtonStaticTest, BuiltInClassesAreRegisteredBehindFarProcedures) {
    for (const char* name : {"EDIT", "ListBox", "combobox", "SCROLLBAR", "Static", "button"}) {
        auto found = GetClassInfo(name);
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_NE(SELECTOROF(found->procedure), 0) << name;
    }
    HWND list = Control("listbox", 0, {0, 0, 50, 50});
    EXPECT_EQ(CallWindowProc(GetClassInfo("listbox")->procedure, list, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(GetClassName(list), "listbox");
}

TEST_F(ButtonStaticTest, ClickSendsBnClickedWithTheIdAndWindow) {
    HWND button = Control("button", BS_PUSHBUTTON, {10, 10, 90, 40}, "OK", 12);
    Click(button, 40, 15);
    auto told = Told(WM_COMMAND);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].wParam, 12);
    EXPECT_EQ(told[0].lParam, static_cast<LPARAM>(MAKELONG(button, BN_CLICKED)));
    log.clear();
    Drag(button, {40, 15}, {200, 15});
    EXPECT_TRUE(Told(WM_COMMAND).empty()) << "let go outside: no click";
    Send(button, WM_KEYDOWN, VK_SPACE);
    Send(button, WM_KEYUP, VK_SPACE);
    EXPECT_EQ(Told(WM_COMMAND).size(), 1u) << "the space bar clicks";
}

TEST_F(ButtonStaticTest, PushButtonsAreGreyWithA3DEdgeThatSinksWhilePressed) {
    HWND button = Control("button", BS_PUSHBUTTON, {10, 10, 90, 40}, "OK");
    HWND standard = Control("button", BS_DEFPUSHBUTTON, {100, 10, 180, 40}, "OK");
    Pump();
    EXPECT_EQ(Pixel(button, 0, 0), kWhite) << "the corner is left out";
    EXPECT_EQ(Pixel(button, 1, 0), kBlack);
    EXPECT_EQ(Pixel(button, 1, 1), kWhite) << "lit from the top left";
    EXPECT_EQ(Pixel(button, 78, 28), kShadow);
    EXPECT_EQ(Pixel(button, 77, 27), kShadow) << "a shadow two pixels wide";
    EXPECT_EQ(Pixel(button, 77, 1), kWhite) << "under the lit edge's end";
    EXPECT_EQ(Pixel(button, 5, 5), kGrey);
    EXPECT_EQ(Pixel(standard, 1, 1), kBlack) << "the default button's heavier frame";
    PressMouseButton(ClientToScreen(button, POINT{40, 15}));
    Pump();
    EXPECT_EQ(Pixel(button, 1, 1), kShadow);
    ReleaseMouseButton(ClientToScreen(button, POINT{40, 15}));
    Pump();
    EXPECT_EQ(Pixel(button, 1, 1), kWhite);
}

TEST_F(ButtonStaticTest, AFocusedPushButtonRingsItsCaptionWithDots) {
    HWND button = Control("button", BS_PUSHBUTTON, {10, 10, 90, 40}, "OK");
    Pump();
    const RECT face{3, 3, 76, 26};
    const COLORREF dot = RGB(63, 63, 63);  // the face's grey inverted
    EXPECT_EQ(Count(button, face, dot), 0);
    SetFocus(button);
    Pump();
    EXPECT_GT(Count(button, face, dot), 20);
    SetFocus(0);
    Pump();
    EXPECT_EQ(Count(button, face, dot), 0);
}

TEST_F(ButtonStaticTest, GroupBoxFramesWithItsCaptionInTheTopEdge) {
    HWND group = Control("button", BS_GROUPBOX, {10, 10, 200, 100}, "Group");
    Pump();
    ControlContext context(group);
    INT16 middle = static_cast<INT16>(LineHeight(context.dc()) / 2);
    EXPECT_EQ(Pixel(group, 0, middle + 10), kBlack);
    EXPECT_EQ(Pixel(group, 150, middle), kBlack);
    EXPECT_EQ(Pixel(group, 4, middle - 1), kWhite);
    EXPECT_GT(Count(group, {8, 0, 60, static_cast<INT16>(2 * middle)}, kBlack), 20) << "the caption";
}

// A box 12 pixels square at the left, centred on the height: rows 4 to 15 of a 20-pixel button.
TEST_F(ButtonStaticTest, CheckBoxesShowTheirCheckAsACrossAndLeaveCheckingToTheParent) {
    HWND box = Control("button", BS_CHECKBOX, {10, 10, 150, 30}, "Check", 9);
    HWND three = Control("button", BS_3STATE, {10, 40, 150, 60}, "Three");
    Pump();
    EXPECT_EQ(Pixel(box, 0, 4), kBlack) << "the frame";
    EXPECT_EQ(Pixel(box, 11, 15), kBlack);
    EXPECT_EQ(Pixel(box, 5, 5), kWhite) << "an empty inside";
    EXPECT_GT(Count(box, {16, 0, 60, 20}, kBlack), 10) << "the caption beside it";
    Click(box, 5, 10);
    ASSERT_EQ(Told(WM_COMMAND).size(), 1u);
    EXPECT_EQ(Told(WM_COMMAND)[0].lParam, static_cast<LPARAM>(MAKELONG(box, BN_CLICKED)));
    EXPECT_EQ(Send(box, BM_GETCHECK), BST_UNCHECKED) << "the parent checks it";
    Send(box, BM_SETCHECK, BST_CHECKED);
    Send(three, BM_SETCHECK, BST_GREYED);
    Pump();
    EXPECT_EQ(Send(box, BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(Pixel(box, 5, 9), kBlack) << "crossed from corner to corner";
    EXPECT_EQ(Pixel(box, 6, 9), kBlack);
    EXPECT_EQ(Pixel(box, 3, 9), kWhite);
    EXPECT_EQ(Send(three, BM_GETCHECK), BST_GREYED);
    EXPECT_EQ(Pixel(three, 3, 9), kGrey) << "greyed: the inside filled grey";
    EXPECT_EQ(Pixel(three, 5, 9), kGrey) << "and no cross";
    Send(box, BM_SETCHECK, BST_GREYED);
    EXPECT_EQ(Send(box, BM_GETCHECK), BST_CHECKED) << "only a three-state box greys";
}

TEST_F(ButtonStaticTest, RadioButtonsShowTheirCheckAsADotInARing) {
    HWND radio = Control("button", BS_RADIOBUTTON, {10, 10, 150, 30}, "Radio");
    Pump();
    EXPECT_EQ(Pixel(radio, 0, 9), kBlack) << "the ring's left";
    EXPECT_EQ(Pixel(radio, 0, 4), kWhite) << "round: no corner";
    EXPECT_EQ(Pixel(radio, 5, 9), kWhite);
    Send(radio, BM_SETCHECK, BST_CHECKED);
    Pump();
    EXPECT_EQ(Pixel(radio, 5, 9), kBlack) << "the dot";
    EXPECT_EQ(Pixel(radio, 1, 9), kWhite);
    Send(radio, WM_KEYDOWN, VK_SPACE);
    Send(radio, WM_KEYUP, VK_SPACE);
    EXPECT_EQ(Told(WM_COMMAND).size(), 1u) << "the space bar clicks";
}

TEST_F(ButtonStaticTest, StaticTextIsAlignedByItsStyle) {
    struct Case {
        DWORD style;
        bool inkLeft;
        bool inkRight;
    };
    INT16 y = 10;
    for (Case c : {Case{SS_LEFT, true, false}, Case{SS_CENTER, false, false}, Case{SS_RIGHT, false, true}}) {
        HWND label = Control("static", c.style, {10, y, 310, static_cast<INT16>(y + 20)}, "label");
        Pump();
        EXPECT_EQ(Count(label, {0, 0, 60, 20}, kBlack) > 0, c.inkLeft) << c.style;
        EXPECT_EQ(Count(label, {240, 0, 300, 20}, kBlack) > 0, c.inkRight) << c.style;
        EXPECT_GT(Count(label, {0, 0, 300, 20}, kBlack), 0) << c.style;
        y = static_cast<INT16>(y + 30);
    }
}

TEST_F(ButtonStaticTest, DisabledControlsShowGreyText) {
    HWND label = Control("static", SS_LEFT, {10, 10, 310, 30}, "label");
    HWND button = Control("button", BS_PUSHBUTTON, {10, 40, 90, 70}, "OK");
    EnableWindow(label, 0);
    EnableWindow(button, 0);
    Pump();
    EXPECT_EQ(Count(label, {0, 0, 300, 20}, kBlack), 0);
    EXPECT_GT(Count(label, {0, 0, 300, 20}, kShadow), 0);
    EXPECT_EQ(Count(button, {4, 4, 76, 26}, kBlack), 0);
}

TEST_F(ButtonStaticTest, SetTextRedrawsTheLabel) {
    HWND label = Control("static", SS_LEFT, {10, 10, 310, 30}, "");
    Pump();
    EXPECT_EQ(Count(label, {0, 0, 300, 20}, kBlack), 0);
    SetWindowText(label, "now");
    Pump();
    EXPECT_GT(Count(label, {0, 0, 300, 20}, kBlack), 0);
}

}  // namespace
