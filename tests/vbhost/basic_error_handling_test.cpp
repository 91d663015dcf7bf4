// On Error, Resume, Err, Erl, Error$ and Error, within a procedure and up the calls.
#include "tests/vbhost/basic_cases.h"

namespace {

const ProgramCase kHandlers[] = {
    {"GoToAHandlerThatResumesNext",
     "On Error GoTo Oops\nx = 1 / 0\nDebug.Print \"after\"\nExit Sub\nOops:\nDebug.Print Err; Error$\nResume Next",
     " 11 Division by zero\nafter\n"},
    {"ResumeRunsTheStatementAgain",
     "Dim d As Integer\nOn Error GoTo Fix\nDebug.Print 10 \\ d\nExit Sub\nFix:\nd = 5\nResume", " 2 \n"},
    {"ResumeAtALabel",
     "On Error GoTo Oops\nError 5\nDebug.Print \"not here\"\nGoOn:\nDebug.Print \"here\"; Err\nExit Sub\n"
     "Oops: Resume GoOn",
     "here 0 \n"},
    {"ResumeNextOnEveryError", "On Error Resume Next\nx = 1 / 0\nDebug.Print Err\ny% = 40000\nDebug.Print Err",
     " 11 \n 6 \n"},
    {"ResumeNextGoesIntoTheIf", "On Error Resume Next\nIf 1 / 0 Then Debug.Print \"inside\"\nDebug.Print \"after\"",
     "inside\nafter\n"},
    {"GoToZeroTurnsTheHandlerOff", "On Error Resume Next\nOn Error GoTo 0\nx = 1 / 0",
     "run-time error 11: Division by zero"},
    {"ErrorStatementAndErrorText",
     "On Error Resume Next\nError 53\nDebug.Print Err; Error$; \"|\"; Error$(7); \"|\"; Error$(1000)",
     " 53 File not found|Out of memory|User-defined error\n"},
    {"ErrCanBeSet", "Err = 62\nDebug.Print Err; Error$\nErr = 0\nDebug.Print Err", " 62 Input past end of file\n 0 \n"},
    {"ErlGivesTheLastLineNumber",
     "On Error GoTo Oops\n10 x = 1\n20 y = x / 0\n30 Exit Sub\nOops: Debug.Print Erl\nResume Next", " 20 \n"},
    {"AnErrorInTheHandlerGoesUp", "On Error GoTo Oops\nError 5\nOops:\nError 6", "run-time error 6: Overflow"},
    {"ResumeWithoutAnError", "Resume Next", "run-time error 20: Resume without error"},
    {"AHandlerThatFallsOffTheEnd", "On Error GoTo Oops\nError 9\nExit Sub\nOops:\nDebug.Print \"handled\"",
     "handled\n"},
    {"UserErrorNumbers", "On Error GoTo Oops\nError 1000\nOops: Debug.Print Err; Error$(Err)",
     " 1000 User-defined error\n"},
    {"StopIsAnErrorHere", "Stop", ""},
};

const ProgramCase kAcrossCalls[] = {
    {"TheCallerHandlesACalleesError",
     "Sub Main ()\nOn Error GoTo Oops\nInner\nDebug.Print \"back\"\nExit Sub\nOops:\nDebug.Print \"caught\"; Err\n"
     "Resume Next\nEnd Sub\nSub Inner ()\nDebug.Print \"inner\"\nError 7\nDebug.Print \"not here\"\nEnd Sub",
     "inner\ncaught 7 \nback\n"},
    {"ResumeInTheCallerCallsAgain",
     "Dim n As Integer\nSub Main ()\nOn Error GoTo Oops\nCount\nDebug.Print \"done\"; n\nExit Sub\nOops:\nResume\n"
     "End Sub\nSub Count ()\nn = n + 1\nIf n < 3 Then Error 5\nEnd Sub",
     "done 3 \n"},
    {"ACalleesOwnHandlerComesFirst",
     "Sub Main ()\nOn Error GoTo Outer\nInner\nDebug.Print \"main goes on\"\nExit Sub\nOuter: Debug.Print \"outer\"\n"
     "End Sub\nSub Inner ()\nOn Error Resume Next\nError 11\nDebug.Print \"inner goes on\"\nEnd Sub",
     "inner goes on\nmain goes on\n"},
    {"AnUnhandledErrorEndsTheProgram",
     "Sub Main ()\nInner\nDebug.Print \"never\"\nEnd Sub\nSub Inner ()\nDim a(3)\na(4) = 1\nEnd Sub",
     "run-time error 9: Subscript out of range"},
};

class ErrorHandlers : public ProgramCases {};
class ErrorsAcrossCalls : public ProgramCases {};
PROGRAM_CASES(ErrorHandlers, kHandlers);
PROGRAM_CASES(ErrorsAcrossCalls, kAcrossCalls);

using RunTimeErrors = BasicFixture;

TEST_F(RunTimeErrors, AnUnhandledErrorNamesTheFileAndLineWhereItHappened) {
    RunModule("Sub Main ()\n  Inner\nEnd Sub\n\nSub Inner ()\n  x = 1\n  y = x / 0\nEnd Sub\n");
    EXPECT_EQ(outcome.ToText(), "TEST.BAS:7: run-time error 11: Division by zero");
}

TEST_F(RunTimeErrors, StopEndsTheProgramWithAMessage) {
    RunModule("Sub Main ()\nStop\nEnd Sub\n");
    EXPECT_EQ(outcome.ending, vbhost::basic::RunOutcome::Ending::Fault);
    EXPECT_TRUE(outcome.ToText().starts_with("TEST.BAS:2: Stop statement")) << outcome.ToText();
}

}  // namespace
