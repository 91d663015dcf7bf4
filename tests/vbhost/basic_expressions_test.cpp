// Operators, conversions and the way Print and Str$ write numbers.
#include "tests/vbhost/basic_cases.h"

namespace {

const ProgramCase kOperators[] = {
    {"Precedence", "Debug.Print 1 + 2 * 3; (1 + 2) * 3; 2 ^ 3 ^ 2; -2 ^ 2", " 7  9  64 -4 \n"},
    {"IntegerDivisionAndModulo", "Debug.Print 7 \\ 2; 7 Mod 3; -7 Mod 3; 7.6 \\ 2", " 3  1 -1  4 \n"},
    {"DivisionOfIntegersIsSingle", "Debug.Print 1 / 3; 10 / 4", " .3333333  2.5 \n"},
    {"DivisionWithADoubleIsDouble", "Debug.Print 1# / 3; 1& / 3", " .333333333333333  .333333333333333 \n"},
    {"ComparisonsGiveTrueAsMinusOne", "Debug.Print 3 = 3; 3 <> 3; \"abc\" < \"abd\"; 2 >= 3", "-1  0 -1  0 \n"},
    {"LogicalOperatorsWorkOnBits", "Debug.Print Not 0; 5 And 3; 5 Or 3; 5 Xor 3; 5 Eqv 3; 0 Imp 0",
     "-1  1  7  6 -7 -1 \n"},
    {"NotBindsLooserThanComparison", "Debug.Print Not 1 = 2; Not 1 And 0", "-1  0 \n"},
    {"ConcatenationWritesNumbersWithoutBlank", "Debug.Print \"a\" & 1 & \"b\" & -2.5; \"x\" + \"y\"", "a1b-2.5xy\n"},
    {"IntegerOverflowIsError6", "Dim i As Integer\ni = 32767\ni = i + 1", "run-time error 6: Overflow"},
    {"IntegerArithmeticStaysInteger", "Dim i As Integer, l As Long\ni = 30000\nl = i + i",
     "run-time error 6: Overflow"},
    {"ALongOperandWidens", "Dim i As Integer, l As Long\ni = 30000\nl = i + 30000&\nDebug.Print l", " 60000 \n"},
    {"LongOverflow", "Dim l As Long\nl = 2147483647\nl = l + 1", "run-time error 6: Overflow"},
    {"DivisionByZero", "Debug.Print 1 / 0", "run-time error 11: Division by zero"},
    {"IntegerDivisionByZero", "Debug.Print 5 \\ 0", "run-time error 11: Division by zero"},
    {"ZeroByZeroIsOverflow", "Dim x As Double\nDebug.Print x / x", "run-time error 6: Overflow"},
    {"ModuloByZero", "Debug.Print 5 Mod 0", "run-time error 11: Division by zero"},
    {"NegatingTheSmallestInteger", "Dim i As Integer\ni = -32768\ni = -i", "run-time error 6: Overflow"},
    {"PowerOfANegativeToAFraction", "Debug.Print (-8) ^ (1 / 3)", "run-time error 5: Illegal function call"},
};

const ProgramCase kConversions[] = {
    {"CIntRoundsHalfToEven", "Debug.Print CInt(2.5); CInt(3.5); CInt(-2.5); CInt(2.51)", " 2  4 -2  3 \n"},
    {"AssignmentRoundsToo", "Dim i As Integer\ni = 2.5\nDebug.Print i;\ni = 1.5\nDebug.Print i", " 2  2 \n"},
    {"IntAndFix", "Debug.Print Int(-2.7); Fix(-2.7); Int(2.7); Fix(2.7)", "-3 -2  2  2 \n"},
    {"CIntBeyondItsRange", "Debug.Print CInt(32767.6)", "run-time error 6: Overflow"},
    {"CLngAndCSngAndCDbl", "Debug.Print CLng(2.5E+9 / 10); CSng(1) / 3; CDbl(1) / 3",
     " 250000000  .3333333  .333333333333333 \n"},
    {"CurrencyKeepsFourDecimals", "Dim c As Currency\nc = 1.23456\nDebug.Print c; c * 3; CCur(0.5)",
     " 1.2346  3.7038  .5 \n"},
    {"TheLargestCurrencyIsExact", "Debug.Print 922337203685477.5807@; -922337203685477.5807@ - 0.0001@",
     " 922337203685477.5807 -922337203685477.5808 \n"},
    {"CCurOfALargeDoubleKeepsItsWholePart", "Debug.Print CCur(922337203685477#); CCur(-1234.56789)",
     " 922337203685477 -1234.5679 \n"},
    {"CCurJustPastTheLargest", "Debug.Print CCur(922337203685477.58#)", "run-time error 6: Overflow"},
    {"ValBeyondADouble",
     "On Error Resume Next\nx# = Val(\"1E400\")\nDebug.Print Err; x#;\nx# = Val(\"-1D400\")\n"
     "Debug.Print Err; Val(\"1E-400\")",
     " 6  0  6  0 \n"},
    {"SingleRoundsTheDoubleItTakes", "Dim s As Single\ns = 0.1\nDebug.Print s; s * 3", " .1  .3 \n"},
    {"StringToNumberIsAMismatchAtRunTimeOfAProperty",
     "Dim x As Double\nx = Val(\"  12.5abc\") + Val(\"&H1F\") + Val(\"1 2 3\")\nDebug.Print x", " 166.5 \n"},
};

const ProgramCase kNumberText[] = {
    {"PositiveNumbersHaveABlankBefore", "Debug.Print 5; -5; 0", " 5 -5  0 \n"},
    {"StrHasTheBlankButNotTheTrailingOne", "Debug.Print Str$(5) & \"|\" & Str$(-5) & \"|\" & Str$(0.5)", " 5|-5| .5\n"},
    {"NoZeroBeforeThePoint", "Debug.Print 0.5; -0.25; 0.1 + 0.2", " .5 -.25  .3 \n"},
    {"SingleShowsSevenDigits", "Dim s As Single\ns = 1234567.8\nDebug.Print s; 2! / 3", " 1234568  .6666667 \n"},
    {"DoubleShowsFifteenDigits", "Debug.Print 2# / 3; 123456789012345#", " .666666666666667  123456789012345 \n"},
    {"LargeSinglesUseAnExponent", "Dim s As Single\ns = 10000000\nDebug.Print s; s * 12.5!; s * 12.5",
     " 1E+07  1.25E+08  125000000 \n"},
    {"SmallNumbersUseAnExponentPastTheirDigits", "Dim s As Single\ns = 0.0000011\nDebug.Print s; s / 10",
     " .0000011  1.1E-07 \n"},
    {"DoubleExponents", "Debug.Print 1E+20; 1.5E-20; -1E+300", " 1E+20  1.5E-20 -1E+300 \n"},
    {"LongsInFull", "Debug.Print 123456789; -2147483647 - 1", " 123456789 -2147483648 \n"},
    {"CommasMoveToPrintZones", "Debug.Print 1, \"ab\", -3", " 1            ab            -3 \n"},
    {"SemicolonAtTheEndKeepsTheLine", "Debug.Print \"a\";\nDebug.Print \"b\",\nDebug.Print \"c\"", "ab            c\n"},
    {"TabAndSpc", "Debug.Print \"a\"; Tab(5); \"b\"; Spc(2); \"c\"; Tab(2); \"d\"", "a   b  c\n d\n"},
    {"EmptyPrintEndsALine", "Debug.Print\nDebug.Print \"x\"", "\nx\n"},
};

// s = s & ...: joined where the string lies, with the meaning of the whole join.
const ProgramCase kJoiningOn[] = {
    {"PieceByPiece",
     "Dim s As String, t As String, i As Integer\nt = \"t\"\nFor i = 1 To 3000\ns = s & \"ab\" & Chr$(48 + i Mod 10)\n"
     "Next\nDebug.Print Len(s); Right$(s, 4); t",
     " 9000 9ab0t\n"},
    {"NumbersAndVariablesAsPieces",
     "Dim s As String, v As Variant\nv = 2\ns = \"x\"\ns = s & 1.5 & -2 & v & s\nDebug.Print s", "x1.5-22x\n"},
    {"AStringOthersFollowInItsSegment", "a$ = \"a\"\nb$ = \"b\"\na$ = a$ & \"cd\"\nb$ = b$ & a$\nDebug.Print a$; b$",
     "acdbacd\n"},
    {"PastTheLimitIsError14AndTheStringStays",
     "Dim s As String\nOn Error Resume Next\ns = String$(64000, \"a\")\ns = s & \"b\" & String$(600, \"c\")\n"
     "Debug.Print Len(s); Err",
     " 64000  14 \n"},
    {"AFunctionThatChangesTheStringJoinsToItsFormerValue",
     "Dim s As String\nFunction f () As String\ns = \"changed\"\nf = \"!\"\nEnd Function\n"
     "Sub Main ()\ns = \"was\"\ns = s & f()\nDebug.Print s\nEnd Sub",
     "was!\n"},
    {"AByRefParameterAndAStatic",
     "Sub Add (t As String)\nStatic u As String\nt = t & \"+\"\nu = u & t\nDebug.Print u\nEnd Sub\n"
     "Sub Main ()\nDim s As String\nAdd s\nAdd s\nDebug.Print s\nEnd Sub",
     "+\n+++\n++\n"},
};

const ProgramCase kSyntax[] = {
    {"RadixLiterals", "Debug.Print &HFF; &HFFFF; &HFFFF&; &O17; &10", " 255 -1  65535  15  8 \n"},
    {"LiteralsOfEachKind", "Debug.Print 1.5E3; 2.5D2; 5#; 7!; 3@; 100000; 32768",
     " 1500  250  5  7  3  100000  32768 \n"},
    {"QuotesInTexts", "Debug.Print \"say \"\"hi\"\"\"; \"\"\"\"", "say \"hi\"\"\n"},
    {"CommentsRemAndLet", "Rem a comment\nLet x = 1 ' another\ny = 2: Rem and one after a colon\nDebug.Print x + y",
     " 3 \n"},
    {"KeywordsTakeNoTypeCharacterButAKeywordDollarIsAFunction", "Print#1, 1",
     "run-time error 52: Bad file name or number"},
    {"NamesAreCaseFree", "DIM Count AS INTEGER\ncount = 2\nDEBUG.PRINT COUNT", " 2 \n"},
    {"NamesWithLettersOfTheAnsiSet",
     "NumPe\xE7"
     "as% = 2\nDebug.Print NUMPE\xC7"
     "AS%",
     " 2 \n"},
};

class Syntax : public ProgramCases {};
PROGRAM_CASES(Syntax, kSyntax);

class JoiningOn : public ProgramCases {};
PROGRAM_CASES(JoiningOn, kJoiningOn);

class Operators : public ProgramCases {};
class Conversions : public ProgramCases {};
class NumberText : public ProgramCases {};
PROGRAM_CASES(Operators, kOperators);
PROGRAM_CASES(Conversions, kConversions);
PROGRAM_CASES(NumberText, kNumberText);

}  // namespace
