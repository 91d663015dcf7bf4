// A program from its files: a project with its forms and modules found in its folder, a single
// form with its code, a module with Sub Main; every problem listed before anything runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/vbhost/program_fixture.h"
#include "win16/user/windows.h"

namespace {

class ProgramTextTest : public ProgramFixture {};

constexpr const char* kForm = R"(VERSION 1.00
Begin Form Main
   Caption         =   "Main"
   Begin TextBox Text1
   End
End
Sub Form_Load ()
    Text1.Text = Greeting()
    Debug.Print "loaded"; Counter
End Sub
)";

TEST_F(ProgramTextTest, AProjectsFilesAreFoundWhateverTheirCaseAndItsFirstFormStartsIt) {
    Write("GREET.MAK", "OTHER.FRM\r\nmain.frm\r\nC:\\VB\\GLOBAL.BAS\r\nGreet.bas\r\nTitle=\"Greeter\"\r\n");
    Write("main.frm", kForm);
    Write("OTHER.FRM", "VERSION 1.00\nBegin Form Other\nEnd\nSub Form_Load ()\nDebug.Print \"other\"\nEnd Sub\n");
    Write("GLOBAL.BAS", "Global Counter As Integer\n");
    Write("GREET.BAS", "Function Greeting () As String\nCounter = Counter + 1\nGreeting = \"Hello\"\nEnd Function\n");
    Start("GREET.MAK");
    EXPECT_EQ(debug, "other\n") << "the project's first form starts it";
    EXPECT_EQ(program->text().title, "Greeter");
    EXPECT_FALSE(program->Over());
}

TEST_F(ProgramTextTest, ASingleFormRunsWithItsCodeAndWarnsOfWhatALaterVersionAdds) {
    Write("MAIN.FRM",
          "VERSION 3.00\nBegin Form Main\n   Sparkle = \"Main\"\n   Begin TextBox Text1\n   End\nEnd\n"
          "Sub Form_Load ()\n    Text1.Text = Greeting()\n    Debug.Print \"loaded\"\nEnd Sub\n"
          "Function Greeting () As String\nGreeting = \"Hi\"\nEnd Function\n");
    Start("MAIN.FRM");
    EXPECT_EQ(Text("Text1"), "Hi");
    EXPECT_EQ(debug, "loaded\n");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].ends_with("MAIN.FRM:3: warning: Form has no property Sparkle in this host; skipped"))
        << warnings[0];
    EXPECT_EQ(win16::IsWindowVisible(Control("Main").window), 1) << "the start-up form is shown";
}

TEST_F(ProgramTextTest, AModuleStartsInSubMainAndEndsWithIt) {
    Write("HELLO.BAS", "Sub Main ()\nDebug.Print \"hello\"\nEnd Sub\n");
    Start("HELLO.BAS");
    EXPECT_EQ(debug, "hello\n");
    EXPECT_TRUE(program->Over());
    EXPECT_EQ(OutcomeText(), "");
}

TEST_F(ProgramTextTest, AProjectWithSubMainStartsThereAndLoadsItsFirstFormOnlyWhenNamed) {
    std::string form = kForm;
    form.replace(form.find("Form Main"), 9, "Form Greeter");
    Write("GREETER.MAK", "GREETER.FRM\nSTART.BAS\n");
    Write("GREETER.FRM", form);
    Write("START.BAS",
          "Global Counter As Integer\nFunction Greeting () As String\nGreeting = \"Hello\"\nEnd Function\n"
          "Sub Main ()\nDebug.Print \"main\"\nCounter = 7\nGreeter.Show\nEnd Sub\n");
    Start("GREETER.MAK");
    EXPECT_EQ(debug, "main\nloaded 7 \n");
    EXPECT_EQ(Text("Text1"), "Hello");
    EXPECT_FALSE(program->Over()) << "the form it showed keeps it running";
}

TEST_F(ProgramTextTest, EveryProblemOfCodeAndFormsIsListedBeforeAnythingRuns) {
    Write("BAD.MAK", "BAD.FRM\nBAD.BAS\nMISSING.BAS\n");
    Write("BAD.FRM",
          "VERSION 1.00\nBegin Form Bad\n   Begin TextBox Text1\n      Colour = 1\n   End\nEnd\n"
          "Sub Form_Load ()\n    x = \nEnd Sub\n");
    Write("BAD.BAS", "Sub Helper ()\n    Call Nowhere\nEnd Sub\n");
    EXPECT_EQ(Prepare("BAD.MAK"),
              (std::vector<std::string>{"BAD.MAK:3: MISSING.BAS is not there, from the project's folder",
                                        "BAD.FRM:8: expected an expression but found the end of the statement",
                                        "BAD.BAS:2: Sub or Function not defined: Nowhere",
                                        "BAD.FRM:4: TextBox has no property Colour"}));
    EXPECT_FALSE(program);
    EXPECT_TRUE(host.forms().forms().empty());
}

// A project with its files where Visual Basic 2.0 and 3.0 let them be: modules of any name, in
// folders of their own, beside it, and on the drives.
TEST_F(ProgramTextTest, EntriesAreFoundFromTheProjectsFolderInAnyCaseAndOnTheDrivesThenBesideIt) {
    std::filesystem::create_directories(programFolder.path() / "proj" / "Sub");
    std::filesystem::create_directories(programFolder.path() / "p1");
    std::filesystem::create_directories(HostPath("vb"));
    Write("proj/APP.MAK",
          "..\\P1\\FORM1.FRM\r\nSUB\\util.bas\r\nCONSTANT.TXT\r\nC:\\VB\\GLOBAL.GLB\r\n"
          "C:\\WINDOWS\\SYSTEM\\HELPERS.BAS\r\n.\\sub\\..\\Sub\\..\\LAST.BAS\r\n");
    Write("proj/FORM1.FRM", "VERSION 2.00\nBegin Form Form1\nEnd\nSub Form_Load ()\nDebug.Print \"wrong\"\nEnd Sub\n");
    Write("p1/form1.frm",
          "VERSION 2.00\nBegin Form Form1\nEnd\nSub Form_Load ()\nDebug.Print \"right\"; Total()\nEnd Sub\n");
    Write("proj/Sub/UTIL.BAS", "Function Total () As Integer\nTotal = One + Two + Three + Four\nEnd Function\n");
    Write("proj/constant.txt", "Global Const One = 1\n");
    std::ofstream(HostPath("vb/Global.glb")) << "Global Const Two = 2\n";
    Write("proj/HELPERS.BAS", "Global Const Three = 3\n");
    Write("proj/LAST.BAS", "Global Const Four = 4\n");
    Start("proj/APP.MAK");
    EXPECT_EQ(debug, "right 10 \n");
}

TEST_F(ProgramTextTest, AnEntryThatIsNotThereIsAProblemAndNeverTheProjectsOwnFileOfThatName) {
    std::filesystem::create_directories(programFolder.path() / "proj");
    std::filesystem::create_directories(HostPath("inner"));
    std::filesystem::create_symlink(programFolder.path() / "proj", HostPath("inner/link"));
    Write("proj/APP.MAK", "..\\P2\\FORM1.FRM\nC:\\..\\OUTSIDE.BAS\nC:\\INNER\\LINK\\LINKED.BAS\nD:\\X.BAS\n");
    Write("proj/FORM1.FRM", "VERSION 2.00\nBegin Form Form1\nEnd\n");
    Write("OUTSIDE.BAS", "Sub Main ()\nEnd Sub\n");
    Write("proj/LINKED.BAS", "Sub Main ()\nEnd Sub\n");
    EXPECT_EQ(Prepare("proj/APP.MAK"),
              (std::vector<std::string>{"proj/APP.MAK:1: ..\\P2\\FORM1.FRM is not there, from the project's folder",
                                        "proj/APP.MAK:2: C:\\..\\OUTSIDE.BAS is neither on drive C: nor beside the "
                                        "project",
                                        "proj/APP.MAK:4: D:\\X.BAS is neither on drive D: nor beside the project"}))
        << "a drive's folder is not left by .. nor by a link; LINKED.BAS lies beside the project";
}

TEST_F(ProgramTextTest, TheProjectsSettingsAreWhatTheAppObjectKnowsOfTheProgram) {
    std::filesystem::create_directories(HostPath("Ledger Book"));
    std::ofstream(HostPath("Ledger Book/LEDGER.MAK"))
        << "START.BAS\r\nProjWinSize=80,744,269,602\r\nProjWinShow=2\r\nIconForm=\"frmMain\"\r\n"
           "HelpFile=\"LEDGER.HLP\"\r\nTitle=\"Ledger 2\"\r\nExeName=\"C:\\APPS\\LEDGER.EXE\"\r\n";
    std::ofstream(HostPath("Ledger Book/START.BAS"))
        << "Sub Main ()\nDebug.Print App.Title; \"|\"; App.EXEName; \"|\"; App.Path; \"|\"; App.PrevInstance; "
           "\"|\"; App.HelpFile\nx = MsgBox(\"first\")\nApp.Title = \"Renamed\"\nApp.HelpFile = \"OTHER.HLP\"\n"
           "x = MsgBox(\"then\")\nDebug.Print App.HelpFile\nOn Error Resume Next\nApp.Path = \"D:\\\"\n"
           "Debug.Print Err\nEnd Sub\n";
    for (const std::string& problem : Prepare(HostPath("Ledger Book/LEDGER.MAK").string())) ADD_FAILURE() << problem;
    ASSERT_TRUE(program);
    program->Start();
    EXPECT_EQ(debug, "Ledger 2|LEDGER|C:\\LEDGER~1| 0 |LEDGER.HLP\nOTHER.HLP\n 383 \n");
    EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"Ledger 2: first", "Renamed: then"}));
}

TEST_F(ProgramTextTest, FilesEndAtTheDosEndOfFileAndAByteOrderMarkIsSkippedWithTheUtf8TakenBack) {
    Write("CAFE.MAK", "CAFE.FRM\r\nCAFE.BAS\r\n\x1A");
    Write("CAFE.FRM",
          "\xEF\xBB\xBFVERSION 2.00\r\nBegin Form Cafe\r\n   Caption = \"Caf\xC3\xA9\"\r\nEnd\r\n"
          "Sub Form_Load ()\r\n    Debug.Print Caption; Shared\r\nEnd Sub\r\n");
    Write("CAFE.BAS", "Global Shared As Integer\r\n\x1A\x1A\x1A\x1A what a record's padding left\r\n");
    Start("CAFE.MAK");
    EXPECT_EQ(debug, "Caf\xE9 0 \n");
}

TEST_F(ProgramTextTest, AFileThatIsNoTextIsOneProblemSayingWhatItIs) {
    std::string binary("\xFF\xCC\x2C\x00\x01\x00\x02", 7);
    for (int i = 0; i < 200; ++i) binary += std::string("\x05\x00Form1\x00\x10", 9);
    Write("BIN.MAK", "BIN.FRM\nMAIN.BAS\n");
    Write("BIN.FRM", binary);
    Write("MAIN.BAS", "Sub Main ()\nEnd Sub\n");
    // A binary form is read, and what it holds that is out of shape named by its offset.
    EXPECT_EQ(Prepare("BIN.MAK"), std::vector<std::string>{"BIN.FRM:9: the form's description runs past the end of "
                                                           "the file"});
    Write("BIN.FRM", std::string("\0\0\0\0", 4) + binary);
    EXPECT_EQ(Prepare("BIN.MAK"), std::vector<std::string>{"BIN.FRM:1: the form is saved in a binary format this host "
                                                           "does not read; save it as text"});
    Write("TOOL.EXE", std::string("MZ\x90\x00\x03\x00\x00\x00", 8) + binary);
    EXPECT_EQ(Prepare("TOOL.EXE"),
              std::vector<std::string>{"TOOL.EXE:1: the file is a compiled program (.EXE), not the text of a module"});
}

TEST_F(ProgramTextTest, AModuleWithoutSubMainHasNothingToStart) {
    Write("NOTHING.BAS", "Sub Helper ()\nEnd Sub\n");
    EXPECT_EQ(Prepare("NOTHING.BAS"),
              std::vector<std::string>{"NOTHING.BAS:1: the program has no form and no Sub Main to start with"});
}

}  // namespace
