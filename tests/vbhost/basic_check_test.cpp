// Programs that do not check are refused before they run, with every problem as FILE:LINE: message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/vbhost/basic_fixture.h"

namespace {

using ::testing::ElementsAre;
using Checking = BasicFixture;

TEST_F(Checking, ListsEveryProblemWithItsLine) {
    EXPECT_THAT(Problems("Sub Main ()\n"
                         "  x = (1 +\n"
                         "  GoTo Nowhere\n"
                         "  s$ = 5\n"
                         "  For i = 1 To 3\n"
                         "  Undefined 1, 2\n"
                         "End Sub\n"),
                ElementsAre("TEST.BAS:2: expected an expression but found the end of the statement",
                            "TEST.BAS:4: Type mismatch: the variable needs a text, not a number",
                            "TEST.BAS:6: Sub or Function not defined: Undefined",
                            "TEST.BAS:5: For without Next (by line 7)", "TEST.BAS:3: Label not defined: NOWHERE"));
}

TEST_F(Checking, BlocksMustPair) {
    EXPECT_THAT(Problems("Sub Main ()\nNext\nLoop\nEnd If\nWend\nCase 1\nElse\nEnd Sub\n"),
                ElementsAre("TEST.BAS:2: Next without For", "TEST.BAS:3: Loop without Do",
                            "TEST.BAS:4: End If without If", "TEST.BAS:5: Wend without While",
                            "TEST.BAS:6: Case without Select Case", "TEST.BAS:7: Else without If"));
    EXPECT_THAT(
        Problems("Sub Main ()\nFor i = 1 To 2\nFor j = 1 To 2\nNext i\nNext j\nEnd Sub\n"),
        ElementsAre("TEST.BAS:4: Next does not match its For (line 3)", "TEST.BAS:2: For without Next (by line 6)"));
}

// Found in a study program: the failed ElseIf left its If no pending branch, and Else wrote
// through it (SIGSEGV).
TEST_F(Checking, AnElseIfWhoseConditionFailsKeepsItsIfWhole) {
    EXPECT_THAT(Problems("Sub Main ()\n    If 1 Then\n    ElseIf F(1) Then\n    Else\nEnd Sub\n"),
                ElementsAre("TEST.BAS:3: Sub or Function not defined: F", "TEST.BAS:2: If without End If (by line 5)"));
}

// A head that fails its check still opens its block: no second problem at its end.
TEST_F(Checking, ABlockWhoseHeadFailsStillPairsWithItsEnd) {
    EXPECT_THAT(Problems("Sub Main ()\nIf F(1) Then\nEnd If\nFor i = \"a\" To 2\nNext\nFor s$ = 1 To 2\nNext s$\n"
                         "While G(1)\nWend\nDo Until \"x\"\nLoop\nSelect Case H(1)\nCase 1\nEnd Select\nEnd Sub\n"),
                ElementsAre("TEST.BAS:2: Sub or Function not defined: F",
                            "TEST.BAS:4: Type mismatch: the start needs a number, not a text",
                            "TEST.BAS:6: For needs a numeric variable", "TEST.BAS:8: Sub or Function not defined: G",
                            "TEST.BAS:10: Type mismatch: a condition needs a number, not a text",
                            "TEST.BAS:12: Sub or Function not defined: H"));
}

// A head the parser cannot read is one problem; its block still pairs with its end (the study
// programs' "End If without If" came from an If whose condition used Like).
TEST_F(Checking, ABlockWhoseHeadDoesNotParseStillPairsWithItsEnd) {
    EXPECT_THAT(
        Problems("Sub Main ()\nIf x ) Then\ny = 1\nEnd If\nFor i = ) To 3\nNext\nWhile (\nWend\n"
                 "Select Case )\nCase 1\nEnd Select\nIf x ) Then y = 2\nEnd Sub\n"),
        ElementsAre("TEST.BAS:2: expected Then but found ')'", "TEST.BAS:5: expected an expression but found ')'",
                    "TEST.BAS:7: expected an expression but found the end of the statement",
                    "TEST.BAS:9: expected an expression but found ')'", "TEST.BAS:12: expected Then but found ')'"));
}

// Programs paste the same Declare into several modules: the first stands.
TEST_F(Checking, AFunctionDeclaredTwiceIsOne) {
    EXPECT_EQ(RunModule("Declare Function MAXI Lib \"VUDAZO\" (ByVal A As Integer, ByVal B As Integer) As Integer\n"
                        "Declare Function MAXI Lib \"VUDAZO\" (ByVal A As Integer, ByVal B As Integer) As Integer\n"
                        "Sub Main ()\nDebug.Print MAXI(2, 3)\nEnd Sub\n"),
              " 3 \n");
}

TEST_F(Checking, OptionExplicitWantsEveryVariableDeclared) {
    EXPECT_THAT(Problems("Option Explicit\nDim Total As Integer\nConst Step1 = 1\nSub Main ()\nDim n\n"
                         "n = Total + Step1\nTotal = Count + 1\nFor i = 1 To 2: Next\nReDim a(3)\nEnd Sub\n"
                         "Function F (x)\nF = x + Undeclared\nEnd Function\n"),
                ElementsAre("TEST.BAS:7: Variable not defined: Count", "TEST.BAS:8: Variable not defined: i",
                            "TEST.BAS:12: Variable not defined: Undeclared"));
    // Only in the module that asks for it.
    EXPECT_THAT(Problems("Option Compare Text\nOption Base 1\nOption Compare Binary\nOption Strict\n"
                         "Sub Main ()\nx = 1\nEnd Sub\n"),
                ElementsAre("TEST.BAS:4: expected Base, Explicit or Compare after Option but found 'Strict'"));
}

TEST_F(Checking, AFunctionsTypeCharacterMustBeItsOwn) {
    EXPECT_THAT(Problems("Function Pad$ (S As String)\nEnd Function\nSub Main ()\nx = Pad%(\"a\")\nEnd Sub\n"),
                ElementsAre("TEST.BAS:4: Duplicate definition: Pad% is not the Pad declared"));
}

TEST_F(Checking, NamesAndTheirUse) {
    EXPECT_THAT(Problems("Dim A As Integer\nDim A As Long\nConst C = 1\nSub Main ()\nC = 2\nx$ = \"a\": x% = 1\n"
                         "Dim v(3)\nv(1, 2) = 0\nCall Twice(1)\nEnd Sub\nSub Twice (ByVal n As Integer, m)\nEnd Sub\n"),
                ElementsAre("TEST.BAS:2: Duplicate definition: A", "TEST.BAS:5: C is a constant and cannot change",
                            "TEST.BAS:6: Duplicate definition: x% is not the x declared",
                            "TEST.BAS:8: Wrong number of dimensions: v has 1",
                            "TEST.BAS:9: Wrong number of arguments: Twice takes 2, 1 given"));
}

// Found by the fuzzer: a text where a bound or a length goes ended the check with an exception.
TEST_F(Checking, BoundsAndLengthsMustBeNumbers) {
    EXPECT_THAT(Problems("Dim Pairs(\"tick\", 4)\nDim s As String * \"x\"\nDim Big(1E+10)\n"
                         "Sub Main ()\nDim Local(1 To \"z\")\nEnd Sub\n"),
                ElementsAre("TEST.BAS:1: Type mismatch", "TEST.BAS:2: Type mismatch", "TEST.BAS:3: Overflow",
                            "TEST.BAS:5: Type mismatch"));
}

// Found by the fuzzer: an accented letter in a DefInt range, or first in an untyped name, read and
// wrote past the table of the 26 letters' types.
TEST_F(Checking, DefTypesTakeOnlyTheLettersAToZ) {
    EXPECT_THAT(Problems("DefInt \xE9\nDefLng A-\xFA\nSub Main ()\n\xE9t\xE9 = 2.5\nDebug.Print \xE9t\xE9\nEnd Sub\n"),
                ElementsAre("TEST.BAS:1: expected a letter from A to Z but found '\xE9'",
                            "TEST.BAS:2: expected a letter from A to Z but found '\xFA'"));
}

TEST_F(Checking, NumbersBeyondTheirTypeAreOverflowsBeforeTheRun) {
    EXPECT_THAT(Problems("Sub Main ()\nx = 1E+300@\nx = 1E+300!\nx = 1E+400#\nx = 1E+400\nx = 99999%\nEnd Sub\n"),
                ElementsAre("TEST.BAS:2: Overflow: the number does not fit its type character",
                            "TEST.BAS:3: Overflow: the number does not fit its type character",
                            "TEST.BAS:4: Overflow: the number does not fit its type character",
                            "TEST.BAS:5: Overflow: the number does not fit its type character",
                            "TEST.BAS:6: Overflow: the number does not fit its type character"));
}

TEST_F(Checking, ByReferenceArgumentsMustHaveTheParametersType) {
    EXPECT_THAT(Problems("Sub Main ()\nDim l As Long\nBump l\nBump (l)\nEnd Sub\nSub Bump (n As Integer)\nEnd Sub\n"),
                ElementsAre("TEST.BAS:3: ByRef argument type mismatch: n"));
}

TEST_F(Checking, ByValAtTheCallIsOnlyForAnAsAnyParameterOfADeclare) {
    EXPECT_THAT(Problems(R"(Declare Function VARPTR Lib "VUDAZO" (Variable As Any) As Integer
Declare Function MAXI Lib "VUDAZO" (ByVal A As Integer, ByVal B As Integer) As Integer
Sub Main ()
x% = MAXI(ByVal 1, 2)
Own ByVal 1
x% = Len(ByVal "a")
Dim a(2)
a(ByVal 1) = 0
x% = VARPTR(ByVal 0&, 1)
x% = VARPTR(ByVal a)
End Sub
Sub Own (n As Integer)
End Sub
)"),
                ElementsAre("TEST.BAS:4: ByVal belongs only before an argument for an As Any parameter: A As Integer",
                            "TEST.BAS:5: ByVal belongs only before an argument for an As Any parameter of a Declare",
                            "TEST.BAS:6: ByVal belongs only before an argument for an As Any parameter of a Declare",
                            "TEST.BAS:8: ByVal belongs only before an argument for an As Any parameter of a Declare",
                            "TEST.BAS:9: Wrong number of arguments: VARPTR takes 1, 2 given",
                            "TEST.BAS:10: a is an array: give its subscripts"));
}

TEST_F(Checking, ABangNamesAControlTheFormHas) {
    EXPECT_THAT(
        Problems(R"(Sub Main ()
Form2!txtName.Text = "x"
Form2!txtNone.Text = "x"
x = Form2!lstNames(1)
x = Form2!Options.Value
y = 1
Debug.Print y!Text1
Debug.Print Screen!Text1
End Sub
)",
                 {{"Form2", {{"txtName", false}, {"lstNames", false}, {"Options", true}}, {}}}),
        ElementsAre("TEST.BAS:3: Control not found: Form2 has no txtNone",
                    "TEST.BAS:4: lstNames is not a control array",
                    "TEST.BAS:5: Options is a control array: give its index",
                    "TEST.BAS:7: Object required: y is no form or control", "TEST.BAS:8: ! follows a form: Text1"));
}

TEST_F(Checking, DeclarationsStayOutsideProceduresAndStatementsInside) {
    EXPECT_THAT(Problems("x = 1\nSub Main ()\nDeclare Sub Y Lib \"VUDAZO\" ()\nEnd Sub\nEnd Sub\n"),
                ElementsAre("TEST.BAS:1: only declarations may stand outside a Sub or Function",
                            "TEST.BAS:5: End Sub or End Function without its Sub or Function",
                            "TEST.BAS:3: this belongs with the declarations, outside a Sub or Function"));
    EXPECT_THAT(
        Problems("Sub Main ()\nPrint \"x\"\nEnd Sub\n"),
        ElementsAre("TEST.BAS:2: Print needs its object outside a form's code: Debug.Print, Form1.Print or Print #n"));
}

TEST_F(Checking, DeclaresAreCheckedByTheHostsParser) {
    EXPECT_THAT(
        Problems("Declare Function F Lib \"VUDAZO\" (A As Nothing) As Integer\n"
                 "Declare Function G Lib \"VUDAZO\" () As Double\nSub Main ()\nEnd Sub\n"),
        ElementsAre("TEST.BAS:1: unknown type Nothing",
                    "TEST.BAS:2: a library's function gives an Integer, a Long or a String here, not Double: G"));
}

TEST_F(Checking, DeepNestingIsRefusedAndNeverRecursesWithoutBound) {
    std::string parentheses = "Sub Main ()\nx = " + std::string(20000, '(') + "1" + std::string(20000, ')') + "\n";
    std::string chain = "y = 1";
    for (int i = 0; i < 5000; ++i) chain += " + 1";
    std::string blocks;
    for (int i = 0; i < 150; ++i) blocks += "If 1 Then\n";
    std::string lineIfs = "If 1 Then";
    for (int i = 0; i < 100; ++i) lineIfs += " If 1 Then";
    std::vector<std::string> problems = Problems(parentheses + chain + "\n" + blocks + lineIfs + " x = 1\nEnd Sub\n");
    ASSERT_GE(problems.size(), 4u);
    EXPECT_EQ(problems[0], "TEST.BAS:2: the expression is too complex");
    EXPECT_EQ(problems[1], "TEST.BAS:3: the expression is too complex");
    EXPECT_EQ(problems[2], "TEST.BAS:154: too many one-line Ifs inside each other");
    EXPECT_EQ(problems[3], "TEST.BAS:104: blocks nested too deeply");
}

TEST_F(Checking, AFormsCodeCountsLinesFromWhereItStarts) {
    vbhost::basic::ProgramSource source{{{"FORM1.FRM", "Sub Form_Load ()\n  y = \nEnd Sub\n", 41, "Form1"}},
                                        {{"Form1", {}, {}}}};
    vbhost::basic::CompileResult result = vbhost::basic::Compile(source);
    ASSERT_EQ(result.diagnostics.size(), 1u);
    EXPECT_EQ(result.diagnostics[0].ToText(),
              "FORM1.FRM:42: expected an expression but found the end of the statement");
}

}  // namespace
