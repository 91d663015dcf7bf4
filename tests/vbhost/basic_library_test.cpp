// The run-time library: text, number and date functions, Format$, Rnd, and the clock.
#include "tests/vbhost/basic_cases.h"
#include "win16/local_time.h"

namespace {

const ProgramCase kTextFunctions[] = {
    {"CharacterCodes",
     "Debug.Print Asc(\"A\"); Chr$(66) & \"|\" & Hex$(255) & \"|\" & Hex$(-1) & \"|\" & Hex$(-1&) & "
     "\"|\" & Hex$(65535) & \"|\" & Oct$(8)",
     " 65 B|FF|FFFF|FFFFFFFF|FFFF|10\n"},
    {"InStr",
     "Debug.Print InStr(\"hello\", \"l\"); InStr(4, \"hello\", \"l\"); InStr(\"hello\", \"z\"); InStr(\"abc\", \"\")",
     " 3  4  0  1 \n"},
    {"LeftRightMid",
     "Debug.Print Left$(\"hello\", 2) & \"|\" & Right$(\"hello\", 3) & \"|\" & Mid$(\"hello\", 2, 3) & \"|\" & "
     "Mid$(\"hello\", 4) & \"|\" & Mid$(\"hi\", 5) & \"|\" & Left$(\"hi\", 9)",
     "he|llo|ell|lo||hi\n"},
    {"LengthsAndTrimming", "Debug.Print Len(\"hello\"); \"[\" & LTrim$(\"  a \") & \"][\" & RTrim$(\" a  \") & \"]\"",
     " 5 [a ][ a]\n"},
    {"MadeTexts", "Debug.Print \"[\" & Space$(3) & \"]\" & String$(3, \"xy\") & String$(2, 65)", "[   ]xxxAA\n"},
    {"CaseOfWindowsLetters", "Debug.Print UCase$(\"abc\xE0\") & LCase$(\"XY\xC9\")", "ABC\xC0xy\xE9\n"},
    {"NumbersAsBytes", "Debug.Print CVI(MKI$(-2)); CVL(MKL$(100000)); CVS(MKS$(1.5)); CVD(MKD$(0.1)); Len(MKD$(1))",
     "-2  100000  1.5  .1  8 \n"},
    {"AnArgumentOutOfRange", "Debug.Print Left$(\"abc\", -1)", "run-time error 5: Illegal function call"},
    {"NoSuchCharacter", "Debug.Print Chr$(256)", "run-time error 5: Illegal function call"},
    {"AscOfNothing", "Debug.Print Asc(\"\")", "run-time error 5: Illegal function call"},
    {"LenOfVariables",
     "Dim i As Integer, d As Double, f As String * 7\nDebug.Print Len(i); Len(d); Len(f); Len(\"ab\")",
     " 2  8  7  2 \n"},
};

const ProgramCase kNumberFunctions[] = {
    {"AbsAndSgn", "Debug.Print Abs(-5); Abs(-2.5); Sgn(-3); Sgn(0); Sgn(0.1)", " 5  2.5 -1  0  1 \n"},
    {"AbsKeepsTheType", "Dim i As Integer\ni = -32768\nDebug.Print Abs(i)", "run-time error 6: Overflow"},
    {"RootsAndLogarithms", "Debug.Print Sqr(16); Log(Exp(2)); Atn(1) * 4", " 4  2  3.14159265358979 \n"},
    {"SquareRootOfANegative", "Debug.Print Sqr(-1)", "run-time error 5: Illegal function call"},
    {"LogarithmOfZero", "Debug.Print Log(0)", "run-time error 5: Illegal function call"},
    {"Trigonometry", "Debug.Print Sin(0); Cos(0); Tan(0)", " 0  1  0 \n"},
    {"Colours", "Debug.Print QBColor(12); QBColor(1); RGB(255, 0, 0); RGB(0, 0, 255); RGB(300, 1, 0)",
     " 255  8388608  255  16711680  511 \n"},
    {"RndIsVisualBasicsSequence", "Debug.Print Rnd; Rnd; Rnd(1); Rnd(0)", " .7055475  .533424  .5795186  .5795186 \n"},
    {"RndOfANegativeNumberSeeds", "Debug.Print Rnd(-1); Rnd(-1); Rnd", " .224007  .224007  3.584582E-02 \n"},
    {"RandomizeWithASeedRepeatsAfterANegativeRnd",
     "x = Rnd(-1): Randomize 7: a = Rnd\nx = Rnd(-1): Randomize 7: b = Rnd\nDebug.Print a = b; a = Rnd(-1)",
     "-1  0 \n"},
};

const ProgramCase kDateFunctions[] = {
    {"DateSerialCountsFrom1899",
     "d# = DateSerial(1992, 12, 31)\nDebug.Print d#; Day(d#); Month(d#); Year(d#); Weekday(d#)",
     " 33969  31  12  1992  5 \n"},
    {"DateSerialCarriesMonthsAndDays",
     "Debug.Print DateSerial(92, 13, 1); DateSerial(1993, 3, 0); DateSerial(1899, 12, 29)", " 33970  34028 -1 \n"},
    {"DateSerialBefore1753", "Debug.Print DateSerial(1752, 12, 31)", "run-time error 5: Illegal function call"},
    {"DateValueReadsUsDates",
     "Debug.Print DateValue(\"12/31/1992\"); DateValue(\"December 31, 1992\"); DateValue(\"31 Dec 92\")",
     " 33969  33969  33969 \n"},
    {"DateValueOfNoDate", "Debug.Print DateValue(\"2/30/1992\")", "run-time error 13: Type mismatch"},
    {"TimesAreFractionsOfADay",
     "t# = TimeSerial(13, 5, 30)\nDebug.Print t#; t# = TimeValue(\"1:05:30 PM\"); Hour(t#); Minute(t#); Second(t#)",
     " .545486111111111 -1  13  5  30 \n"},
    {"NegativeSerialsHaveTheirTimeAfterTheDay", "Debug.Print Day(-1.25); Hour(-1.25)", " 29  6 \n"},
};

const ProgramCase kFormatPictures[] = {
    {"DigitsAndThousands",
     "Debug.Print Format$(1234.5, \"#,##0.00\"); \"|\"; Format$(5, \"000\"); \"|\"; Format$(0.25, \"#.00\")",
     "1,234.50|005|.25\n"},
    {"HashesDropZeros", "Debug.Print Format$(1.5, \"#.##\"); \"|\"; Format$(0, \"#\"); \"|\"; Format$(0, \"0\")",
     "1.5||0\n"},
    {"PercentAndLiterals",
     "Debug.Print Format$(0.5, \"0%\"); \"|\"; Format$(123, \"$#,##0\"); \"|\"; Format$(7, \"\"\"No.\"\" 0\")",
     "50%|$123|No. 7\n"},
    {"Sections",
     "Debug.Print Format$(-5, \"0;(0)\"); \"|\"; Format$(0, \"0;(0);\"\"zero\"\"\"); \"|\"; Format$(-5, \"0\")",
     "(5)|zero|-5\n"},
    {"Exponents",
     "Debug.Print Format$(1234.5, \"0.00E+00\"); \"|\"; Format$(0.00012, \"0.0E-00\"); \"|\"; Format$(5, \"0E+0\")",
     "1.23E+03|1.2E-04|5E+0\n"},
    {"ScalingByAThousand", "Debug.Print Format$(1234567, \"#,##0,\")", "1,235\n"},
    {"NoPictureIsStrWithoutTheBlank", "Debug.Print Format$(3.5); \"|\"; Format$(-2); \"|\"; Format$(1 / 3)",
     "3.5|-2|.3333333\n"},
    {"DatePictures",
     "d# = DateSerial(1992, 12, 31) + TimeSerial(13, 5, 30)\nDebug.Print Format$(d#, \"mm/dd/yy\"); \"|\"; "
     "Format$(d#, \"dddd, mmmm d, yyyy\"); \"|\"; Format$(d#, \"ddd mmm\")",
     "12/31/92|Thursday, December 31, 1992|Thu Dec\n"},
    {"TimePictures",
     "d# = TimeSerial(13, 5, 30)\nDebug.Print Format$(d#, \"hh:mm:ss AM/PM\"); \"|\"; Format$(d#, \"h:nn\"); \"|\"; "
     "Format$(d#, \"h:mm a/p\")",
     "01:05:30 PM|13:05|1:05 p\n"},
    {"NamedDatePictures",
     "d# = DateSerial(1992, 12, 31) + TimeSerial(13, 5, 30)\nDebug.Print Format$(d#, \"ddddd\"); \"|\"; "
     "Format$(d#, \"dddddd\"); \"|\"; Format$(d#, \"ttttt\"); \"|\"; Format$(d#, \"c\")",
     "12/31/92|Thursday, December 31, 1992|1:05:30 PM|12/31/92 1:05:30 PM\n"},
    {"WeekdayQuarterAndDayOfYear", "d# = DateSerial(1992, 12, 31)\nDebug.Print Format$(d#, \"w q y ww\")",
     "5 4 366 53\n"},
};

class TextFunctions : public ProgramCases {};
class NumberFunctions : public ProgramCases {};
class DateFunctions : public ProgramCases {};
class FormatPictures : public ProgramCases {};
PROGRAM_CASES(TextFunctions, kTextFunctions);
PROGRAM_CASES(NumberFunctions, kNumberFunctions);
PROGRAM_CASES(DateFunctions, kDateFunctions);
PROGRAM_CASES(FormatPictures, kFormatPictures);

using MachineClock = BasicFixture;

TEST_F(MachineClock, NowDateTimeAndTimerReadTheMachinesClock) {
    clock->Set(win16::FromLocal({1992, 12, 31, 4, 13, 5, 30, 0}));
    clock->Advance(std::chrono::milliseconds(250));
    EXPECT_EQ(Run("Debug.Print Date$; \" \"; Time$; Timer; Now"), "12-31-1992 13:05:30 47130.25  33969.5454861111 \n");
    clock->Advance(std::chrono::hours(24));
    EXPECT_EQ(Run("Debug.Print Date$"), "01-01-1993\n");
}

}  // namespace
