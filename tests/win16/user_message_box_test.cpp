// MessageBox on a machine whose input wait is a person at the keyboard or the mouse: each wait
// does the next thing the test planned.
#include <gtest/gtest.h>

#include "tests/support/person_at_the_machine.h"
#include "tests/win16/controls_machine.h"
#include "win16/user/message_box.h"
#include "win16/user/message_queue.h"

using namespace win16;

namespace {

class MessageBoxTest : public ControlsMachine {
protected:
    void Keys(std::initializer_list<BYTE> keys) {
        for (BYTE key : keys) {
            PressKey(key);
            ReleaseKey(key);
        }
    }
    // The box: the active window while it shows.
    HWND Box() const { return GetActiveWindow(); }
    HWND ButtonOf(INT16 id) const { return GetDlgItem(Box(), id); }

    PersonAtTheMachine person{machine};
    std::deque<std::function<void()>>& steps = person.steps;
};

TEST_F(MessageBoxTest, TheButtonsOfEachTypeAndTheirDefaults) {
    struct Case {
        UINT type;
        std::vector<INT16> buttons;
        INT16 fallback;
        INT16 escape;
    };
    for (const Case& c : {Case{MB_OK, {IDOK}, IDOK, IDOK}, Case{MB_OKCANCEL, {IDOK, IDCANCEL}, IDOK, IDCANCEL},
                          Case{MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, {IDABORT, IDRETRY, IDIGNORE}, IDRETRY, 0},
                          Case{MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, IDCANCEL, IDCANCEL},
                          Case{MB_YESNO | MB_DEFBUTTON3, {IDYES, IDNO}, IDYES, 0},
                          Case{MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY, IDCANCEL}}) {
        std::vector<INT16> ids;
        for (const MessageBoxButton& button : MessageBoxButtons(c.type)) ids.push_back(button.id);
        EXPECT_EQ(ids, c.buttons) << c.type;
        EXPECT_EQ(DefaultMessageBoxButton(c.type), c.fallback) << c.type;
        EXPECT_EQ(MessageBoxEscapeAnswer(c.type), c.escape) << c.type;
    }
}

TEST_F(MessageBoxTest, ShowsTextIconAndButtonsAndIsAnsweredByTheKeyboard) {
    steps.push_back([&] {
        Pump();
        RECT box = GetClientRect(Box());
        HWND yes = ButtonOf(IDYES);
        ASSERT_NE(yes, 0);
        EXPECT_EQ(GetFocus(), GetDlgItem(Box(), IDNO)) << "the second button by MB_DEFBUTTON2";
        EXPECT_EQ(GetWindowText(Box()), "Editor");
        EXPECT_EQ(Count(Box(), {12, 12, 44, 44}, RGB(255, 255, 255)) > 100, true) << "the question icon's disc";
        EXPECT_GT(Count(Box(), {12, 12, 44, 44}, RGB(0, 0, 255)), 10) << "its blue question mark";
        EXPECT_GT(Count(Box(), {60, 12, box.right, 44}, kBlack), 20) << "the text beside it";
        EXPECT_EQ(IsWindowEnabled(form), 0) << "the program's window waits";
        Keys({VK_TAB, VK_TAB});
    });
    steps.push_back([&] {
        EXPECT_EQ(GetFocus(), ButtonOf(IDYES)) << "Tab goes round the buttons";
        Keys({VK_RETURN});
    });
    EXPECT_EQ(MessageBox(form, "Save the changes?", "Editor", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2), IDYES);
    EXPECT_NE(IsWindowEnabled(form), 0);
    EXPECT_EQ(GetActiveWindow(), form);
    EXPECT_EQ(machine.user().facts().beeps().size(), 1u);
}

TEST_F(MessageBoxTest, EscapeAnswersCancelAndAClickAnswersItsButton) {
    steps.push_back([&] { Keys({VK_ESCAPE}); });
    EXPECT_EQ(MessageBox(form, "Stop?", "", MB_OKCANCEL), IDCANCEL);
    steps.push_back([&] { Keys({VK_ESCAPE}); });
    steps.push_back([&] { Click(ButtonOf(IDRETRY), 10, 10); });
    EXPECT_EQ(MessageBox(form, "Disk not ready", "", MB_ABORTRETRYIGNORE | MB_ICONHAND), IDRETRY)
        << "without Cancel, Escape does nothing";
}

TEST_F(MessageBoxTest, AClickOnTheWaitingWindowIsNotTaken) {
    steps.push_back([&] { Click(form, 300, 280); });
    steps.push_back([&] {
        EXPECT_TRUE(Told(WM_LBUTTONDOWN).empty());
        Keys({VK_SPACE});
    });
    EXPECT_EQ(MessageBox(form, "Done", "", MB_OK), IDOK);
}

TEST_F(MessageBoxTest, WithNothingToBringInputTheLoopStalls) {
    machine.user().SetInputWait(nullptr);
    EXPECT_THROW(MessageBox(form, "Alone", "", MB_OK), MessageLoopStalled);
    EXPECT_NE(IsWindowEnabled(form), 0);
    EXPECT_EQ(GetActiveWindow(), form);
}

}  // namespace
