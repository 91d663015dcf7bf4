// Arrays with their bounds, ReDim and Erase; records; fixed strings, LSet, RSet and Mid$.
#include "tests/vbhost/basic_cases.h"

namespace {

const ProgramCase kArrays[] = {
    {"ElementsFromZero",
     "Dim a(3) As Integer\nFor i% = 0 To 3: a(i) = i * i: Next\nDebug.Print a(0); a(3); LBound(a); UBound(a)",
     " 0  9  0  3 \n"},
    {"ToBounds", "Dim a(-2 To 2) As Long\na(-2) = 7\nDebug.Print a(-2); LBound(a); UBound(a)", " 7 -2  2 \n"},
    {"OptionBaseOne", "Option Base 1\nDim a(3)\nSub Main ()\nDebug.Print LBound(a); UBound(a)\nEnd Sub", " 1  3 \n"},
    {"TwoDimensions",
     "Dim m(1 To 2, 1 To 3) As Integer\nFor r% = 1 To 2: For c% = 1 To 3: m(r, c) = r * 10 + c: Next c, r\n"
     "Debug.Print m(2, 3); UBound(m, 2); LBound(m, 1)",
     " 23  3  1 \n"},
    {"SubscriptOutOfRange", "Dim a(3)\na(4) = 1", "run-time error 9: Subscript out of range"},
    {"ReDimGivesFreshElements",
     "Dim a() As Integer\nReDim a(5)\na(5) = 9\nReDim a(2 To 10)\nDebug.Print a(5); LBound(a); UBound(a)",
     " 0  2  10 \n"},
    {"ReDimWithVariableBounds", "n% = 4\nReDim s(n) As String\ns(n) = \"last\"\nDebug.Print s(4); UBound(s)",
     "last 4 \n"},
    {"ADynamicArrayBeforeReDim", "Dim a() As Integer\na(0) = 1", "run-time error 9: Subscript out of range"},
    {"EraseFreesADynamicArray", "Dim a() As Integer\nReDim a(3)\nErase a\nDebug.Print a(0)",
     "run-time error 9: Subscript out of range"},
    {"EraseClearsAFixedArray",
     "Dim a(2) As Integer, s(2) As String\na(1) = 5: s(1) = \"x\"\nErase a, s\nDebug.Print a(1); \"[\" & s(1) & \"]\"",
     " 0 []\n"},
    {"StringArrays", "Dim s(2) As String\ns(0) = \"a\": s(2) = \"c\"\nDebug.Print s(0) & s(1) & s(2); Len(s(1))",
     "ac 0 \n"},
    {"ArrayTooLarge", "ReDim a(1 To 1024, 1 To 1024) As Integer", "run-time error 7: Out of memory"},
    {"ABoundBeyondAnInteger", "n& = 40000\nReDim a(n) As Integer", "run-time error 9: Subscript out of range"},
};

const ProgramCase kRecords[] = {
    {"FieldsOfARecord",
     "Type Point\nX As Integer\nY As Integer\nLabel As String * 4\nEnd Type\nSub Main ()\nDim p As Point\n"
     "p.X = 3: p.Y = -4: p.Label = \"ab\"\nDebug.Print p.X; p.Y; \"[\" & p.Label & \"]\"; Len(p)\nEnd Sub",
     " 3 -4 [ab  ] 8 \n"},
    {"RecordsAssignAsAWhole",
     "Type Pair\nA As Long\nB As Double\nEnd Type\nSub Main ()\nDim p As Pair, q As Pair\np.A = 7: p.B = 2.5\nq = p\n"
     "p.A = 0\nDebug.Print q.A; q.B\nEnd Sub",
     " 7  2.5 \n"},
    {"NestedRecordsAndArraysOfRecords",
     "Type Inner\nV As Integer\nEnd Type\nType Outer\nI As Inner\nW As Integer\nEnd Type\nSub Main ()\n"
     "Dim o(2) As Outer\no(1).I.V = 5\no(2).W = o(1).I.V * 2\nDebug.Print o(2).W; Len(o(0))\nEnd Sub",
     " 10  4 \n"},
    {"GlobalRecordsInAModule",
     "Type T\nN As Integer\nEnd Type\nGlobal G As T\nSub Main ()\nG.N = 3\nBump\nDebug.Print G.N\nEnd Sub\n"
     "Sub Bump ()\nG.N = G.N + 1\nEnd Sub",
     " 4 \n"},
};

const ProgramCase kStrings[] = {
    {"FixedStringsPadAndCut",
     "Dim s As String * 5\ns = \"ab\"\nDebug.Print \"[\" & s & \"]\"; Len(s)\ns = \"abcdefg\"\nDebug.Print s",
     "[ab   ] 5 \nabcde\n"},
    {"LSetAndRSet",
     "s$ = \"12345\"\nLSet s$ = \"ab\"\nDebug.Print \"[\" & s$ & \"]\"\nRSet s$ = \"xy\"\nDebug.Print \"[\" & s$ & \"]\"",
     "[ab   ]\n[   xy]\n"},
    {"LSetCutsToTheLength", "s$ = \"abc\"\nLSet s$ = \"123456\"\nDebug.Print s$", "123\n"},
    {"MidAsAStatement",
     "s$ = \"Hello\"\nMid$(s$, 2, 3) = \"ipp\"\nDebug.Print s$\nMid$(s$, 4) = \"XYZW\"\nDebug.Print s$",
     "Hippo\nHipXY\n"},
    {"MidBeyondTheText", "s$ = \"abc\"\nMid$(s$, 5) = \"x\"", "run-time error 5: Illegal function call"},
};

class Arrays : public ProgramCases {};
class Records : public ProgramCases {};
class StringVariables : public ProgramCases {};
// Visual Basic 3.0's records hold variable-length Strings and Variants, each field its own.
const ProgramCase kLaterRecords[] = {
    {"StringAndVariantFieldsCopyAsValues",
     "Type Msg\nName As String\nSize As Integer\nNote As Variant\nEnd Type\nSub Main ()\nDim a As Msg, b As Msg\n"
     "a.Name = \"first\": a.Note = 5\nb = a\nb.Name = \"second\": b.Note = \"x\"\n"
     "Debug.Print a.Name; \" \"; b.Name; a.Note; b.Note; Len(a.Name); IsEmpty(b.Size)\nEnd Sub",
     "first second 5 x 5  0 \n"},
    {"KeywordsAsFieldNames",
     "Type Entry\ncall As String\ndate As String\nfield As Integer\nEnd Type\nSub Main ()\nDim e As Entry\n"
     "e.call = \"JA1\": e.date = \"today\": e.field = 3\nDebug.Print e.call; e.date; e.field\nEnd Sub",
     "JA1today 3 \n"},
    {"ArraysOfThemAndTheirStringsReleased",
     "Type Msg\nName As String\nEnd Type\nSub Main ()\nReDim list(99) As Msg\nFor k% = 1 To 20\n"
     "For i% = 0 To 99: list(i%).Name = String(600, 65 + i% Mod 26): Next\nReDim list(99) As Msg\nNext\n"
     "list(3).Name = \"x\"\nErase list\nDebug.Print \"[\"; list(3).Name; \"]\"\nEnd Sub",
     "run-time error 9: Subscript out of range"},
    {"AFieldPassedByReference",
     "Type Msg\nName As String\nEnd Type\nSub Shout (s As String)\ns = UCase$(s)\nEnd Sub\nSub Main ()\nDim m As Msg\n"
     "m.Name = \"hey\"\nShout m.Name\nDebug.Print m.Name\nEnd Sub",
     "HEY\n"},
};

PROGRAM_CASES(Arrays, kArrays);
class LaterRecords : public LaterProgramCases {};
PROGRAM_CASES(LaterRecords, kLaterRecords);
PROGRAM_CASES(Records, kRecords);
PROGRAM_CASES(StringVariables, kStrings);

}  // namespace
