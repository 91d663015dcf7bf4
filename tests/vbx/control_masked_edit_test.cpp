// MaskEdBox of MSMASKED.VBX: the mask's places and literals, what typing, Backspace and Delete do
// to the text, ClipText with and without literals, Text with and without prompts, a text the program assigns, AutoTab, and the
// plain edit box it is without a Mask.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vbhost/program_fixture.h"
#include "tests/vbx/control_library_fixture.h"
#include "vbx/msmasked/input_mask.h"
#include "vbx/msmasked/number_format.h"
#include "win16/user/user_system.h"

namespace {

using vbx::msmasked::InputMask;
using Events = std::vector<std::string>;

TEST(InputMask, PlacesLiteralsAndCase) {
    const InputMask phone("(###) ###-####");
    EXPECT_EQ(phone.Blank('_'), "(___) ___-____");
    EXPECT_EQ(phone.Accepts(1, '7'), '7');
    EXPECT_EQ(phone.Accepts(1, 'x'), std::nullopt) << "# takes a digit";
    EXPECT_EQ(phone.Accepts(0, '('), std::nullopt) << "a literal takes nothing";
    EXPECT_EQ(phone.InputAtOrAfter(4), 6u) << "past the literals";
    EXPECT_EQ(phone.InputBefore(6), 3u);
    EXPECT_EQ(phone.Laid("5551234567", '_'), "(555) 123-4567") << "a character at each place";
    EXPECT_EQ(phone.Laid("(555) 12", '_'), "(555) 12_-____") << "literals matched";
    EXPECT_EQ(phone.Typed("(555) 12_-____", '_', false), "55512     ");
    EXPECT_EQ(phone.Typed("(555) 12_-____", '_', true), "(555) 12 -    ");

    const InputMask code(
        ">?"
        "?-<&&\\#A");
    EXPECT_EQ(code.Blank('*'), "**-**#*") << "\\ makes # a literal";
    EXPECT_EQ(code.Accepts(0, 'q'), 'Q') << "> upper case";
    EXPECT_EQ(code.Accepts(0, '1'), std::nullopt) << "? a letter";
    EXPECT_EQ(code.Accepts(3, 'Q'), 'q') << "< lower case";
    EXPECT_EQ(code.Accepts(3, '%'), '%') << "& any character";
    EXPECT_EQ(code.Accepts(6, '%'), std::nullopt) << "A a letter or digit";
    EXPECT_TRUE(InputMask("").empty());
}

TEST(NumberFormat, NamedFormatsAndPatternsOfDigitPlaces) {
    using vbx::msmasked::FormatNumber;
    struct Case {
        const char* text;
        const char* format;
        const char* formatted;
    };
    const Case cases[] = {{"1234.5", "#,##0.00##", "1,234.50"},
                          {"0.125", "#,##0.00##", "0.125"},
                          {"1234.5", "Standard", "1,234.50"},
                          {"-3", "Currency", "($3.00)"},
                          {"2.5", "Fixed", "2.50"},
                          {"0.256", "Percent", "25.60%"},
                          {"7", "00.0", "07.0"},
                          {"0", "#;(#);\"nil\"", "nil"},
                          {"12", "0 \"kg\"", "12 kg"},
                          {"3", "Yes/No", "Yes"},
                          {"1.5", "General Number", "1.5"},
                          {"-2", "0", "-2"}};
    for (const Case& each : cases) EXPECT_EQ(FormatNumber(each.text, each.format), each.formatted) << each.format;
    EXPECT_EQ(FormatNumber("abc", "0.00"), std::nullopt) << "no number";
}

class MaskedEditTest : public ControlLibraryFixture {
protected:
    MaskedEditTest() : ControlLibraryFixture("MSMASKED.VBX") {}

    void LoadBox(const std::string& extra) {
        LoadForm(" Begin MaskEdBox Phone\n  Left = 150\n  Top = 150\n  Width = 2400\n  Height = 360\n" + extra +
                 " End\n Begin MaskEdBox Next\n  Left = 150\n  Top = 750\n  Width = 2400\n  Height = 360\n End\n");
        win16::SetFocus(Get("Phone").window);
        win16::DispatchWaitingMessages();
        events.clear();
    }
    std::string Text(const std::string& property) { return std::get<std::string>(Property("Phone", property)); }
    void Type(const std::string& keys) {
        for (char key : keys) Key(static_cast<win16::BYTE>(key));
    }
    size_t Beeps() { return machine.user().facts().beeps().size(); }
};

TEST_F(MaskedEditTest, TypingFillsThePlacesAndSkipsTheLiterals) {
    LoadBox("  Mask = \"(###) ###-####\"\n");
    EXPECT_EQ(Text("Text"), "(___) ___-____");
    EXPECT_EQ(Number("Phone", "MaxLength"), 14) << "the mask's length";
    Type("555");
    const size_t beepsBefore = Beeps();
    Type("X");
    EXPECT_EQ(Beeps(), beepsBefore + 1) << "a letter where a digit goes beeps";
    Type("1234");
    EXPECT_EQ(Text("Text"), "(555) 123-4___");
    EXPECT_EQ(Text("ClipText"), "(555) 123-4   ") << "ClipMode 0 keeps the literals";
    Key(win16::VK_BACK);
    EXPECT_EQ(Text("Text"), "(555) 123-____") << "Backspace puts the prompt back";
    EXPECT_EQ(events.size(), 9u) << "a Change for each character and the Backspace, a ValidationError for the X";
    EXPECT_EQ(events[3].substr(0, 21), "Phone_ValidationError");
    EXPECT_EQ(events.back(), "Phone_Change");
}

TEST_F(MaskedEditTest, TheProgramsTextIsLaidIntoTheMask) {
    LoadBox("  Mask = \"##/##/##\"\n  PromptChar = \"#\"\n  ClipMode = 1\n");
    EXPECT_EQ(Text("Text"), "##/##/##");
    SetProperty("Phone", "Text", vbhost::PropertyValue(std::string("120593")));
    EXPECT_EQ(Text("Text"), "12/05/93");
    EXPECT_EQ(Text("ClipText"), "120593") << "ClipMode 1 leaves the literals out";
    EXPECT_EQ(events, Events{"Phone_Change"});
}

TEST_F(MaskedEditTest, PromptIncludeFalseLeavesThePromptsOutOfTheText) {
    LoadBox("  Mask = \"(###) ###-####\"\n  PromptInclude = 0\n");
    EXPECT_EQ(Text("Text"), "(   )    -    ");
    Type("5551");
    EXPECT_EQ(Text("Text"), "(555) 1  -    ") << "typing goes on over the prompts it shows";
    Set("Phone", "SelStart", 0);
    Set("Phone", "SelLength", 14);
    EXPECT_EQ(Text("SelText"), "(555) 1__-____") << "the box still shows them";
    SetProperty("Phone", "Text", vbhost::PropertyValue(std::string("(555) 12")));
    EXPECT_EQ(Text("Text"), "(555) 12 -    ");
    Set("Phone", "PromptInclude", -1);
    EXPECT_EQ(Text("Text"), "(555) 12_-____");
}

TEST_F(MaskedEditTest, AutoTabMovesOnFromTheLastPlace) {
    LoadBox("  Mask = \"##\"\n  AutoTab = -1\n  TabIndex = 0\n");
    Type("42");
    EXPECT_EQ(win16::GetFocus(), Get("Next").window);
}

TEST_F(MaskedEditTest, WithoutAMaskItIsAPlainBoxOfMaxLength) {
    LoadBox("  MaxLength = 3\n");
    Type("ABCD");
    EXPECT_EQ(Text("Text"), "abc");
    EXPECT_EQ(Text("ClipText"), "abc");
}

TEST_F(MaskedEditTest, WithoutTheFocusTheTextShowsInItsFormat) {
    LoadBox("  Format = \"#,##0.00\"\n  TabIndex = 0\n");
    Type("12345");
    const int typedWidth = Extent("Phone", 0x000000).right;
    Key(win16::VK_TAB);
    EXPECT_GT(Extent("Phone", 0x000000).right, typedWidth + 10) << "shown longer, with the comma and the decimals";
    EXPECT_EQ(Text("FormattedText"), "12,345.00");
    EXPECT_EQ(Text("Text"), "12345") << "the text itself stays";
    win16::SetFocus(Get("Phone").window);
    win16::DispatchWaitingMessages();
    EXPECT_LT(Extent("Phone", 0x000000).right, typedWidth + 4) << "as it is, with the focus";
    Set("Phone", "SelStart", 1);
    Set("Phone", "SelLength", 3);
    EXPECT_EQ(Text("SelText"), "234");
    SetProperty("Phone", "SelText", vbhost::PropertyValue(std::string("9")));
    EXPECT_EQ(Text("Text"), "195");
}

class MaskedEditProgramTest : public ProgramFixture {};

TEST_F(MaskedEditProgramTest, ARefusedCharacterRaisesValidationErrorWithTheTextItWouldMake) {
    Write("TEST.MAK", "FORM1.FRM\nMSMASKED.VBX\n");
    Write("FORM1.FRM", R"(VERSION 2.00
Begin Form Form1
   Begin MaskEdBox Phone
      Mask = "##-##"
      Width = 1500
      Height = 360
   End
End
Sub Phone_ValidationError (InvalidText As String, StartPosition As Integer)
    Debug.Print "["; InvalidText; "]"; StartPosition
    InvalidText = "changed"
End Sub
)");
    Start("TEST.MAK");
    win16::SetFocus(Control("Phone").window);
    for (char key : std::string("4X")) {
        win16::PressKey(static_cast<win16::BYTE>(key));
        win16::ReleaseKey(static_cast<win16::BYTE>(key));
    }
    win16::DispatchWaitingMessages();
    EXPECT_EQ(OutcomeText(), "");
    EXPECT_EQ(debug, "[4x-__] 1 \n") << "the letter where the second digit goes";
    EXPECT_EQ(Text("Phone"), "4_-__");
}

}  // namespace
