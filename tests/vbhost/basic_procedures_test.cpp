// Sub and Function procedures: ByRef and ByVal, Static, recursion, arrays and the Def statements.
#include "tests/vbhost/basic_cases.h"

namespace {

const ProgramCase kProcedures[] = {
    {"ByRefIsTheDefault",
     "Sub Main ()\nx% = 1\nBump x%\nDebug.Print x%\nEnd Sub\nSub Bump (n As Integer)\nn = n + 1\nEnd Sub", " 2 \n"},
    {"ByValCopies",
     "Sub Main ()\nx% = 1\nBump x%\nDebug.Print x%\nEnd Sub\nSub Bump (ByVal n As Integer)\nn = n + 1\nEnd Sub",
     " 1 \n"},
    {"ParenthesesPassAValue",
     "Sub Main ()\nx% = 1\nBump (x%)\nDebug.Print x%;\nCall Bump(x%)\nDebug.Print x%\nEnd Sub\n"
     "Sub Bump (n As Integer)\nn = n + 1\nEnd Sub",
     " 1  2 \n"},
    {"AnExpressionPassedByReference",
     "Sub Main ()\nx% = 1\nBump x% + 0\nDebug.Print x%\nEnd Sub\nSub Bump (n As Integer)\nn = n + 1\nEnd Sub", " 1 \n"},
    {"AConstantPassedByReferenceGoesAsACopy",
     "Const START = 1\nSub Main ()\nBump START\nDebug.Print START; MAXI(START, 0)\nEnd Sub\n"
     "Sub Bump (n As Integer)\nn = n + 1\nEnd Sub\n"
     "Declare Function MAXI Lib \"VUDAZO\" (ByVal A As Integer, ByVal B As Integer) As Integer",
     " 1  1 \n"},
    {"AnArrayElementByReference",
     "Sub Main ()\nDim a(2) As Integer\nBump a(1)\nDebug.Print a(1)\nEnd Sub\nSub Bump (n As Integer)\nn = 9\nEnd Sub",
     " 9 \n"},
    {"FunctionsReturnTheirNamesValue",
     "Function Twice% (ByVal n As Integer)\nTwice = n * 2\nEnd Function\nSub Main ()\nDebug.Print Twice(21)\nEnd Sub",
     " 42 \n"},
    {"AFunctionIsCalledWithItsOwnTypeCharacter",
     "Declare Function MAXI% Lib \"VUDAZO\" (ByVal A As Integer, ByVal B As Integer)\n"
     "Function Pad$ (S As String)\nPad$ = \"[\" + S + \"]\"\nEnd Function\n"
     "Function Half! (x As Single)\nHalf = x / 2\nEnd Function\nFunction Big# ()\nBig# = 1E+300\nEnd Function\n"
     "Function Wide& ()\nWide& = 70000\nEnd Function\nFunction Money@ ()\nMoney = 1.5\nEnd Function\n"
     "Function Small% ()\nSmall% = 7\nEnd Function\nSub Main ()\n"
     "Debug.Print Pad$(\"x\"); Half!(3); Big#; Wide&(); Money@(); Small%(); MAXI%(3, 4); Pad(\"y\")\nEnd Sub",
     "[x] 1.5  1E+300  70000  1.5  7  4 [y]\n"},
    {"Recursion",
     "Function Fact& (ByVal n As Integer)\nIf n <= 1 Then Fact = 1 Else Fact = n * Fact(n - 1)\nEnd Function\n"
     "Sub Main ()\nDebug.Print Fact(12)\nEnd Sub",
     " 479001600 \n"},
    {"ExitFunctionKeepsTheResultSoFar",
     "Function F$ ()\nF = \"early\"\nExit Function\nF = \"late\"\nEnd Function\nSub Main ()\nDebug.Print F()\nEnd Sub",
     "early\n"},
    {"StaticVariablesKeepTheirValues",
     "Sub Count ()\nStatic n As Integer\nn = n + 1\nDebug.Print n;\nEnd Sub\nSub Main ()\nCall Count: Call Count: Call Count\nEnd Sub",
     " 1  2  3 "},
    {"AStaticSubKeepsAllItsVariables",
     "Static Sub Count ()\nn% = n% + 1\nDebug.Print n%;\nEnd Sub\nSub Main ()\nCall Count: Call Count\nEnd Sub",
     " 1  2 "},
    {"LocalsStartAfreshEachCall",
     "Sub Count ()\nDim n As Integer\nn = n + 1\nDebug.Print n;\nEnd Sub\nSub Main ()\nCall Count: Call Count\nEnd Sub",
     " 1  1 "},
    {"EachCallsVariablesAreItsOwnThroughARecursion",
     "Type Pair\na As Integer\nb As Double\nEnd Type\n"
     "Function Deep& (ByVal n As Integer, m As Long)\nDim l As Long, f As String * 2, p As Pair\n"
     "Debug.Print l; p.b;\nl = n: f = Str$(n): p.b = n / 2: m = m + n\n"
     "If n > 0 Then Deep = Deep(n - 1, m + 1)\nDebug.Print l; f; p.b; m;\nEnd Function\n"
     "Sub Main ()\nx = Deep(1, 10 + 0)\nEnd Sub",
     " 0  0  0  0  0  0 0  12  1  1 .5  11 "},
    {"WholeArraysPassedToAProcedure",
     "Sub Fill (a() As Integer)\nFor i% = LBound(a) To UBound(a): a(i) = i: Next\nEnd Sub\nSub Main ()\n"
     "Dim v(1 To 3) As Integer\nFill v()\nDebug.Print v(1) + v(2) + v(3)\nEnd Sub",
     " 6 \n"},
    {"ReDimOfADynamicArrayParameter",
     "Sub Grow (a() As String)\nReDim a(4)\na(4) = \"four\"\nEnd Sub\nSub Main ()\nDim s() As String\nGrow s()\n"
     "Debug.Print s(4); UBound(s)\nEnd Sub",
     "four 4 \n"},
    {"ModuleVariablesAreShared",
     "Dim total As Long\nSub Add (ByVal n As Long)\ntotal = total + n\nEnd Sub\nSub Main ()\nAdd 5: Add 7\nDebug.Print total\n"
     "End Sub",
     " 12 \n"},
    {"ConstantsAndExpressionsOfThem",
     "Const Size = 10, Half = Size / 2\nGlobal Const Title = \"T\"\nSub Main ()\nDebug.Print Size; Half; Title\nEnd Sub",
     " 10  5 T\n"},
    {"DefIntMakesUndeclaredNamesIntegers", "DefInt A-Z\nSub Main ()\nx = 5 / 2\ny# = 5 / 2\nDebug.Print x; y#\nEnd Sub",
     " 2  2.5 \n"},
    {"UndeclaredNamesAreSingles", "x = 1 / 3\nDebug.Print x; y", " .3333333  0 \n"},
    {"TypeCharactersAndAs", "Dim a As Long, b$, c#\na = 100000: b$ = \"t\": c# = 1# / 3\nDebug.Print a; b$; c#",
     " 100000 t .333333333333333 \n"},
    {"ASingleQuotientStaysASingleInADouble", "c# = 1 / 3\nDebug.Print c#", " .333333343267441 \n"},
};

class Procedures : public ProgramCases {};
PROGRAM_CASES(Procedures, kProcedures);

}  // namespace
