// If, Select Case, the loops, GoTo and GoSub, On ... GoTo, Exit and End.
#include "tests/vbhost/basic_cases.h"

namespace {

const ProgramCase kBranches[] = {
    {"BlockIfWithElseIf",
     "For i% = 1 To 4\nIf i = 1 Then\nDebug.Print \"one\";\nElseIf i = 2 Or i = 3 Then\nDebug.Print \"two or three\";\n"
     "Else\nDebug.Print \"more\";\nEnd If\nNext",
     "onetwo or threetwo or threemore"},
    {"BlockElseWithAStatementOnItsLine",
     "For i% = 1 To 2\nIf i = 1 Then\nDebug.Print \"one\";\nElse Debug.Print \"two\"; : Debug.Print \"!\";\nEnd If\nNext",
     "onetwo!"},
    {"OneLineIfWithElse", "x = 5\nIf x > 3 Then Debug.Print \"big\"; : Debug.Print \"!\" Else Debug.Print \"small\"",
     "big!\n"},
    {"OneLineIfElseBelongsToTheInnerIf", "a = 1: b = 0\nIf a Then If b Then Debug.Print \"ab\" Else Debug.Print \"a\"",
     "a\n"},
    {"OneLineIfJumpsToALineNumber", "If 1 Then 100\nDebug.Print \"skipped\"\n100 Debug.Print \"here\"", "here\n"},
    {"ANonZeroNumberIsTrue", "If 0.5 Then Debug.Print \"true\"\nIf -1 Then Debug.Print \"also\"", "true\nalso\n"},
    {"SelectCaseWithIsToAndLists",
     "For i% = 0 To 12 Step 3\nSelect Case i\nCase 0\nDebug.Print \"zero \";\nCase 1 To 4, 7\n"
     "Debug.Print \"low \";\nCase Is >= 9\nDebug.Print \"high \";\nCase Else\nDebug.Print \"else \";\nEnd Select\nNext",
     "zero low else high high "},
    {"SelectCaseOnTexts",
     "s$ = \"pear\"\nSelect Case s$\nCase \"apple\", \"banana\"\nDebug.Print 1\nCase \"orange\" To \"plum\"\n"
     "Debug.Print 2\nEnd Select",
     " 2 \n"},
    {"SelectCaseRunsOnlyTheFirstMatch",
     "Select Case 5\nCase 1 To 10\nDebug.Print \"a\"\nCase 5\nDebug.Print \"b\"\nEnd Select", "a\n"},
};

const ProgramCase kLoops[] = {
    {"ForWithStep", "For i% = 10 To 1 Step -3: Debug.Print i;: Next i", " 10  7  4  1 "},
    {"ForThatNeverRuns", "For i% = 5 To 1\nDebug.Print \"no\"\nNext\nDebug.Print i", " 5 \n"},
    {"ForLeavesTheCounterPastTheEnd", "For i% = 1 To 3: Next\nDebug.Print i", " 4 \n"},
    {"ForTakesItsEndOnce", "n% = 3\nFor i% = 1 To n\nn = 10\nDebug.Print i;\nNext", " 1  2  3 "},
    {"ForWithASingleStep", "For x! = 0 To 1 Step 0.25: Debug.Print x;: Next", " 0  .25  .5  .75  1 "},
    {"NestedNextClosesBoth", "For i% = 1 To 2: For j% = 1 To 2: Debug.Print i * 10 + j;: Next j, i",
     " 11  12  21  22 "},
    {"ForToTheLastIntegerOverflows", "Dim i As Integer\nFor i = 32766 To 32767: Next", "run-time error 6: Overflow"},
    {"DoWhileAtTheTop", "i% = 0\nDo While i < 3\ni = i + 1\nLoop\nDebug.Print i", " 3 \n"},
    {"DoUntilAtTheBottomRunsOnce", "i% = 10\nDo\ni = i + 1\nLoop Until i > 3\nDebug.Print i", " 11 \n"},
    {"DoLoopWhileAtTheBottom", "i% = 0\nDo\ni = i + 2\nLoop While i < 7\nDebug.Print i", " 8 \n"},
    {"DoUntilAtTheTop", "i% = 0\nDo Until i = 4: i = i + 1: Loop\nDebug.Print i", " 4 \n"},
    {"ExitDoAndExitFor",
     "Do\nFor i% = 1 To 10\nIf i = 3 Then Exit For\nNext\nDebug.Print i;\nExit Do\nLoop\nDebug.Print \"out\"",
     " 3 out\n"},
    {"WhileWend", "i% = 1\nWhile i < 100\ni = i * 3\nWend\nDebug.Print i", " 243 \n"},
};

const ProgramCase kJumps[] = {
    {"GoToALabel", "GoTo There\nDebug.Print \"skipped\"\nThere:\nDebug.Print \"there\"", "there\n"},
    {"GoToBackwards", "i% = 0\nAgain: i = i + 1\nIf i < 5 Then GoTo Again\nDebug.Print i", " 5 \n"},
    {"LineNumbers", "10 i% = 1\n20 i = i + 1: If i < 3 Then GoTo 20\n30 Debug.Print i", " 3 \n"},
    {"GoSubAndReturn", "GoSub Twice\nGoSub Twice\nDebug.Print n%\nExit Sub\nTwice:\nn% = n% + 2\nReturn", " 4 \n"},
    {"ReturnWithoutGoSub", "Return", "run-time error 3: Return without GoSub"},
    {"OnGoToPicksTheNthLabel",
     "For k% = 0 To 3\nOn k GoTo A, B\nDebug.Print \"none\";\nGoTo Done\nA: Debug.Print \"a\";: GoTo Done\n"
     "B: Debug.Print \"b\";\nDone:\nNext",
     "noneabnone"},
    {"OnGoSub",
     "On 2 GoSub A, B\nDebug.Print \"back\"\nExit Sub\nA: Debug.Print \"a\": Return\nB: Debug.Print \"b\": Return",
     "b\nback\n"},
    {"OnWithANegativeNumber", "On -1 GoTo A\nA:", "run-time error 5: Illegal function call"},
    {"EndStopsAtOnce", "Debug.Print \"before\"\nEnd\nDebug.Print \"after\"", "before\n"},
};

class Branches : public ProgramCases {};
class Loops : public ProgramCases {};
class Jumps : public ProgramCases {};
PROGRAM_CASES(Branches, kBranches);
PROGRAM_CASES(Loops, kLoops);
PROGRAM_CASES(Jumps, kJumps);

}  // namespace
