// A form file that cannot be loaded is refused with one message that names the file and the line,
// and nothing of it stays behind.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_names.h"
#include "tests/vbhost/forms_fixture.h"

namespace {

struct BadForm {
    const char* what;
    std::string text;
    std::string message;  // "test.frm:LINE: ..." begins with this
};

std::string Form(const std::string& body) { return "VERSION 1.00\nBegin Form Form1\n" + body + "End\n"; }

// Picture boxes inside each other, `levels` deep.
std::string NestedPictures(int levels) {
    std::string body;
    for (int level = 1; level <= levels; ++level) body += "Begin PictureBox Picture" + std::to_string(level) + "\n";
    for (int level = 1; level <= levels; ++level) body += "End\n";
    return Form(body);
}

const BadForm kBadForms[] = {
    {"an unknown class", Form("   Begin Slider Slider1\n   End\n"), "test.frm:3: unknown control class Slider"},
    {"an unknown property", Form("   Begin TextBox Text1\n      Colour = 5\n   End\n"),
     "test.frm:4: TextBox has no property Colour"},
    {"an Integer too large", Form("   Begin TextBox Text1\n      TabIndex = 40000\n   End\n"),
     "test.frm:4: 40000 does not fit TabIndex, which takes -32768 to 32767"},
    {"an enumerated value beyond the last", Form("   Begin Label Label1\n      Alignment = 3\n   End\n"),
     "test.frm:4: 3 does not fit Alignment, which takes 0 to 2"},
    {"a custom enumerated value beyond the last", Form("   Begin Clock Clock1\n      TimeLabel = 3\n   End\n"),
     "test.frm:4: 3 does not fit TimeLabel, which takes 0 to 2"},
    {"a text without quotes", Form("   Caption = Hello\n"), "test.frm:3: a text is written in double quotes"},
    {"a number that is none", Form("   Width = wide\n"), "test.frm:3: 'wide' is not a number"},
    {"a position that no pixel count holds", Form("   Width = 9999999\n"), "test.frm:3: 9999999 does not fit Width"},
    {"the name as a property", Form("   Name = \"Other\"\n"), "test.frm:3: the Begin line gives the name"},
    {"a read-only property", Form("   Begin ListBox List1\n      Parent = 1\n   End\n"),
     "test.frm:4: Parent cannot be set"},
    {"two controls of one name", Form("   Begin Label Same\n   End\n   Begin TextBox same\n   End\n"),
     "test.frm:5: the form has a control named Same already"},
    {"a control inside a text box", Form("   Begin TextBox Text1\n      Begin Label Label1\n      End\n   End\n"),
     "test.frm:4: a TextBox cannot hold controls"},
    {"a block without its End", "VERSION 1.00\nBegin Form Form1\n   Begin Label Label1\n",
     "test.frm:3: Begin Label Label1 at line 3 has no End"},
    {"a line that is no assignment", Form("   Caption \"x\"\n"), "test.frm:3: expected PROPERTY = VALUE"},
    {"no version line", "Begin Form Form1\nEnd\n", "test.frm:1: a form file starts with VERSION 1.00"},
    {"another version", "VERSION 4.00\nBegin Form Form1\nEnd\n", "test.frm:1: version 4.00 is not 1.00, 2.00 or 3.00"},
    {"a control outside any form", "VERSION 1.00\nBegin TextBox Text1\nEnd\n",
     "test.frm:2: a form file holds one Begin Form NAME block"},
    {"a form on a form", Form("   Begin Form Form2\n   End\n"), "test.frm:3: a form cannot lie on a form"},
    {"an unknown property in a later version's file",
     "VERSION 2.00\nBegin Form Form1\n   Begin Label Label1\n      Left = wide\n   End\nEnd\n",
     "test.frm:4: 'wide' is not a number"},
    {"an element of an array beside a control of its name",
     Form("   Begin Label Same\n   End\n   Begin Label Same\n      Index = 1\n   End\n"),
     "test.frm:5: the form has a control named Same already"},
    {"two elements of one index",
     Form("   Begin Label Same\n      Index = 1\n   End\n   Begin Label Same\n      Index = 1\n   End\n"),
     "test.frm:6: Same(1) is on the form already"},
    {"elements of two classes",
     Form("   Begin Label Same\n      Index = 0\n   End\n   Begin TextBox Same\n      Index = 1\n   End\n"),
     "test.frm:6: the elements of the control array Same are of one class, Label, not TextBox"},
    {"controls nested too deep", NestedPictures(51),
     "test.frm:53: Begin PictureBox Picture51 lies more than 50 levels deep in the form"},
    {"thirty thousand levels", NestedPictures(30000), "test.frm:53: Begin PictureBox Picture51 lies more than 50"},
};

class FormsFileErrorsTest : public FormsFixture, public ::testing::WithParamInterface<BadForm> {};

TEST_P(FormsFileErrorsTest, IsRefusedNamingTheFileAndLine) {
    try {
        Load(GetParam().text);
        FAIL() << "loaded";
    } catch (const vbhost::FormFileError& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, GetParam().message.size()), GetParam().message) << error.what();
    }
    EXPECT_TRUE(host.forms().forms().empty());
    EXPECT_EQ(host.forms().Find("Form1"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BadForms, FormsFileErrorsTest, ::testing::ValuesIn(kBadForms), NameOfWhat());

TEST_F(FormsFixture, ACheckFindsEveryProblemOfTheFileWithTheControlsInsideAnUnknownOneAndMakesNoForm) {
    const std::string text = Form(
        "   Begin Panel Panel1\n      Begin Slider Slider1\n      End\n      Begin TextBox Text1\n"
        "         TabIndex = 40000\n      End\n   End\n   Begin Label Text1\n      Colour = 5\n   End\n");
    std::vector<std::string> problems;
    for (const vbhost::FormFileError& problem : host.forms().Check(vbhost::ParseFormFile(text, "test.frm"), "test.frm"))
        problems.push_back(problem.what());
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "test.frm:3: unknown control class Panel", "test.frm:4: unknown control class Slider",
                            "test.frm:7: 40000 does not fit TabIndex, which takes -32768 to 32767",
                            "test.frm:11: Label has no property Colour",
                            "test.frm:10: the form has a control named Text1 already"}));
    EXPECT_TRUE(host.forms().forms().empty());
    EXPECT_NO_THROW(Load(Form("   Begin Label Label1\n   End\n"))) << "the check leaves the forms as they were";
}

TEST_F(FormsFixture, AFileThatCannotBeReadIsNamed) {
    EXPECT_THROW(
        {
            try {
                host.forms().LoadFile("/nonexistent/form.frm");
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "cannot read the form file /nonexistent/form.frm");
                throw;
            }
        },
        std::runtime_error);
}

}  // namespace
