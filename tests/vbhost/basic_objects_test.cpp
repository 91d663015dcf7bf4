// What the checker says of forms and controls as values (Visual Basic 3.0): variables of them,
// Set, TypeOf and data-access objects; how they run is tested over real forms.
#include <gmock/gmock.h>

#include "tests/vbhost/basic_fixture.h"

namespace {

using ::testing::ElementsAre;

class ObjectChecking : public BasicFixture {
protected:
    ObjectChecking() { language = vbhost::basic::Language::VisualBasic3; }
    std::vector<std::string> FormProblems(const std::string& code) {
        vbhost::basic::ProgramSource source{
            {{"FORM1.FRM", code, 1, "Form1"}},
            {{"Form1", {{"Text1", false, "TextBox"}, {"Data1", false, "Data"}}, {"Caption"}}},
            language,
            {"TextBox", "Label"}};
        std::vector<std::string> problems;
        for (const auto& diagnostic : vbhost::basic::Compile(source).diagnostics)
            problems.push_back(diagnostic.ToText());
        return problems;
    }
};

TEST_F(ObjectChecking, VariablesOfFormsAndControls) {
    EXPECT_THAT(FormProblems(
                    "Dim Kept As TextBox\nSub Form_Load ()\nDim F As Form1, C As Control, L As Label\n"
                    "Set F = Me: Set C = Text1: Set Kept = C: Set L = Nothing\nSet y = Text1\nSet C = 5\n"
                    "Dim A(3) As Control: Set A = Text1\nx = TypeOf C Is Gadget\nDim D As Database\nDim S As Snapshot\n"
                    "Dim N As New Label\nEnd Sub\nFunction Pick () As Control\nEnd Function\n"),
                ElementsAre("FORM1.FRM:13: a Function gives a number, a String or a Variant",
                            "FORM1.FRM:5: Set needs a variable As Form, As Control or As a class",
                            "FORM1.FRM:6: Object required: a form or a control",
                            "FORM1.FRM:7: Set needs a variable As Form, As Control or As a class",
                            "FORM1.FRM:8: TypeOf tests a form or control class, and Gadget is none",
                            "FORM1.FRM:9: data-access objects (Database) are not supported here",
                            "FORM1.FRM:10: data-access objects (Snapshot) are not supported here",
                            "FORM1.FRM:11: New makes a form, and Label is none"));
}

// Data-access objects stay out: the declaration and each use of the name say so, once each.
TEST_F(ObjectChecking, DataAccessObjectsAreOneProblemEach) {
    EXPECT_THAT(Problems("Dim Db As Database\nSub Show (t As Table)\nt.MoveNext\nEnd Sub\nSub Main ()\n"
                         "Set Db = OpenDatabase(\"X.MDB\")\nDim s As Snapshot\nx = s.Fields(0)\nBeginTrans\nEnd Sub\n"),
                ElementsAre("TEST.BAS:1: data-access objects (Database) are not supported here",
                            "TEST.BAS:2: data-access objects (Table) are not supported here",
                            "TEST.BAS:3: data-access objects (Table) are not supported here",
                            "TEST.BAS:6: data-access objects (Database) are not supported here",
                            "TEST.BAS:7: data-access objects (Snapshot) are not supported here",
                            "TEST.BAS:8: data-access objects (Snapshot) are not supported here",
                            "TEST.BAS:9: data-access objects (BeginTrans) are not supported here"));
}

TEST_F(ObjectChecking, TheDataControlIsOneProblemAtEachUse) {
    EXPECT_THAT(
        FormProblems("Sub Form_Load ()\nData1.RecordSource = \"x\"\nIf Data1.Recordset.EOF Then Beep\nEnd Sub\n"),
        ElementsAre("FORM1.FRM:2: the Data control of the data-access objects is not supported here",
                    "FORM1.FRM:3: the Data control of the data-access objects is not supported here"));
}

// A Sub of the program's own named Set, and Set without = after it, stay calls.
TEST_F(ObjectChecking, SetIsAStatementOnlyWithItsEquals) {
    EXPECT_EQ(RunModule("Sub Set (n)\nDebug.Print n\nEnd Sub\nSub Main ()\nSet 5\nEnd Sub\n"), " 5 \n");
}

}  // namespace
