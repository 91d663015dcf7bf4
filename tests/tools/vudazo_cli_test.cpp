#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/host_fixture.h"
#include "tests/support/png_picture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_names.h"
#include "tests/tools/run_vudazo.h"
#include "tools/vudazo/command_line.h"
#include "tools/vudazo/shell_words.h"
#include "tools/vudazo/terminal_text.h"
#include "vbhost/declare.h"
#include "vudazo/frame/export_table.h"

namespace {

std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// --- call ---

TEST(VudazoCall, JsonHoldsResultAndEveryByRefParameterInDeclarationOrder) {
    Output run = Vudazo({"call", "--json", "JULIANCVT", "13689325", "0", "0", "0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"result\": 0, \"out\": {\"Month\": 12, \"Day\": 31, \"Year\": 32767}}\n");
    EXPECT_EQ(run.err, "");
}

TEST(VudazoCall, JsonRecordKeepsEveryFieldAtFullLength) {
    Output run = Vudazo({"call", "--json", "PARSEFILESPEC", ".PROFILE", "{}"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"result\": -1, \"out\": {\"Record\": {\"Drive\": \"  \", \"Directory\": \"" +
                           std::string(64, ' ') + "\", \"FileName\": \"        \", \"Extension\": \"PRO\"}}}\n");
}

TEST(VudazoCall, JsonStringsHaveOneCodePointPerByte) {
    Output run = Vudazo({"call", "--json", "REVERSESTR", "\\xE9t\\xFF\\x01"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"result\": \"\\u0001\xC3\xBFt\xC3\xA9\", \"out\": {}}\n");
}

TEST(VudazoCall, JsonFloatingNumbersReadBackAsTheValuesTheLibraryWrote) {
    EXPECT_EQ(Vudazo({"call", "--json", "SWAPD", "0.1", "3.14159265358979311"}).out,
              "{\"result\": null, \"out\": {\"First\": 3.141592653589793, \"Second\": 0.1}}\n");
    EXPECT_EQ(Vudazo({"call", "--json", "SWAPS", "1.0000001", "16777217"}).out,
              "{\"result\": null, \"out\": {\"First\": 16777216, \"Second\": 1.0000001}}\n");
    // Plain output keeps Visual Basic's 15 and 7 digits.
    EXPECT_EQ(Vudazo({"call", "SWAPD", "0.1", "3.14159265358979311"}).out, "First = 3.14159265358979\nSecond = 0.1\n");
    EXPECT_EQ(Vudazo({"call", "SWAPS", "1.0000001", "16777217"}).out, "First = 1.677722e+07\nSecond = 1\n");
}

struct TextCase {
    std::vector<std::string> words;
    std::string out;
};

class VudazoCallText : public ::testing::TestWithParam<TextCase> {};

TEST_P(VudazoCallText, PrintsResultThenByRefParameters) {
    Output run = Vudazo(GetParam().words);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, VudazoCallText,
                         ::testing::Values(
                             // Arguments after NAME are never options, so negative numbers need no "--".
                             TextCase{{"call", "MAXI", "-1", "1"}, "MAXI = 1\n"},
                             TextCase{{"call", "--", "MAXI", "-1", "-5"}, "MAXI = -1\n"},
                             TextCase{{"call", "MAXI", "&H7FFF", "1"}, "MAXI = 32767\n"},
                             TextCase{{"call", "SWAPSTR", "left", "right"}, "First = right\nSecond = left\n"},
                             TextCase{{"call", "ARRAYTOTI", "[1,2,-3]", "3"}, "ARRAYTOTI = 0\nFirst = [1,2,-3]\n"},
                             // Backslashes before anything but x and another backslash stand for themselves.
                             TextCase{{"call", "PARSEFILESPEC", "C:\\DOS\\FORMAT.COM", "{}"},
                                      "PARSEFILESPEC = 0\nRecord = {Drive=C:,Directory=" + Padded("\\DOS\\", 64) +
                                          ",FileName=FORMAT  ,Extension=COM}\n"}),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return TestName(info.param.words); });

// --- text between the terminal's UTF-8 and Windows-1252 ---

class VudazoTerminalText : public ::testing::TestWithParam<NamedRun> {};

TEST_P(VudazoTerminalText, ArgumentsAndPlainOutputAreConverted) {
    Output run = Vudazo(GetParam().words);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, VudazoTerminalText,
                         ::testing::Values(NamedRun{"LatinLetter", {"call", "ASCII", "\xC3\xA9"}, "ASCII = 233\n"},
                                           NamedRun{"EuroSign", {"call", "ASCII", "\xE2\x82\xAC"}, "ASCII = 128\n"},
                                           NamedRun{"BackToTheTerminal",
                                                    {"call", "REVERSESTR", "\xC3\xA9lan\xE2\x82\xAC"},
                                                    "REVERSESTR = \xE2\x82\xAC"
                                                    "nal\xC3\xA9\n"},
                                           // An escape is a raw byte; 0x81, undefined in Windows-1252, shows as U+0081.
                                           NamedRun{"EscapesStayRawBytes",
                                                    {"call", "REVERSESTR", "\\xE9\\x81"},
                                                    "REVERSESTR = \xC2\x81\xC3\xA9\n"},
                                           NamedRun{"NotUtf8StaysAByte", {"call", "ASCII", "\xE9"}, "ASCII = 233\n"},
                                           // JSON keeps one code point a byte: 0x80 is U+0080 there, not the euro sign.
                                           NamedRun{"JsonCodePointsAreBytes",
                                                    {"call", "--json", "REVERSESTR", "\xE2\x82\xAC\xC3\xA9"},
                                                    "{\"result\": \"\xC3\xA9\xC2\x80\", \"out\": {}}\n"}),
                         &RunName);

TEST(VudazoTerminalTextBatch, VariablesAndPrintedValuesAreConverted) {
    Output run = Vudazo({"batch"}, ":dim S AS STRING = '\xC3\xA9t\xC3\xA9'\n:print S\nASCII @S\n");
    EXPECT_EQ(run.out, "\xC3\xA9t\xC3\xA9\nASCII = 233\n");
}

TEST(VudazoTerminalTextBytes, EveryByteGoesToTheTerminalAndBack) {
    std::string bytes;
    for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
    EXPECT_EQ(cli::FromTerminal(cli::ToTerminal(bytes)), bytes);
    EXPECT_EQ(cli::ToTerminal("\x80\x9F\xFF"), "\xE2\x82\xAC\xC5\xB8\xC3\xBF");
}

TEST(VudazoTerminalTextErrors, ACharacterWithoutACodeIsRefused) {
    Output run = Vudazo({"call", "ASCII", "\xE4\xB8\xAD"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("U+4E2D"), std::string::npos) << run.err;
}

// --- errors ---

struct ErrorCase {
    std::vector<std::string> words;
    std::string message;  // a part of the one line on standard error
    int status = 2;       // 2 for the command line's fault, 1 for the call's own
};

class VudazoErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(VudazoErrors, ExitWithOneLineOnStandardErrorOnly) {
    Output run = Vudazo(GetParam().words);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.out, "");
    ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(run.err.starts_with("vudazo: ")) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, VudazoErrors,
                         ::testing::Values(ErrorCase{{"call", "NOSUCH", "1"}, "no such export: NOSUCH"},
                                           ErrorCase{{"call", "--json", "NOSUCH"}, "no such export: NOSUCH"},
                                           ErrorCase{{"call", "MAXI", "one", "1"}, ""},
                                           ErrorCase{{"call", "MAXI", "1"}, ""},
                                           ErrorCase{{"call", "MAXI", "1", "2", "3"}, ""},
                                           ErrorCase{{"call", "MAXI", "99999", "1"}, ""},
                                           ErrorCase{{"call", "PARSEFILESPEC", "A.B", "{Nothing=1}"}, ""},
                                           // Reads far past the one element, beyond the end of its segment.
                                           ErrorCase{{"call", "ARRAYTOTI", "[1]", "32767"}, "protection fault", 1},
                                           ErrorCase{{"call", "--frob", "MAXI", "1", "2"}, "unknown option --frob"},
                                           ErrorCase{{"call"}, "call needs the name of an export"},
                                           ErrorCase{{"list", "--json", "extra"}, "no module extra"},
                                           ErrorCase{{"batch", "MAXI"}, "standard input"},
                                           ErrorCase{{"declares", "--json"}, "unknown option --json"},
                                           ErrorCase{{"frob"}, "unknown command frob"}, ErrorCase{{}, "no command"}),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) { return TestName(info.param.words); });

// --- batch ---

TEST(VudazoBatch, ProgramVariablesLiveFromLineToLine) {
    Output run = Vudazo({"batch", "--json"},
                        "' two program variables, swapped by the library\n"
                        ":dim A AS STRING = hello\n"
                        ":dim B AS STRING = 'two  words'\n"
                        "\n"
                        "SWAPSTR @A @B\n"
                        ":print A\n"
                        ":print B\n"
                        ":DIM N AS INTEGER = -7\n"
                        "MAXI @N -9\n"
                        ":dim F AS STRING * 4 = ab\n"
                        ":print F\n"
                        ":dim L(2) AS INTEGER\n"
                        "ARRAYINITNDX @L 5 3\n"
                        ":print L\n"
                        "ARRAYTOTI @L(1) 2\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "{\"result\": null, \"out\": {\"First\": \"two  words\", \"Second\": \"hello\"}}\n"
              "{\"A\": \"two  words\"}\n"
              "{\"B\": \"hello\"}\n"
              "{\"result\": -7, \"out\": {}}\n"
              "{\"F\": \"ab  \"}\n"
              "{\"result\": null, \"out\": {\"First\": [5, 6, 7]}}\n"
              "{\"L\": [5, 6, 7]}\n"
              "{\"result\": 13, \"out\": {\"First\": 6}}\n");
}

// Plain, each failure is a line of standard error; with --json, {"error": ...} in its place among
// the answers. Either way the batch goes on, and ends with 1.
TEST(VudazoBatch, FailedLinesReportThemselvesAndTheBatchGoesOn) {
    const std::string lines =
        "NOSUCH 1\r\n"
        "MAXI 1 'open\n"
        ":frob X\n"
        ":print NOTDIMMED\n"
        "MAXI 1 2 3\n"
        "  ' an indented comment\n"
        "PARSEFILESPEC 'C:\\DOS\\FORMAT.COM' {}\n"
        "MAXI 2 3\r\n";
    Output run = Vudazo({"batch"}, lines);
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> answers = Lines(run.out);
    ASSERT_EQ(answers.size(), 3u) << run.out;
    EXPECT_EQ(answers[0], "PARSEFILESPEC = 0");
    EXPECT_TRUE(answers[1].starts_with("Record = {Drive=C:,Directory=\\DOS\\ ")) << answers[1];
    EXPECT_EQ(answers[2], "MAXI = 3");
    std::vector<std::string> errors = Lines(run.err);
    ASSERT_EQ(errors.size(), 5u) << run.err;
    EXPECT_EQ(errors[0], "vudazo: line 1: no such export: NOSUCH");
    EXPECT_EQ(errors[1], "vudazo: line 2: unterminated single quote");
    EXPECT_TRUE(errors[4].starts_with("vudazo: line 5: MAXI takes 2 arguments, 3 given")) << errors[4];

    Output json = Vudazo({"batch", "--json"}, lines);
    EXPECT_EQ(json.status, 1);
    answers = Lines(json.out);
    ASSERT_EQ(answers.size(), 7u) << json.out;
    EXPECT_EQ(answers[0], "{\"error\": \"no such export: NOSUCH\"}");
    for (size_t i = 1; i < 5; ++i) EXPECT_TRUE(answers[i].starts_with("{\"error\": \"")) << answers[i];
    EXPECT_EQ(answers[6], "{\"result\": 3, \"out\": {}}");
    EXPECT_EQ(json.err, "");
}

TEST(VudazoBatch, ByReferenceCallsChangeTheVariableItselfNotACopy) {
    Output run = Vudazo({"batch", "--json"},
                        ":dim X AS INTEGER = 3\n"
                        ":dim Y AS INTEGER = 4\n"
                        "SWAPI @X 10\n"
                        "VARPTR @X\n"
                        "VARPTR @X\n"
                        ":print X\n"
                        ":print Y\n");
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    EXPECT_EQ(lines[0], "{\"result\": null, \"out\": {\"First\": 10, \"Second\": 3}}");
    EXPECT_EQ(lines[1], lines[2]) << "one variable, one address";
    EXPECT_EQ(lines[3], "{\"X\": 10}");
    EXPECT_EQ(lines[4], "{\"Y\": 4}");
}

// --- shell-style splitting of batch lines ---

struct SplitCase {
    std::string name;
    std::string line;
    std::vector<std::string> words;
};

class ShellWords : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ShellWords, SplitLikeAShell) { EXPECT_EQ(cli::SplitShellWords(GetParam().line), GetParam().words); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ShellWords,
    ::testing::Values(
        SplitCase{"SpacesAndTabsSeparate", "  MAXI\t-1   1 ", {"MAXI", "-1", "1"}},
        SplitCase{"QuotesKeepSpaces", "X 'a  b' \"c d\"", {"X", "a  b", "c d"}},
        SplitCase{"EmptyQuotesAreWords", "X '' \"\" a''b", {"X", "", "", "ab"}},
        SplitCase{"BackslashesInQuotesStay",
                  "X 'C:\\DOS\\F.COM' \"C:\\DOS\" C:\\DOS",
                  {"X", "C:\\DOS\\F.COM", "C:\\DOS", "C:DOS"}},
        SplitCase{"EscapesInDoubleQuotes", "X \"\\\\ \\\" \\$ \\` \\x\"", {"X", "\\ \" $ ` \\x"}},
        SplitCase{"EscapesOutsideQuotes", "X '\\x00' \\\\x41 it\\'s \"'\"", {"X", "\\x00", "\\x41", "it's", "'"}},
        SplitCase{"EscapedSpace", "X a\\ b", {"X", "a b"}}),
    NameOfCase());

TEST(ShellWordsErrors, UnfinishedQuotingIsAnError) {
    for (const char* line : {"X 'open", "X \"open", "X \"open\\\"", "X end\\"})
        EXPECT_THROW(cli::SplitShellWords(line), std::invalid_argument) << line;
}

// --- list and declares ---

TEST(VudazoList, JsonArrayDescribesEveryExportWithItsParameters) {
    Output run = Vudazo({"list", "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), vudazo::ExportTable().size() + 2);
    EXPECT_EQ(lines.front(), "[");
    EXPECT_EQ(lines.back(), "]");
    EXPECT_EQ(lines[lines.size() - 2].back(), '}') << "no comma after the last export";
    auto has = [&](const std::string& entry) {
        return std::find(lines.begin(), lines.end(), "  " + entry + ",") != lines.end();
    };
    EXPECT_TRUE(
        has("{\"name\": \"JULIANCVT\", \"kind\": \"function\", \"result\": \"Integer\", \"parameters\": ["
            "{\"name\": \"DayNumber\", \"type\": \"Long\", \"passing\": \"ByVal\"}, "
            "{\"name\": \"Month\", \"type\": \"Integer\", \"passing\": \"ByRef\"}, "
            "{\"name\": \"Day\", \"type\": \"Integer\", \"passing\": \"ByRef\"}, "
            "{\"name\": \"Year\", \"type\": \"Integer\", \"passing\": \"ByRef\"}]}"));
    EXPECT_TRUE(
        has("{\"name\": \"SWAPSTR\", \"kind\": \"procedure\", \"result\": null, \"parameters\": ["
            "{\"name\": \"First\", \"type\": \"String\", \"passing\": \"ByRef\"}, "
            "{\"name\": \"Second\", \"type\": \"String\", \"passing\": \"ByRef\"}]}"));
    EXPECT_TRUE(
        has("{\"name\": \"PARSEFILESPEC\", \"kind\": \"function\", \"result\": \"Integer\", \"parameters\": ["
            "{\"name\": \"FileSpec\", \"type\": \"String\", \"passing\": \"ByVal\"}, "
            "{\"name\": \"Record\", \"type\": \"FileSpecRecord\", \"passing\": \"ByRef\"}]}"));
}

// --- classes ---

TEST(VudazoClasses, TextShowsEveryRecordAsTheHostReadIt) {
    Output run = Vudazo({"classes"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    auto has = [&](const std::string& line) { return std::ranges::find(lines, line) != lines.end(); };
    EXPECT_TRUE(
        has("XtdEd: window class XtdEd1 over edit, class style 0x0003, window style 0x00800004, private "
            "data 32 bytes, class flags 0x00000020, toolbox bitmap 8200, default property 0, default event 0"))
        << run.out;
    EXPECT_TRUE(has("  property 8 Text: standard -28"));
    EXPECT_TRUE(has("  property 24 BadCharList: flags 0x00012201, type 1 text, offset 6"));
    EXPECT_TRUE(
        has("  property 20 TimeFormat: flags 0x00012206, type 6 enumerated, offset 9, values \"0 - 24 Hour\", "
            "\"1 - 12 Hour\" (highest 1)"));
    EXPECT_TRUE(has("  event 1 Alarm: flags 0x00000000"));
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return !line.starts_with(" "); }), 6);
}

TEST(VudazoClasses, JsonHasOneClassALineInRegistrationOrder) {
    Output run = Vudazo({"classes", "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 8u) << run.out;
    const char* names[] = {"Clock", "Meter", "EVScroll", "EHScroll", "XtdEd", "KBStat"};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(lines[i + 1].starts_with("  {\"name\": \"" + std::string(names[i]) + "\"")) << lines[i + 1];
    EXPECT_NE(lines[1].find("\"privateDataSize\": 31, \"toolboxBitmap\": 8000, \"defaultProperty\": 0"),
              std::string::npos);
    EXPECT_NE(lines[1].find("{\"name\": \"TimeLabel\", \"flags\": 74246, \"type\": 6, \"offset\": 10, "
                            "\"enumeration\": [\"1 - AM/PM\", \"2 - am/pm\", \"3 - None\"], \"highest\": 2}"),
              std::string::npos);
    EXPECT_NE(
        lines[1].find("\"events\": [{\"name\": \"Click\", \"standard\": -1}, {\"name\": \"Alarm\", \"flags\": 0}]"),
        std::string::npos);
    EXPECT_NE(lines[3].find("\"parentWindowClass\": \"SCROLLBAR\""), std::string::npos);
}

TEST(VudazoClasses, AControlFileNamedGivesItsOwnClassesOnly) {
    Output run = Vudazo({"classes", "threed.vbx"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> names;
    for (const std::string& line : Lines(run.out))
        if (!line.starts_with(" ")) names.push_back(line.substr(0, line.find(':')));
    EXPECT_EQ(names, (std::vector<std::string>{"SSPanel", "SSFrame", "SSCommand", "SSCheck", "SSOption", "SSRibbon"}));
    EXPECT_NE(run.out.find("  event 7 Click: flags 0x00000000, parameters Value As Integer\n"), std::string::npos)
        << run.out;

    Output missing = Vudazo({"classes", "C:\\WINDOWS\\SYSTEM\\NOSUCH.VBX"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("NOSUCH.VBX is not a control file this host provides"), std::string::npos)
        << missing.err;
}

TEST(VudazoShot, ALoneFormLoadsTheControlFileOfItsClasses) {
    Output run = Vudazo({"shot", VUDAZO_DEMO_FORMS "/threed.frm", "/dev/null"});
    EXPECT_EQ(run.status, 0) << run.err;
}

// Its code fills an outline and a graph and takes a picture clip's cells, its stash the frames.
TEST(VudazoRun, TheLaterLibrariesFormRunsWithoutAProblem) {
    Output run = Vudazo({"run", VUDAZO_DEMO_FORMS "/later.frm", "--for", "0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

// Clicked, it draws through a picture box's hDC and copies that twice its size into another's.
TEST(VudazoRun, TheGraphicalFormDrawsThroughTheHdcOfItsPictureBoxes) {
    TemporaryFolder folder;
    const std::filesystem::path shot = folder.path() / "shot.png";
    std::ofstream(folder.path() / "script.txt") << ":click Graphical 5 230\n:shot " << shot.string() << "\n";
    Output run =
        Vudazo({"run", VUDAZO_DEMO_FORMS "/graphical.frm", "--script", (folder.path() / "script.txt").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const PngPicture screen = ReadPng(shot);
    constexpr win16::COLORREF kYellow = 0x00FFFF;
    const int drawn = screen.Count({232, 152, 314, 226}, kYellow);
    EXPECT_GT(drawn, 1500) << "the face drawn through Ellipse on the hDC";
    EXPECT_GT(screen.Count({330, 152, 494, 302}, kYellow), 3 * drawn) << "copied twice its size by StretchBlt";
}

// Its code fills a grid with AddItem and selects a block of it.
TEST(VudazoRun, TheGridFormRunsWithoutAProblem) {
    Output run = Vudazo({"run", VUDAZO_DEMO_FORMS "/grid.frm", "--for", "0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

TEST(VudazoList, TextShowsEachExportsSignature) {
    Output run = Vudazo({"list"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(lines.size(), vudazo::ExportTable().size());
    EXPECT_NE(
        std::find(
            lines.begin(), lines.end(),
            "Function JULIANCVT(ByVal DayNumber As Long, Month As Integer, Day As Integer, Year As Integer) As Integer"),
        lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Sub SWAPSTR(First As String, Second As String)"), lines.end());
}

class VudazoDeclares : public HostFixture {};

TEST_F(VudazoDeclares, EveryStatementParsesBackToTheHostsDeclaration) {
    Output run = Vudazo({"declares"});
    ASSERT_EQ(run.status, 0) << run.err;

    std::vector<vbhost::RecordType> types;
    std::vector<std::string> declares;
    std::string block;
    for (const std::string& line : Lines(run.out)) {
        if (line.starts_with("Declare ")) declares.push_back(line);
        else if (line.starts_with("Type ") || !block.empty()) block += line + "\n";
        if (line == "End Type") {
            types.push_back(vbhost::ParseType(block, [](std::string_view) { return nullptr; }));
            block.clear();
        }
    }
    auto lookup = [&](std::string_view name) -> const vbhost::RecordType* {
        for (const vbhost::RecordType& type : types)
            if (type.name == name) return &type;
        return nullptr;
    };

    ASSERT_EQ(types.size(), vudazo::RecordTypes().size());
    for (const vbhost::RecordType& type : types) {
        const vbhost::RecordType* known = host.FindRecordType(type.name);
        ASSERT_NE(known, nullptr) << type.name;
        EXPECT_EQ(type.size, known->size) << type.name;
        ASSERT_EQ(type.fields.size(), known->fields.size()) << type.name;
    }
    ASSERT_EQ(declares.size(), vudazo::ExportTable().size());
    for (const std::string& text : declares) {
        vbhost::Declaration parsed = vbhost::ParseDeclare(text, lookup);
        const vbhost::Declaration* known = host.FindDeclaration(parsed.name);
        ASSERT_NE(known, nullptr) << text;
        EXPECT_EQ(parsed.library, known->library) << text;
        EXPECT_EQ(parsed.isFunction, known->isFunction) << text;
        if (known->isFunction) {
            EXPECT_EQ(vbhost::TypeName(parsed.result), vbhost::TypeName(known->result)) << text;
        }
        ASSERT_EQ(parsed.parameters.size(), known->parameters.size()) << text;
        for (size_t i = 0; i < parsed.parameters.size(); ++i) {
            EXPECT_EQ(parsed.parameters[i].name, known->parameters[i].name) << text;
            EXPECT_EQ(parsed.parameters[i].passing, known->parameters[i].passing) << text;
            EXPECT_EQ(vbhost::TypeName(parsed.parameters[i].type), vbhost::TypeName(known->parameters[i].type)) << text;
        }
    }
}

// --- the built program itself ---

struct Process {
    int status;
    std::string out;
};

Process Shell(const std::string& command) {
    Process process{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return process;
    char buffer[256];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) process.out.append(buffer, read);
    int status = pclose(pipe);
    process.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return process;
}

const std::string kProgram = std::string("'") + VUDAZO_CLI + "'";

TEST(VudazoProgram, CallsAndBatchesFromAShell) {
    Process call = Shell(kProgram + " call MAXI -1 1");
    EXPECT_EQ(call.status, 0);
    EXPECT_EQ(call.out, "MAXI = 1\n");

    Process batch =
        Shell("printf ':dim S AS STRING = abc\\nREVERSESTR @S\\nNOSUCH\\n' | " + kProgram + " batch --json");
    EXPECT_EQ(batch.status, 1);  // a line failed
    EXPECT_EQ(batch.out, "{\"result\": \"cba\", \"out\": {}}\n{\"error\": \"no such export: NOSUCH\"}\n");

    Process failure = Shell(kProgram + " call NOSUCH 2>/dev/null");
    EXPECT_EQ(failure.status, 2);
    EXPECT_EQ(failure.out, "");
}

// A program that reads DOS's standard input reads nothing in a batch, or the --stdin file, never
// the calls still to come (more of them than the command takes in with its first read).
TEST(VudazoProgram, BatchCallsStayTheBatchs) {
    TemporaryFolder folder;
    std::string buffer = "0";  // room for the 100 bytes asked
    for (int i = 1; i < 50; ++i) buffer += ",0";
    std::string calls = "FREADARRAY [" + buffer + "] 0 100\n";
    for (int i = 0; i < 1000; ++i) calls += "DRVGET\n";
    std::ofstream(folder.path() / "calls.txt") << calls;
    std::ofstream(folder.path() / "input.txt") << "hello";
    const std::pair<std::string, std::string> cases[] = {
        {"", "\"Count\": 0}}"},
        {" --stdin '" + (folder.path() / "input.txt").string() + "'", "\"Count\": 5}}"},
    };
    for (const auto& [option, count] : cases) {
        SCOPED_TRACE(option);
        Process batch =
            Shell(kProgram + " batch --json" + option + " < '" + (folder.path() / "calls.txt").string() + "'");
        EXPECT_EQ(batch.status, 0);
        std::vector<std::string> lines = Lines(batch.out);
        ASSERT_EQ(lines.size(), 1001u);
        EXPECT_TRUE(lines.front().ends_with(count)) << lines.front();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "{\"result\": 67, \"out\": {}}"), 1000);
    }
}

}  // namespace
