// What waits for a person: the input box in the machine's windows, and a form shown modal. The
// machine's input wait plays the person, one step each time the program waits.
#include <gtest/gtest.h>

#include "tests/support/person_at_the_machine.h"
#include "tests/vbhost/program_fixture.h"
#include "win16/gdi/gdi_system.h"
#include "win16/user/keyboard.h"
#include "win16/user/message_queue.h"
#include "win16/user/user_system.h"
#include "win16/user/windows.h"

namespace {

class WaitingTest : public ProgramFixture {
protected:
    void Type(const std::string& keys) {
        for (char key : keys) {
            win16::PressKey(static_cast<win16::BYTE>(key));
            win16::ReleaseKey(static_cast<win16::BYTE>(key));
        }
    }

    PersonAtTheMachine person{machine};
    std::deque<std::function<void()>>& steps = person.steps;
};

TEST_F(WaitingTest, TheInputBoxGivesWhatIsTypedOverItsInitialTextOrNothingWhenCancelled) {
    vbhost::WindowDialogs windows;
    steps.push_back([&] {
        EXPECT_EQ(win16::GetWindowText(win16::GetActiveWindow()), "Who");
        Type("BOB");
        win16::PressKey(win16::VK_RETURN);
    });
    EXPECT_EQ(windows.InputBox("Your name?", "Who", "someone"), "bob");
    steps.push_back([&] { win16::PressKey(win16::VK_ESCAPE); });
    EXPECT_EQ(windows.InputBox("Your name?", "Who", "someone"), std::nullopt);
    steps.push_back([&] {
        win16::PressKey(win16::VK_TAB);
        win16::PressKey(win16::VK_RETURN);
    });
    EXPECT_EQ(windows.InputBox("Your name?", "Who", "someone"), "someone") << "Enter on OK";
}

TEST_F(WaitingTest, AFormShownModalHoldsTheCodeThatShowedItUntilItIsHidden) {
    Write("MAIN.FRM", R"(VERSION 1.00
Begin Form Main
   Begin CommandButton Ask
   End
End
Sub Ask_Click ()
    Dialog.Show 1
    Debug.Print "answered "; Dialog.Tag
End Sub
)");
    Write("DIALOG.FRM", R"(VERSION 1.00
Begin Form Dialog
   Begin CommandButton Done
   End
End
Sub Done_Click ()
    Tag = "yes"
    Hide
End Sub
)");
    Write("ASK.MAK", "MAIN.FRM\nDIALOG.FRM\n");
    Start("ASK.MAK");
    steps.push_back([&] {
        EXPECT_EQ(debug, "");
        EXPECT_EQ(win16::IsWindowEnabled(Control("Main").window), 0) << "the form behind waits";
        Click("Done");
    });
    Click("Ask");
    EXPECT_EQ(debug, "answered yes\n");
    EXPECT_NE(win16::IsWindowEnabled(Control("Main").window), 0);
}

// The box goes, what it covered is erased at once, and what the code paints after it stands.
TEST_F(WaitingTest, WhatTheCodePaintsAfterAMessageBoxStays) {
    Write("FILL.FRM", R"(VERSION 1.00
Begin Form Fill
   Width = 9600
   Height = 7200
   Begin CommandButton Ask
   End
   Begin Meter Meter1
      Left = 2400
      Top = 2400
      Width = 4800
      Height = 1200
   End
End
Sub Ask_Click ()
    MsgBox "Fill it?"
    Meter1.UnitsDone = 100
    Meter1.Refresh
End Sub
)");
    vbhost::WindowDialogs windows;
    programDialogs = &windows;
    Start("FILL.FRM");
    steps.push_back([&] { win16::PressKey(win16::VK_RETURN); });
    Click("Ask");
    win16::DispatchWaitingMessages();
    const win16::RECT meter = win16::GetWindowRect(Control("Meter1").window);
    EXPECT_EQ(machine.gdi().Pixel(static_cast<win16::INT16>((meter.left + meter.right) / 2),
                                  static_cast<win16::INT16>(meter.top + 5)),
              0x0000FFu)
        << "the meter's bar stays red";
}

}  // namespace
