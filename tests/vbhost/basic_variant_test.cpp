// Variants as Visual Basic 3.0 has them: Empty and Null, the conversions between texts and
// numbers, the operators' rules, and the functions that tell what a Variant holds.
#include <gmock/gmock.h>

#include "tests/vbhost/basic_cases.h"

namespace {

using ::testing::ElementsAre;

// Operation, operands, result (or error), as Visual Basic 3.0 gives them.
const ProgramCase kVariantOperators[] = {
    {"EmptyPlusOneIsOne", "Dim v\nDebug.Print v + 1; VarType(v + 1); VarType(v); VarType(v + v)", " 1  2  0  2 \n"},
    {"EmptyPlusAnythingIsThatThing", "Dim v\nDebug.Print VarType(v + 1.5); v + \"a\"; VarType(v + \"a\")", " 5 a 8 \n"},
    {"EmptyIsZeroOrNothing", "Dim v\nDebug.Print v = 0; v = \"\"; \"[\" & v & \"]\"; v * 5; -v", "-1 -1 [] 0  0 \n"},
    {"NullPropagatesThroughArithmetic", "v = Null\nDebug.Print IsNull(v + 1); IsNull(v * 2); IsNull(-v); IsNull(v ^ 2)",
     "-1 -1 -1 -1 \n"},
    {"NullComparedIsNull", "v = Null\nDebug.Print IsNull(v = 1); IsNull(v = v); IsNull(v < \"a\")", "-1 -1 -1 \n"},
    {"NullJoinsAsNothingUnlessBothAreNull", "v = Null\nDebug.Print v & \"x\"; IsNull(v & v); \"a\" & v & 1",
     "x-1 a1\n"},
    {"NullInLogic", "v = Null\nDebug.Print v And 0; v Or -1; IsNull(v And -1); IsNull(v Or 0); IsNull(Not v)",
     " 0 -1 -1 -1 -1 \n"},
    {"NullImplication", "v = Null\nDebug.Print 0 Imp v; v Imp -1; IsNull(-1 Imp v); IsNull(v Imp 0)", "-1 -1 -1 -1 \n"},
    {"NullIsFalseInACondition", "v = Null\nIf v Then Debug.Print \"then\" Else Debug.Print \"else\"", "else\n"},
    {"ATextInAVariantAddsToANumber", "v = \"12\"\nDebug.Print v + 3; VarType(v + 3); v & 3; v - 2; v * 2",
     " 15  5 123 10  24 \n"},
    {"TwoVariantsANumberAndATextAdd", "v = \"12\": w = 3\nDebug.Print v + w; w + v", " 15  15 \n"},
    {"TwoTextsJoin", "v = \"1\": w = \"2\"\nDebug.Print v + w; v & w; VarType(v + w)", "1212 8 \n"},
    {"ATypedStringBesideAVariantNumberJoins", "s$ = \"a\": v = 5\nDebug.Print s$ + v; v + s$", "a55a\n"},
    {"ATextThatIsNoNumberIsAMismatch", "v = \"abc\"\nDebug.Print v + 1", "run-time error 13: Type mismatch"},
    {"ATextReadAsANumber", "v = \" 1,234.5 \": w = \"&H10\": x = \"-2E1\"\nDebug.Print v + 0; w + 0; x + 0",
     " 1234.5  16 -20 \n"},
    {"IntegerOverflowBecomesLong", "v = 32767\nv = v + 1\nDebug.Print v; VarType(v); VarType(300 * CVar(300))",
     " 32768  3  3 \n"},
    {"LongOverflowBecomesDouble", "v = 2147483647\nv = v + 1\nDebug.Print v; VarType(v)", " 2147483648  5 \n"},
    {"TypedIntegersStillOverflow", "i% = 32767\nv = i% + 1", "run-time error 6: Overflow"},
    {"DivisionOfIntegersIsSingle", "v = 7\nDebug.Print v / 2; VarType(v / 2); v \\ 2; v Mod 4; VarType(v \\ 2)",
     " 3.5  4  3  3  2 \n"},
    {"ATextInAVariantComparesAsANumberBesideATypedNumber", "v = \"10\"\nDebug.Print v > 9; v = 10; v < 9",
     "-1 -1  0 \n"},
    {"TwoVariantsTheNumberIsTheSmaller", "v = \"10\": w = 99\nDebug.Print v > w; w < v; w = v", "-1 -1  0 \n"},
    {"ATypedStringComparesAsText", "v = 5\nDebug.Print \"abc\" > v; \"10\" < v", "-1 -1 \n"},
    {"ATextThatIsNoNumberComparedToANumber", "v = \"abc\"\nDebug.Print v > 9", "run-time error 13: Type mismatch"},
    {"DatesAddAndSubtract",
     "d = CVDate(\"9/13/93\")\nDebug.Print d; VarType(d); d + 1; d - CVDate(\"9/1/93\"); VarType(d - 1)",
     "9/13/93 7 9/14/93 12  7 \n"},
    {"DatesCompareAsNumbers", "d = CVDate(\"9/13/93\")\nDebug.Print d > CVDate(\"1/1/93\"); d = 34225", "-1 -1 \n"},
    {"DatesPrintAsTheirParts",
     "Debug.Print CVDate(\"9/13/93 1:05 PM\"); \"|\"; CVDate(\"13:05:30\"); \"|\"; CVDate(1.5)",
     "9/13/93 1:05:00 PM|1:05:30 PM|12/31/99 12:00:00 PM\n"},
};

const ProgramCase kVariantConversions[] = {
    {"IntoTypedVariables",
     "v = \"12\"\ni% = v: s$ = v + 1: d# = v\nDebug.Print i%; s$; d#\nv = 2.5\ni% = v\ns$ = v\nDebug.Print i%; s$",
     " 12 13 12 \n 2 2.5\n"},
    {"ATextThatIsNoNumberIntoANumber", "v = \"x\"\ni% = v", "run-time error 13: Type mismatch"},
    {"NullIntoATypedVariable", "v = Null\ni% = v", "run-time error 94: Invalid use of Null"},
    {"EmptyIntoTypedVariables", "Dim v\ni% = 7: s$ = \"x\"\ni% = v: s$ = v\nDebug.Print i%; \"[\"; s$; \"]\"",
     " 0 []\n"},
    {"CStrAndCVar", "Debug.Print CStr(5); CStr(1.5); CStr(-0.25); VarType(CVar(5)); VarType(CVar(\"5\"))",
     "51.5-.25 2  8 \n"},
    {"CStrOfNull", "Debug.Print CStr(Null)", "run-time error 94: Invalid use of Null"},
    {"TheConversionsReadTexts", "Debug.Print CInt(\"12\"); CLng(\"70000\"); CDbl(\" 2.5 \"); CCur(\"$1,000.25\")",
     " 12  70000  2.5  1000.25 \n"},
    {"CVDateOfNumbersAndTexts",
     "Debug.Print CVDate(34225); \"|\"; CVDate(\"September 13, 1993\"); \"|\"; IsNull(CVDate(Null))",
     "9/13/93|9/13/93|-1 \n"},
    {"CVDateOfNoDate", "Debug.Print CVDate(\"tomorrow\")", "run-time error 13: Type mismatch"},
    {"VarTypeOfEachKind",
     "Dim v\nDebug.Print VarType(v); VarType(Null); VarType(1); VarType(70000); VarType(1.5!); VarType(1.5); "
     "VarType(1@); VarType(CVDate(1)); VarType(\"\")",
     " 0  1  2  3  4  5  6  7  8 \n"},
    {"IsNumeric",
     "Dim v\nDebug.Print IsNumeric(\"12\"); IsNumeric(\" 1,234.5 \"); IsNumeric(\"&HFF\"); IsNumeric(\"1E3\"); "
     "IsNumeric(\"abc\"); IsNumeric(\"\"); IsNumeric(v); IsNumeric(Null); IsNumeric(5); IsNumeric(\"1E999\")",
     "-1 -1 -1 -1  0  0 -1  0 -1  0 \n"},
    {"IsDate",
     "Debug.Print IsDate(\"9/13/93\"); IsDate(\"September 13, 1993\"); IsDate(\"13:05\"); IsDate(\"9/13/93 1:05 PM\"); "
     "IsDate(\"12\"); IsDate(\"x\"); IsDate(5); IsDate(Now)",
     "-1 -1 -1 -1  0  0  0 -1 \n"},
    {"IsEmptyAndIsNull",
     "Dim v\nDebug.Print IsEmpty(v); IsNull(v); IsEmpty(0)\nv = Null\nDebug.Print IsEmpty(v); IsNull(v)",
     "-1  0  0 \n 0 -1 \n"},
    {"TrueAndFalse", "Debug.Print True; False; VarType(True); Not False", "-1  0  2 -1 \n"},
    {"AssignedEmptyAgain", "v = 5\nv = Empty\nDebug.Print IsEmpty(v)", "-1 \n"},
    // Empty is no keyword before 4.0: an untouched Variant of that name, which programs also count with.
    {"EmptyIsAVariableToo", "For Empty = 0 To 2\nDebug.Print Empty;\nNext Empty", " 0  1  2 "},
};

// The functions without $ give Variants; with $ they give Strings (and Null is an error).
const ProgramCase kVariantFunctions[] = {
    {"TextFunctionsGiveVariants",
     "Debug.Print Left(\"abc\", 2); Right(\"abc\", 1); Mid(\"abcd\", 2, 2); UCase(\"a\"); LCase(\"B\"); \"[\"; "
     "Trim(\"  a  \"); LTrim(\" b\"); RTrim(\"c \"); \"]\"; VarType(Left(\"abc\", 2))",
     "abcbcAb[abc] 8 \n"},
    {"TheyPassNullThrough",
     "v = Null\nDebug.Print IsNull(Left(v, 1)); IsNull(Trim(v)); IsNull(UCase(v)); IsNull(Mid(v, 1)); "
     "IsNull(Str(v)); IsNull(Hex(v))",
     "-1 -1 -1 -1 -1 -1 \n"},
    {"WithTheirDollarNullIsAnError", "v = Null\nx$ = Left$(v, 1)", "run-time error 94: Invalid use of Null"},
    {"NumbersGoInAsTheirTexts", "Debug.Print Left(12345, 2); Len(CVar(123)); Trim$(\" x \"); Str(5); Hex(255); Oct(8)",
     "12 3 x 5FF10\n"},
    {"MoreOfThem", "Debug.Print Chr(65); Space(2); String(3, \"x\"); String(2, 66); Format(3.5, \"0.00\")",
     "A  xxxBB3.50\n"},
    {"ErrorAsAFunction", "Debug.Print Error(11); \"|\"; Error$(13); \"|\"; Error$",
     "Division by zero|Type mismatch|\n"},
    {"ErrorAfterAnError", "On Error Resume Next\nx = 1 / 0\nDebug.Print Err; Error", " 11 Division by zero\n"},
    {"AVariantForCounter", "For v = 1 To 3: Debug.Print v;: Next\nFor v = 2 To 1 Step -0.5: Debug.Print v;: Next",
     " 1  2  3  2  1.5  1 "},
    {"SelectCaseOnAVariant",
     "v = \"5\"\nSelect Case v\nCase 1 To 4: Debug.Print \"low\"\nCase 5: Debug.Print \"five\"\nEnd Select", "five\n"},
    {"AVariantParameterAndResult",
     "Function Twice (x)\nTwice = x + x\nEnd Function\nSub Main ()\nDebug.Print Twice(2); Twice(\"a\"); "
     "VarType(Twice(2))\nEnd Sub",
     " 4 aa 2 \n"},
    {"ATypedVariableGoesToAVariantParameterAsACopy",
     "Sub Bump (v)\nv = v + 1\nEnd Sub\nSub Main ()\ni% = 1: w = 1\nBump i%\nBump w\nDebug.Print i%; w\nEnd Sub",
     " 1  2 \n"},
    {"VariantArrays",
     "Dim a(2)\na(0) = 1: a(1) = \"two\": a(2) = Null\nDebug.Print a(0); a(1); IsNull(a(2)); VarType(a(1))",
     " 1 two-1  8 \n"},
    {"TextsInVariantsSurviveReDimAndErase",
     "ReDim a(3) As Variant\nFor i% = 0 To 3: a(i%) = String(100, 65 + i%): Next\nReDim a(1)\na(1) = \"x\"\n"
     "Erase a\nReDim a(2)\nDebug.Print IsEmpty(a(1)); Len(a(1))",
     "-1  0 \n"},
};

const ProgramCase kNamedFormats[] = {
    {"Numbers",
     "x = 1234.5\nDebug.Print Format(x, \"General Number\"); \"|\"; Format(x, \"Currency\"); \"|\"; "
     "Format(-x, \"Currency\"); \"|\"; Format(x, \"Fixed\"); \"|\"; Format(0.5, \"Fixed\"); \"|\"; "
     "Format$(x, \"Standard\"); \"|\"; Format(0.125, \"Percent\"); \"|\"; Format(x, \"Scientific\")",
     "1234.5|$1,234.50|($1,234.50)|1234.50|0.50|1,234.50|12.50%|1.23E+03\n"},
    {"Truths",
     "Debug.Print Format(0, \"Yes/No\"); Format(5, \"yes/no\"); Format(-1, \"True/False\"); Format(0, \"On/Off\")",
     "NoYesTrueOff\n"},
    {"DatesAndTimes",
     "d = CVDate(\"9/13/93 1:05:30 PM\")\nDebug.Print Format(d, \"General Date\"); \"|\"; Format(d, \"Long Date\"); "
     "\"|\"; Format(d, \"Medium Date\"); \"|\"; Format(d, \"Short Date\"); \"|\"; Format(d, \"Long Time\"); \"|\"; "
     "Format(d, \"Medium Time\"); \"|\"; Format(d, \"Short Time\"); \"|\"; Format(d)",
     "9/13/93 1:05:30 PM|Monday, September 13, 1993|13-Sep-93|9/13/93|1:05:30 PM|01:05 PM|13:05|9/13/93 1:05:30 PM\n"},
    {"Texts",
     "Debug.Print Format(\"abc\", \">\"); \"|\"; Format(\"abc\", \"@@@@@\"); \"|\"; Format(\"abc\", \"!@@@@@\"); "
     "\"|\"; Format(\"abcdef\", \"@@-@@\"); \"|\"; Format(\"12\", \"0.00\"); \"|\"; Format(\"x\", \"0.00\"); "
     "\"|\"; Format(Null); \"|\"; Format(\"AbC\", \"<&&&\")",
     "ABC|  abc|abc  |abcd-ef|12.00|x||abc\n"},
};

// Like, IIf, Choose, ReDim Preserve and DefVar, which Visual Basic 2.0 and 3.0 added.
const ProgramCase kLaterStatements[] = {
    {"LikePatterns",
     "Debug.Print \"abc\" Like \"a*\"; \"abc\" Like \"a?c\"; \"a1c\" Like \"a#c\"; \"abc\" Like \"[a-c]b[!x]\"; "
     "\"abc\" Like \"A*\"; \"\" Like \"*\"; \"ab\" Like \"a\"; \"a*b\" Like \"a[*]b\"",
     "-1 -1 -1 -1  0 -1  0 -1 \n"},
    {"LikeIsAComparisonAndGivesNullForNull",
     "r$ = \"OK>\"\nIf r$ Like \"*>\" = True Then Debug.Print \"prompt\";\nDebug.Print IsNull(Null Like \"x\")",
     "prompt-1 \n"},
    {"ABracketNeverClosed", "Debug.Print \"a\" Like \"[a\"", "run-time error 93: Invalid pattern string"},
    {"LikeUnderOptionCompareText", "Option Compare Text\nSub Main ()\nDebug.Print \"ABC\" Like \"a[a-c]c\"\nEnd Sub",
     "-1 \n"},
    {"IIfAndChoose",
     "x = 5\nDebug.Print IIf(x > 3, \"big\", \"small\"); IIf(0, 1, 2); Choose(2, \"a\", \"b\", \"c\"); "
     "IsNull(Choose(4, \"a\", \"b\", \"c\")); Choose(1.6, 10, 20)",
     "big 2 b-1  20 \n"},
    {"ReDimPreserveKeepsWhatBothHold",
     "ReDim a(3) As Integer, s(1) As String, v(1)\nFor i% = 0 To 3: a(i%) = i% * 10: Next\ns(1) = \"kept\": v(1) = \"too\"\n"
     "ReDim Preserve a(5)\nReDim Preserve s(2), v(2)\nDebug.Print a(3); a(5); s(1); v(1); UBound(a)\n"
     "ReDim Preserve a(1)\nDebug.Print a(1); UBound(a)",
     " 30  0 kepttoo 5 \n 10  1 \n"},
    {"ReDimPreserveOfTwoDimensions",
     "ReDim m(1, 1) As Integer\nm(1, 1) = 11: m(0, 1) = 1\nReDim Preserve m(1, 3)\nDebug.Print m(1, 1); m(0, 1); m(1, 3)",
     " 11  1  0 \n"},
    {"DefVarAndDefInt", "DefInt I-N\nDefVar V\nSub Main ()\ni = 2.6: v = 2.6\nDebug.Print i; v; VarType(v)\nEnd Sub",
     " 3  2.6  5 \n"},
};

// Without Option Compare Text texts compare by their bytes.
const ProgramCase kOptionCompare[] = {
    {"BinaryByDefault", "Debug.Print \"a\" = \"A\"; \"a\" < \"B\"", " 0  0 \n"},
    {"TextIgnoresCase",
     "Option Compare Text\nSub Main ()\nv = \"abc\"\nDebug.Print \"a\" = \"A\"; \"a\" < \"B\"; v = \"ABC\"; "
     "\"Zebra\" > \"apple\"\nEnd Sub",
     "-1 -1 -1 -1 \n"},
    {"InStrAndStrCompTakeItUnlessTold",
     "Option Compare Text\nSub Main ()\nDebug.Print InStr(\"abcABC\", \"C\"); InStr(4, \"abcABC\", \"c\", 0); "
     "StrComp(\"a\", \"A\"); StrComp(\"a\", \"B\", 0); IsNull(StrComp(Null, \"x\"))\nEnd Sub",
     " 3  0  0  1 -1 \n"},
    {"InStrAndStrCompBinaryByDefault",
     "Debug.Print InStr(\"abcABC\", \"C\"); InStr(2, \"abcABC\", \"c\", 1); StrComp(\"a\", \"B\"); StrComp(\"b\", \"b\")",
     " 6  3  1  0 \n"},
    {"TextInSelectCase",
     "Option Compare Text\nSub Main ()\nSelect Case \"YES\"\nCase \"yes\": Debug.Print \"matched\"\nEnd Select\nEnd Sub",
     "matched\n"},
};

class VariantOperators : public LaterProgramCases {};
class VariantConversions : public LaterProgramCases {};
class VariantFunctions : public LaterProgramCases {};
class OptionCompare : public LaterProgramCases {};
class NamedFormats : public LaterProgramCases {};
class LaterStatements : public LaterProgramCases {};
PROGRAM_CASES(LaterStatements, kLaterStatements);
PROGRAM_CASES(NamedFormats, kNamedFormats);
PROGRAM_CASES(VariantOperators, kVariantOperators);
PROGRAM_CASES(VariantConversions, kVariantConversions);
PROGRAM_CASES(VariantFunctions, kVariantFunctions);
PROGRAM_CASES(OptionCompare, kOptionCompare);

class LaterChecking : public BasicFixture {
protected:
    LaterChecking() { language = vbhost::basic::Language::VisualBasic3; }
};

// Typed operands keep their strict rules: a String and a number neither add nor compare.
TEST_F(LaterChecking, TypedTextsAndNumbersStillDoNotMix) {
    EXPECT_THAT(
        Problems("Sub Main ()\nx = \"12\" + 3\ny = \"a\" = 1\nTrue = 0\nz = Null(1)\nDate = \"1/1/93\"\nEnd Sub\n"),
        ElementsAre("TEST.BAS:2: Type mismatch: String + Integer", "TEST.BAS:3: Type mismatch: String = Integer",
                    "TEST.BAS:4: True is a constant and cannot change", "TEST.BAS:5: Null is a constant",
                    "TEST.BAS:6: the machine's date and time cannot be set from a program here"));
}

// In Visual Basic 1.0 a name with no type is a Single, and True is a name like any other.
TEST_F(LaterChecking, TheFirstVersionKeepsItsSingles) {
    language = vbhost::basic::Language::VisualBasic1;
    EXPECT_EQ(Run("x = 1\nDebug.Print x / 3; True; Now > 1"), " .3333333  0 -1 \n");
    language = vbhost::basic::Language::VisualBasic3;
    EXPECT_EQ(Run("x = \"a\"\nDebug.Print x; True; VarType(x)"), "a-1  8 \n");
}

}  // namespace
