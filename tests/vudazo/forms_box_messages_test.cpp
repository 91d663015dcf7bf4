#include <string>
#include <vector>

#include "tests/vudazo/forms_fixture.h"
#include "win16/user/system_facts.h"

namespace forms_test {
namespace {

class BoxMessagesTest : public FormsFixture {
protected:
    BoxMessagesTest() {
        form = MakeForm({0, 0, 300, 200});
        box = MakeBox(form);
        boxControl = Control(box);
    }

    win16::HWND form = 0;
    win16::HWND box = 0;
    std::string boxControl;
};

TEST_F(BoxMessagesTest, EachFunctionSendsItsOneMessageAndPassesTheAnswerOn) {
    struct Case {
        const char* function;
        std::vector<std::string> arguments;  // after the control
        win16::UINT message;
        win16::WPARAM wParam;
        win16::LRESULT answer;
        int result;
    };
    const Case cases[] = {
        {"LBGETFIRST", {}, win16::LB_GETTOPINDEX, 0, 0, 1},  // scrolled to the top, or empty
        {"LBGETFIRST", {}, win16::LB_GETTOPINDEX, 0, 4, 5},
        {"LBGETFIRST", {}, win16::LB_GETTOPINDEX, 0, 0x10004, 5},  // the low word only
        {"LBSETFIRST", {"1"}, win16::LB_SETTOPINDEX, 0, 0, 0},
        {"LBSETFIRST", {"0"}, win16::LB_SETTOPINDEX, 0xFFFF, win16::LB_ERR, -1},  // not refused by the library
        {"LBSETFIRST", {"7"}, win16::LB_SETTOPINDEX, 6, 0, 0},
        {"TBLINECOUNT", {}, win16::EM_GETLINECOUNT, 0, 3, 3},
        {"CBSHOWLIST", {}, win16::CB_SHOWDROPDOWN, 1, 1, 1},
        {"CBCLEARLIST", {}, win16::CB_RESETCONTENT, 0, 0, 0},
        {"LBCLEARLIST", {}, win16::LB_RESETCONTENT, 0, 0, 0},
        {"TBSIZELIMIT", {"12"}, win16::EM_LIMITTEXT, 12, 0, 0},
        {"TBSIZELIMIT", {"-1"}, win16::EM_LIMITTEXT, 0xFFFF, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " answered " + std::to_string(c.answer));
        boxLog.clear();
        boxAnswers[box] = {{c.message, c.answer}};
        std::vector<std::string> arguments{boxControl};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());

        EXPECT_EQ(CallInteger(c.function, arguments), c.result);

        ASSERT_EQ(MessageNumbers(box), std::vector<win16::UINT>{c.message});
        EXPECT_EQ(boxLog[box][0].wParam, c.wParam);
        EXPECT_EQ(boxLog[box][0].lParam, 0);
    }
}

TEST_F(BoxMessagesTest, PrefixSearchPassesTheCallersTextFromTheFirstItemAndCountsFromOne) {
    boxAnswers[box] = {{win16::LB_FINDSTRING, win16::LB_ERR}};
    EXPECT_EQ(CallInteger("LBFINDPREFIX", {boxControl, "Smi"}), 0);
    boxAnswers[box] = {{win16::LB_FINDSTRING, 0}};
    EXPECT_EQ(CallInteger("LBFINDPREFIX", {boxControl, "Smi"}), 1);

    ASSERT_EQ(Messages(box, win16::LB_FINDSTRING).size(), 2u);
    BoxMessage search = Messages(box, win16::LB_FINDSTRING)[0];
    EXPECT_EQ(search.wParam, 0xFFFF);
    EXPECT_EQ(search.text, "Smi");
}

TEST_F(BoxMessagesTest, TheControlsWindowIsAskedOfTheHostOnEveryCall) {
    services.clear();
    EXPECT_EQ(CallInteger("GETCTRLHND", {boxControl}), box);
    EXPECT_EQ(CallInteger("GETCTRLHND", {boxControl}), box);
    EXPECT_EQ(CallInteger("LBGETFIRST", {boxControl}), 1);
    EXPECT_EQ(services, (std::vector<vbapi::HostService>(3, vbapi::HostService::GetControlWindow)));
}

TEST_F(BoxMessagesTest, PasswordSetsTheStyleBitFirstAndThenSendsTheCharacter) {
    const auto otherStyles = static_cast<win16::DWORD>(win16::GetWindowLong(box, win16::GWL_STYLE));
    boxAnswers[box] = {{win16::EM_SETPASSWORDCHAR, 1}};

    EXPECT_EQ(CallInteger("TBPASSWORD", {boxControl, "42"}), 1);
    EXPECT_EQ(CallInteger("TBPASSWORD", {boxControl, "0"}), 1);  // a zero character still sets the style

    EXPECT_EQ(static_cast<win16::DWORD>(win16::GetWindowLong(box, win16::GWL_STYLE)), otherStyles | win16::ES_PASSWORD);
    std::vector<BoxMessage> sent = Messages(box, win16::EM_SETPASSWORDCHAR);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].wParam, 42);
    EXPECT_EQ(sent[0].style, otherStyles | win16::ES_PASSWORD);
    EXPECT_EQ(sent[1].wParam, 0);
    EXPECT_EQ(sent[1].lParam, 0);
}

TEST_F(BoxMessagesTest, FlashingInvertsTheCaptionYieldsFiveTimesAndPutsItBack) {
    // A number no box message has.
    constexpr win16::UINT kWaiting = win16::WM_USER + 0x100;
    for (int i = 0; i < 6; ++i) win16::PostMessage(box, kWaiting, static_cast<win16::WPARAM>(i), 0);
    const win16::DWORD yieldsBefore = machine.user().facts().yields();

    int result = static_cast<int>(CallInteger("FRMFLASH", {std::to_string(form)}));

    const auto& flashes = machine.user().facts().flashes();
    ASSERT_EQ(flashes.size(), 2u);
    EXPECT_EQ(flashes[0].window, form);
    EXPECT_EQ(flashes[0].invert, 1);
    EXPECT_EQ(flashes[1].window, form);
    EXPECT_EQ(flashes[1].invert, 0);
    EXPECT_EQ(result, flashes[0].captionActiveAfter ? 1 : 0);  // how the caption looked before the second
    EXPECT_EQ(machine.user().facts().yields(), yieldsBefore + 5);
    // Each yield took one waiting message, all of them between the two flashes.
    std::vector<BoxMessage> taken = Messages(box, kWaiting);
    ASSERT_EQ(taken.size(), 5u);
    for (const BoxMessage& message : taken) EXPECT_EQ(message.flashesSoFar, 1u);
}

TEST_F(BoxMessagesTest, APlatformListBoxFindsTheFirstItemBeginningWithTheTextInEitherCase) {
    if (!win16::GetClassInfo("listbox")) GTEST_SKIP() << "no listbox class on this machine yet";
    std::string list = Control(MakeWindow("listbox", win16::WS_CHILD | win16::WS_VISIBLE, {10, 10, 160, 150}, form));
    program.Dim("ITEMS(2) AS STRING = [apple,Banana,bandana]");
    ASSERT_EQ(CallInteger("ARRAYTOLIST", {list, "@ITEMS(0)", "3"}), 0);

    EXPECT_EQ(CallInteger("LBFINDPREFIX", {list, "APP"}), 1);
    EXPECT_EQ(CallInteger("LBFINDPREFIX", {list, "band"}), 3);
    EXPECT_EQ(CallInteger("LBFINDPREFIX", {list, "ban"}), 2);
    EXPECT_EQ(CallInteger("LBFINDPREFIX", {list, "cherry"}), 0);
    EXPECT_EQ(CallInteger("LBGETFIRST", {list}), 1);
}

}  // namespace
}  // namespace forms_test
