// The intrinsic controls that keep a value (check boxes, option buttons, scroll bars), the timer,
// and the events of a person's keys, mouse and focus, each with its arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/vbhost/forms_fixture.h"
#include "vbhost/forms/property_error.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/scrollbar.h"
#include "win16/user/keyboard.h"
#include "win16/user/message_queue.h"
#include "win16/user/mouse.h"
#include "win16/user/timers.h"

namespace {

constexpr const char* kForm = R"(VERSION 1.00
Begin Form Form1
   Width           =   6000
   Height          =   4500
   Begin CheckBox Check1
      Caption         =   "Bold"
      TabIndex        =   2
      Left            =   150
      Top             =   150
      Width           =   1500
      Height          =   300
   End
   Begin OptionButton Loose
      Left            =   150
      Top             =   600
      Width           =   1500
      Height          =   300
      Value           =   -1  'True
      TabIndex        =   3
   End
   Begin Frame Frame1
      Left            =   1800
      Top             =   150
      Width           =   2400
      Height          =   1800
      Begin OptionButton Size
         Index           =   0
         TabIndex        =   4
         Left            =   150
         Top             =   300
         Width           =   1500
         Height          =   300
         Value           =   -1  'True
      End
      Begin OptionButton Size
         Index           =   1
         TabIndex        =   5
         Left            =   150
         Top             =   750
         Width           =   1500
         Height          =   300
      End
   End
   Begin HScrollBar HScroll1
      Left            =   150
      Top             =   2100
      Width           =   3000
      Height          =   300
      Max             =   10
      TabIndex        =   6
      LargeChange     =   5
   End
   Begin TextBox Text1
      Left            =   150
      Top             =   2550
      Width           =   3000
      Height          =   450
      TabIndex        =   1
   End
   Begin TextBox Text2
      Left            =   150
      Top             =   3150
      Width           =   3000
      Height          =   450
      TabIndex        =   0
   End
   Begin Label Label1
      Left            =   3300
      Top             =   2550
      Width           =   1500
      Height          =   300
   End
   Begin Timer Timer1
      Interval        =   500
   End
End
)";

class FormsEventsTest : public FormsFixture {
protected:
    FormsEventsTest() {
        host.forms().SetEventHandler(
            [this](vbhost::Control&, const std::string& procedure, std::span<int32_t> arguments) {
                std::string text = procedure;
                for (int32_t argument : arguments) text += " " + std::to_string(argument);
                if (recorded(procedure)) events.push_back(text);
                if (onEvent) onEvent(procedure, arguments);
            });
        Load(kForm);
        win16::DispatchWaitingMessages();
        events.clear();
    }
    ~FormsEventsTest() override {
        while (!host.forms().forms().empty()) host.forms().Unload(*host.forms().forms().back());
    }

    int32_t Number(const std::string& control, const std::string& property) {
        return std::get<int32_t>(Property(control, property));
    }
    void Click(const std::string& control, int x = 5, int y = 5) {
        win16::POINT at = win16::ClientToScreen(
            Get(control).window, win16::POINT{static_cast<win16::INT16>(x), static_cast<win16::INT16>(y)});
        win16::MoveMouse(at);
        win16::PressMouseButton(at);
        win16::ReleaseMouseButton(at);
        win16::DispatchWaitingMessages();
        clock->Advance(std::chrono::milliseconds(1000));  // no double click with the next
    }
    void Key(win16::BYTE key) {
        win16::PressKey(key);
        win16::ReleaseKey(key);
        win16::DispatchWaitingMessages();
    }
    win16::WPARAM Checked(const std::string& control) {
        return static_cast<win16::WPARAM>(win16::SendMessage(Get(control).window, win16::BM_GETCHECK, 0, 0));
    }

    std::vector<std::string> events;
    std::function<bool(const std::string&)> recorded = [](const std::string& procedure) {
        return !vbhost::IsInputOrRepaintEvent(procedure.substr(procedure.find('_') + 1)) && procedure != "Timer1_Timer";
    };
    std::function<void(const std::string&, std::span<int32_t>)> onEvent;
};

TEST_F(FormsEventsTest, ACheckBoxTurnsOnAndOffByClicksAndShowsTheValueTheProgramGives) {
    Click("Check1");
    EXPECT_EQ(Number("Check1", "Value"), 1);
    EXPECT_EQ(Checked("Check1"), win16::BST_CHECKED);
    Click("Check1");
    EXPECT_EQ(Number("Check1", "Value"), 0);
    SetProperty("Check1", "Value", 2);
    EXPECT_EQ(Checked("Check1"), win16::BST_GREYED);
    SetProperty("Check1", "Value", 2);
    EXPECT_EQ(events, (std::vector<std::string>{"Check1_Click", "Check1_Click", "Check1_Click"}))
        << "a value assigned raises Click when it changes";
    EXPECT_THROW(SetProperty("Check1", "Value", 3), vbhost::PropertyError);
}

TEST_F(FormsEventsTest, OneOptionButtonOfAContainerIsOnAndAnArraysElementsGetTheirIndex) {
    EXPECT_EQ(Number("Loose", "Value"), -1) << "the form's own, apart from the frame's";
    EXPECT_EQ(Number("Size(0)", "Value"), -1);
    Click("Size(1)");
    EXPECT_EQ(Number("Size(0)", "Value"), 0);
    EXPECT_EQ(Number("Size(1)", "Value"), -1);
    EXPECT_EQ(Checked("Size(0)"), win16::BST_UNCHECKED);
    EXPECT_EQ(Number("Loose", "Value"), -1);
    Click("Size(1)");
    SetProperty("Size(0)", "Value", -1);
    EXPECT_EQ(events, (std::vector<std::string>{"Size_Click 1", "Size_Click 0"}))
        << "Click for the one turned on, with its Index";
}

TEST_F(FormsEventsTest, AScrollBarsValueFollowsItsStepsAndRunsTheOtherWayWhenMinIsAboveMax) {
    auto scroll = [&](win16::WORD code, win16::WORD position = 0) {
        win16::HWND bar = Get("HScroll1").window;
        win16::SendMessage(win16::GetParent(bar), win16::WM_HSCROLL, code,
                           static_cast<win16::LPARAM>(win16::MAKELONG(position, bar)));
    };
    scroll(win16::SB_LINEDOWN);
    scroll(win16::SB_PAGEDOWN);
    EXPECT_EQ(Number("HScroll1", "Value"), 6);
    scroll(win16::SB_PAGEDOWN);
    EXPECT_EQ(Number("HScroll1", "Value"), 10) << "no further than Max";
    scroll(win16::SB_THUMBTRACK, 3);
    EXPECT_EQ(Number("HScroll1", "Value"), 10) << "while the box is dragged Value waits";
    scroll(win16::SB_THUMBPOSITION, 3);
    EXPECT_EQ(Number("HScroll1", "Value"), 3);
    EXPECT_EQ(win16::GetScrollPos(Get("HScroll1").window, win16::SB_CTL), 3);
    SetProperty("HScroll1", "Min", 20);
    EXPECT_EQ(Number("HScroll1", "Value"), 10) << "kept within 10 to 20";
    EXPECT_EQ(win16::GetScrollPos(Get("HScroll1").window, win16::SB_CTL), 20) << "shown at the Max end";
    scroll(win16::SB_LINEDOWN);
    EXPECT_EQ(Number("HScroll1", "Value"), 10) << "towards Max is down";
    scroll(win16::SB_TOP);
    EXPECT_EQ(Number("HScroll1", "Value"), 20);
    EXPECT_EQ(events.size(), 6u) << "a Change for every step but the drag and the one that stayed";
    EXPECT_THROW(SetProperty("HScroll1", "SmallChange", 0), vbhost::PropertyError);
}

TEST_F(FormsEventsTest, ATimerTicksOnTheMachineClockWhileEnabled) {
    recorded = [](const std::string& procedure) { return procedure == "Timer1_Timer"; };
    win16::RunFor(*clock, std::chrono::milliseconds(1600));
    EXPECT_EQ(events, std::vector<std::string>(3, "Timer1_Timer"));
    SetProperty("Timer1", "Enabled", 0);
    win16::RunFor(*clock, std::chrono::milliseconds(1600));
    EXPECT_EQ(events.size(), 3u);
    SetProperty("Timer1", "Enabled", -1);
    SetProperty("Timer1", "Interval", 100);
    win16::RunFor(*clock, std::chrono::milliseconds(350));
    EXPECT_EQ(events.size(), 6u);
    EXPECT_THROW(SetProperty("Timer1", "Interval", 65536), vbhost::PropertyError);
}

TEST_F(FormsEventsTest, KeyPressChangesOrDropsTheCharacterTheTextBoxGets) {
    recorded = [](const std::string& procedure) { return procedure.starts_with("Text1_Key"); };
    onEvent = [](const std::string& procedure, std::span<int32_t> arguments) {
        if (procedure != "Text1_KeyPress") return;
        if (arguments[0] == 'a') arguments[0] = 'b';
        if (arguments[0] == 'x') arguments[0] = 0;
    };
    SetProperty("Text1", "Text", std::string());
    win16::SetFocus(Get("Text1").window);
    for (win16::BYTE key : {win16::BYTE{'A'}, win16::BYTE{'X'}, win16::BYTE{'C'}}) Key(key);
    win16::PressKey(win16::VK_SHIFT);
    Key('D');
    win16::ReleaseKey(win16::VK_SHIFT);
    win16::DispatchWaitingMessages();
    EXPECT_EQ(win16::GetWindowText(Get("Text1").window), "bcD");
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "Text1_KeyDown 65 0");
    EXPECT_EQ(events[1], "Text1_KeyPress 97");
    EXPECT_EQ(events[2], "Text1_KeyUp 65 0");
    EXPECT_NE(std::ranges::find(events, "Text1_KeyDown 68 1"), events.end()) << "Shift held";
}

TEST_F(FormsEventsTest, TheMouseGivesItsButtonShiftAndPlaceInTwipsAndLabelsAreClicked) {
    recorded = [](const std::string& procedure) {
        return procedure.starts_with("Form_Mouse") || procedure == "Label1_Click";
    };
    win16::POINT at = win16::ClientToScreen(Get("Form1").window, win16::POINT{300, 250});
    win16::MoveMouse(at);
    win16::PressMouseButton(at, win16::MouseButton::Right);
    win16::ReleaseMouseButton(at, win16::MouseButton::Right);
    win16::DispatchWaitingMessages();
    Click("Label1");
    EXPECT_EQ(events, (std::vector<std::string>{"Form_MouseMove 0 0 4500 3750", "Form_MouseDown 2 0 4500 3750",
                                                "Form_MouseUp 2 0 4500 3750", "Label1_Click"}));
}

TEST_F(FormsEventsTest, TabMovesTheFocusInTabIndexOrderWithTheFocusEvents) {
    EXPECT_EQ(win16::GetFocus(), Get("Text2").window) << "TabIndex 0 has it once the form shows";
    win16::SetFocus(0);
    recorded = [](const std::string& procedure) { return procedure.ends_with("Focus"); };
    host.forms().FocusFirst(*host.forms().forms().front());
    Key(win16::VK_TAB);
    EXPECT_EQ(win16::GetFocus(), Get("Text1").window);
    EXPECT_EQ(win16::GetWindowText(Get("Text1").window), "") << "no tab typed";
    win16::PressKey(win16::VK_SHIFT);
    Key(win16::VK_TAB);
    win16::ReleaseKey(win16::VK_SHIFT);
    EXPECT_EQ(win16::GetFocus(), Get("Text2").window);
    EXPECT_EQ(events, (std::vector<std::string>{"Text2_GotFocus", "Text2_LostFocus", "Text1_GotFocus",
                                                "Text1_LostFocus", "Text2_GotFocus"}));
}

TEST_F(FormsEventsTest, AnEventThatUnloadsTheFormLeavesNothingBehindToCall) {
    onEvent = [this](const std::string& procedure, std::span<int32_t>) {
        if (procedure == "Text1_KeyPress") host.forms().Unload(*host.forms().forms().front());
    };
    win16::SetFocus(Get("Text1").window);
    Key('A');
    EXPECT_TRUE(host.forms().forms().empty());
}

}  // namespace
