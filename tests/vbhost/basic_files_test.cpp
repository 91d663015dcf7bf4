// The file statements and functions, on the machine's C: drive (a temporary folder).
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/faulty_drive.h"
#include "tests/vbhost/basic_cases.h"

namespace {

std::string HostText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const ProgramCase kFileStatements[] = {
    {"PrintThenLineInput",
     "Open \"T.TXT\" For Output As #1\nPrint #1, \"one\"; 2\nPrint #1, \"a\", \"b\"\nPrint #1, \"c\";\nPrint #1, \"d\"\n"
     "Close #1\nOpen \"T.TXT\" For Input As #1\nDo While Not EOF(1)\nLine Input #1, s$\nDebug.Print \"[\" & s$ & \"]\"\n"
     "Loop\nClose",
     "[one 2 ]\n[a             b]\n[cd]\n"},
    {"WriteThenInput",
     "Open \"W.TXT\" For Output As #1\nWrite #1, \"x,y\", 5, -1.5, \"q\"\nWrite #1, 7\nClose\n"
     "Open \"W.TXT\" For Input As #1\nInput #1, a$, n%, d#, b$, m&\nDebug.Print a$; n%; d#; b$; m&\nClose",
     "x,y 5 -1.5 q 7 \n"},
    {"InputSplitsUnquotedFields",
     "Open \"F.TXT\" For Output As #1\nPrint #1, \"  alpha beta , 12 34\"\nClose\nOpen \"F.TXT\" For Input As #1\n"
     "Input #1, a$, x%, y%\nDebug.Print \"[\" & a$ & \"]\"; x%; y%\nClose",
     "[alpha beta] 12  34 \n"},
    {"AppendAddsAtTheEnd",
     "Open \"A.TXT\" For Output As #1: Print #1, \"1\": Close\nOpen \"A.TXT\" For Append As #1: Print #1, \"2\": Close\n"
     "Open \"A.TXT\" For Input As #1\nDebug.Print LOF(1); Input$(LOF(1), #1)\nClose",
     " 6 1\r\n2\r\n\n"},
    {"RecordsByNumber",
     "Type Rec\nN As Integer\nS As String * 4\nEnd Type\nSub Main ()\nDim r As Rec\n"
     "Open \"R.DAT\" For Random As #1 Len = Len(r)\nr.N = 1: r.S = \"one\": Put #1, 1, r\n"
     "r.N = 2: r.S = \"two\": Put #1, 2, r\nGet #1, 1, r\nDebug.Print r.N; r.S; LOF(1); Loc(1); Seek(1)\n"
     "Get #1, , r\nDebug.Print r.N; EOF(1);\nGet #1, , r\nDebug.Print EOF(1)\nClose\nEnd Sub",
     " 1 one  12  1  2 \n 2  0 -1 \n"},
    {"StringsInARandomFileKeepTheirLength",
     "Open \"S.DAT\" For Random As #1 Len = 10\ns$ = \"abc\": Put #1, 1, s$\ns$ = \"\": Get #1, 1, s$\n"
     "Debug.Print \"[\" & s$ & \"]\"; LOF(1)\nClose",
     "[abc] 5 \n"},
    // A shorter record leaves the rest of its length as it was; the file ends with the data.
    {"AShortRecordLeavesTheRestOfItsLength",
     "Open \"P.DAT\" For Random As #1 Len = 4\nx& = &H44434241: Put #1, 1, x&\ny% = &H5A59: Put #1, 1, y%\n"
     "Put #1, 3, y%\nPut #1, , y%\nClose\nOpen \"P.DAT\" For Binary As #1\ns$ = Space$(LOF(1)): Get #1, , s$\n"
     "For i = 1 To Len(s$): Debug.Print Asc(Mid$(s$, i, 1));: Next\nClose",
     " 89  90  67  68  0  0  0  0  89  90  0  0  89  90 "},
    {"BinaryBytes",
     "Open \"B.DAT\" For Binary As #1\nx% = 258: Put #1, , x%\nt$ = \"hey\": Put #1, , t$\nDebug.Print LOF(1); Loc(1)\n"
     "Seek #1, 2\ny$ = \"  \": Get #1, , y$\nDebug.Print Asc(y$); Mid$(y$, 2)\nClose",
     " 5  5 \n 1 h\n"},
    {"FreeFileAndFileAttr",
     "n% = FreeFile\nOpen \"X.TXT\" For Output As n%\nDebug.Print n%; FreeFile; FileAttr(n%, 1)\nClose n%",
     " 1  2  2 \n"},
    {"KillNameAndDir",
     "Open \"K1.TXT\" For Output As #1: Close\nOpen \"K2.TXT\" For Output As #1: Close\nName \"K2.TXT\" As \"K3.TXT\"\n"
     "f$ = Dir$(\"K*.TXT\")\nDo While f$ <> \"\"\nDebug.Print f$; \" \";\nf$ = Dir$\nLoop\nKill \"K*.TXT\"\n"
     "Debug.Print \"[\" & Dir$(\"K*.*\") & \"]\"",
     "K1.TXT K3.TXT []\n"},
    {"FoldersAndTheCurrentDirectory",
     "MkDir \"SUB\"\nChDir \"SUB\"\nDebug.Print CurDir$\nOpen \"IN.TXT\" For Output As #1: Close\nChDir \"\\\"\n"
     "Debug.Print Dir$(\"SUB\\*.*\"); \" \"; CurDir$(\"C\")\nKill \"SUB\\IN.TXT\"\nRmDir \"SUB\"",
     "C:\\SUB\nIN.TXT C:\\\n"},
};

const ProgramCase kDevices[] = {
    {"NulIsEmptyAndTakesWritesInEveryFolder",
     "MkDir \"SUB\"\nOpen \"NUL\" For Input As #1\nDebug.Print EOF(1); LOF(1)\nClose\n"
     "Open \"SUB\\NUL.TXT\" For Output As #1\nPrint #1, \"gone\"\nClose\nDebug.Print Dir$(\"SUB\\*.*\") = \"\"",
     "-1  0 \n-1 \n"},
    {"ASerialPortIsNotThere", "Open \"COM1\" For Output As #1", "run-time error 68: Device unavailable"},
};

const ProgramCase kFileErrors[] = {
    {"OpeningAMissingFile", "Open \"NONE.TXT\" For Input As #1", "run-time error 53: File not found"},
    {"AMissingFolder", "Open \"NOPE\\X.TXT\" For Output As #1", "run-time error 76: Path not found"},
    {"FileNumberZero", "Open \"X.TXT\" For Output As #0", "run-time error 52: Bad file name or number"},
    {"AFileNotOpen", "Print #3, \"x\"", "run-time error 52: Bad file name or number"},
    {"TheSameNumberTwice", "Open \"X.TXT\" For Output As #1\nOpen \"Y.TXT\" For Output As #1",
     "run-time error 55: File already open"},
    {"TheSameFileForOutputTwice", "Open \"X.TXT\" For Output As #1\nOpen \"X.TXT\" For Append As #2",
     "run-time error 55: File already open"},
    {"ReadingPastTheEnd", "Open \"E.TXT\" For Output As #1: Close\nOpen \"E.TXT\" For Input As #1\nLine Input #1, s$",
     "run-time error 62: Input past end of file"},
    {"WritingToAnInputFile", "Open \"E.TXT\" For Output As #1: Close\nOpen \"E.TXT\" For Input As #1\nPrint #1, 1",
     "run-time error 54: Bad file mode"},
    {"KillingWhatIsNotThere", "Kill \"GONE.TXT\"", "run-time error 53: File not found"},
    {"KillingAnOpenFile", "Open \"O.TXT\" For Output As #1\nKill \"O.TXT\"", "run-time error 55: File already open"},
    {"RenamingOntoAFile",
     "Open \"P.TXT\" For Output As #1: Close\nOpen \"Q.TXT\" For Output As #1: Close\n"
     "Name \"P.TXT\" As \"Q.TXT\"",
     "run-time error 58: File already exists"},
    {"ANameDosRefuses", "Open \"BAD|NAME\" For Output As #1", "run-time error 64: Bad file name"},
    {"RemovingAFolderThatIsNotEmpty", "MkDir \"F\"\nOpen \"F\\X\" For Output As #1: Close\nRmDir \"F\"",
     "run-time error 75: Path/File access error"},
    {"AnUnknownDrive", "ChDrive \"Q\"", "run-time error 68: Device unavailable"},
    {"DirWithoutASearch", "f$ = Dir$", "run-time error 5: Illegal function call"},
    {"AZeroRecordNumber", "Open \"R.DAT\" For Random As #1\nSeek #1, 0", "run-time error 63: Bad record number"},
    {"PastTwoGigabytes", "Open \"HUGE.DAT\" For Binary As #1\ns$ = \"0123456789\"\nPut #1, 2147483640, s$",
     "run-time error 61: Disk full"},
    {"ARecordTooLong", "Open \"R.DAT\" For Random As #1 Len = 2\nx& = 1\nPut #1, 1, x&",
     "run-time error 59: Bad record length"},
};

// Visual Basic 3.0's Variants and variable-length String fields in files.
const ProgramCase kLaterFileStatements[] = {
    {"VariantsWrittenAndInputBack",
     "Open \"V.TXT\" For Output As #1\nWrite #1, \"a\", 5, Null, CVDate(\"9/13/93\"), 2.5, CVDate(\"13:05\")\nClose\n"
     "Open \"V.TXT\" For Input As #1\nLine Input #1, s$\nDebug.Print s$\nClose\nOpen \"V.TXT\" For Input As #1\n"
     "Input #1, a, b, c, d, e, f\nDebug.Print VarType(a); VarType(b); VarType(c); VarType(d); VarType(e); d; \" \"; f\n"
     "Close",
     "\"a\",5,#NULL#,#1993-09-13#,2.5,#13:05:00#\n 8  2  1  7  5 9/13/93 1:05:00 PM\n"},
    {"FileLenFileCopyAndAttributes",
     "Open \"A.TXT\" For Output As #1: Print #1, \"hello\": Close\nFileCopy \"A.TXT\", \"B.TXT\"\n"
     "Debug.Print FileLen(\"A.TXT\"); FileLen(\"B.TXT\"); GetAttr(\"B.TXT\");\nSetAttr \"B.TXT\", 1\n"
     "Debug.Print GetAttr(\"B.TXT\"); FileDateTime(\"B.TXT\") = FileDateTime(\"A.TXT\"); VarType(FileDateTime(\"A.TXT\"))\n"
     "SetAttr \"B.TXT\", 0\nOn Error Resume Next\nx = FileLen(\"NONE.TXT\"): Debug.Print Err;\n"
     "Open \"A.TXT\" For Input As #1: FileCopy \"A.TXT\", \"C.TXT\": Debug.Print Err",
     " 7  7  32  1 -1  7 \n 53  70 \n"},
    {"RecordsWithStringsInARandomFile",
     "Type Msg\nName As String\nN As Integer\nV As Variant\nEnd Type\nSub Main ()\nDim m As Msg, r As Msg\n"
     "Open \"M.DAT\" For Random As #1 Len = 40\nm.Name = \"abc\": m.N = 7: m.V = \"xy\": Put #1, 1, m\n"
     "m.Name = \"longer name\": m.V = 5: Put #1, 2, m\nGet #1, 1, r\nDebug.Print r.Name; r.N; r.V;\nGet #1, 2, r\n"
     "Debug.Print r.Name; r.V; LOF(1)\nClose\nEnd Sub",
     "abc 7 xylonger name 5  59 \n"},
};

class FileStatements : public BasicFixture, public testing::WithParamInterface<ProgramCase> {};

TEST_P(FileStatements, PrintWhatVisualBasicPrints) {
    const ProgramCase& c = GetParam();
    std::string program = c.program;
    std::string output = program.find("Sub Main") != std::string::npos ? RunModule(program) : Run(program);
    std::string error = RunError();
    EXPECT_EQ(error.empty() ? output : output + error, c.output) << program;
}

INSTANTIATE_TEST_SUITE_P(Cases, FileStatements, testing::ValuesIn(kFileStatements), CaseName);
INSTANTIATE_TEST_SUITE_P(Errors, FileStatements, testing::ValuesIn(kFileErrors), CaseName);
INSTANTIATE_TEST_SUITE_P(Devices, FileStatements, testing::ValuesIn(kDevices), CaseName);

class LaterFileStatements : public LaterProgramCases {};
PROGRAM_CASES(LaterFileStatements, kLaterFileStatements);

using ProgramFiles = BasicFixture;

TEST_F(ProgramFiles, LandOnTheMappedDriveWithDosLineEnds) {
    Run("Open \"OUT.TXT\" For Output As #1\nPrint #1, \"x\"; 1.5\nWrite #1, \"y\", 2\nClose");
    EXPECT_EQ(HostText(HostPath("OUT.TXT")), "x 1.5 \r\n\"y\",2\r\n");
}

TEST_F(ProgramFiles, AreClosedWhenTheProgramEnds) {
    Run("Open \"KEEP.TXT\" For Output As #1\nPrint #1, \"kept\"\nEnd");
    EXPECT_EQ(HostText(HostPath("KEEP.TXT")), "kept\r\n");
    // Nothing of the program holds the file: an exclusive open succeeds.
    EXPECT_EQ(CallInteger("FSIZEN", {"KEEP.TXT"}), 6);
}

// What a program writes with Print # the library reads byte for byte, and the other way round.
const char kLibraryFileDeclarations[] =
    "Declare Function FOPEN Lib \"VUDAZO\" (ByVal FileName As String, Handle As Integer) As Integer\n"
    "Declare Function FCREAT Lib \"VUDAZO\" (ByVal FileName As String, Handle As Integer) As Integer\n"
    "Declare Function FCLOSE Lib \"VUDAZO\" (Handle As Integer) As Integer\n"
    "Declare Function FREADSTR Lib \"VUDAZO\" (Text As String, ByVal Handle As Integer, Count As Integer) As Integer\n"
    "Declare Function FWRITESTR Lib \"VUDAZO\" (Text As String, ByVal Handle As Integer, Count As Integer) As Integer\n";

TEST_F(ProgramFiles, WrittenWithPrintAreReadByTheLibrary) {
    std::string output =
        RunModule(std::string(kLibraryFileDeclarations) +
                  "Sub Main ()\nOpen \"INTER.TXT\" For Output As #1\nPrint #1, \"Hello\"; 42; \"\xE9\"\n"
                  "Close #1\nDim h As Integer, n As Integer\nr% = FOPEN(\"INTER.TXT\", h)\n"
                  "s$ = Space$(80)\nr% = FREADSTR(s$, h, n)\nDebug.Print r%; n; Left$(s$, n);\n"
                  "Debug.Print FCLOSE(h)\nEnd Sub\n");
    EXPECT_EQ(output, " 0  12 Hello 42 \xE9\r\n 0 \n");
    EXPECT_EQ(HostText(HostPath("INTER.TXT")), "Hello 42 \xE9\r\n");
}

TEST_F(ProgramFiles, WrittenByTheLibraryAreReadWithLineInput) {
    std::string output = RunModule(std::string(kLibraryFileDeclarations) +
                                   "Sub Main ()\nDim h As Integer, n As Integer\nr% = FCREAT(\"LIB.TXT\", h)\n"
                                   "s$ = \"first\" + Chr$(13) + Chr$(10) + \"second\"\nr% = FWRITESTR(s$, h, n)\n"
                                   "r% = FCLOSE(h)\nOpen \"LIB.TXT\" For Input As #1\nLine Input #1, a$\n"
                                   "Line Input #1, b$\nDebug.Print n; a$; \"|\"; b$; EOF(1)\nClose\nEnd Sub\n");
    EXPECT_EQ(output, " 13 first|second-1 \n");
}

TEST_F(ProgramFiles, ShareTheirSharingWithTheLibrary) {
    std::string output = RunModule(std::string(kLibraryFileDeclarations) +
                                   "Sub Main ()\nOpen \"SH.TXT\" For Output As #1\nDim h As Integer\n"
                                   "Debug.Print FOPEN(\"SH.TXT\", h);\nClose #1\nDebug.Print FOPEN(\"SH.TXT\", h)\n"
                                   "r% = FCLOSE(h)\nEnd Sub\n");
    EXPECT_EQ(output, " 32  0 \n");
}

}  // namespace

namespace {

// A drive with room for 100 bytes, and a command line.
class SmallDrive : public BasicFixture {
protected:
    SmallDrive()
        : BasicFixture([](win16::MachineConfiguration& configuration) {
              configuration.dos.drives[0].capacity = 100;
              configuration.dos.commandTail = "  /quiet FILE.TXT";
          }) {}
};

TEST_F(SmallDrive, AFullDiskIsError61) {
    Run("Open \"BIG.TXT\" For Output As #1\nPrint #1, String$(200, \"x\")");
    EXPECT_EQ(RunError(), "run-time error 61: Disk full");
}

TEST_F(SmallDrive, CommandGivesTheCommandLine) { EXPECT_EQ(Run("Debug.Print Command$"), "/quiet FILE.TXT\n"); }

// The host's own disk, full without saying so before a write: Visual Basic's Disk full.
TEST_F(ProgramFiles, AFullHostDiskIsError61) {
    FaultyDrive& drive = MountFaultyDrive(machine, 'C', folder.path());
    drive.FailWritesAfter("FULL.TXT", 1000, ENOSPC);
    Run("Open \"FULL.TXT\" For Output As #1\nFor i% = 1 To 2000\nPrint #1, String$(60, \"x\")\nNext\nClose");
    EXPECT_EQ(RunError(), "run-time error 61: Disk full");
}

using SharedFiles = BasicFixture;

TEST_F(SharedFiles, AFileTheLibraryHoldsIsPermissionDeniedAndAReadOnlyOneIsAnAccessError) {
    WriteHostFile("HELD.TXT", "x");
    std::string output = RunModule(
        "Declare Function FOPEN Lib \"VUDAZO\" (ByVal FileName As String, Handle As Integer) As Integer\n"
        "Declare Function FATTRSET Lib \"VUDAZO\" (ByVal FileName As String, ByVal Attributes As Long) As Integer\n"
        "Sub Main ()\nOn Error Resume Next\nDim h As Integer\nr% = FOPEN(\"HELD.TXT\", h)\n"
        "Open \"HELD.TXT\" For Input As #1\nDebug.Print Err;\nOpen \"RO.TXT\" For Output As #2: Close #2\n"
        "r% = FATTRSET(\"RO.TXT\", 1)\nErr = 0\nOpen \"RO.TXT\" For Output As #2\nDebug.Print Err\nEnd Sub\n");
    EXPECT_EQ(output, " 70  75 \n");
}

}  // namespace
