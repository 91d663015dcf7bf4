// `vudazo run` without a window: a program from its files, a script that plays its user, the
// time it may take, and how it ends: its output, its errors and its exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temporary_folder.h"
#include "tests/tools/run_vudazo.h"

namespace {

constexpr const char* kForm = R"(VERSION 1.00
Begin Form Form1
   Caption         =   "Ask"
   Begin CommandButton Command1
      Caption         =   "Go"
   End
   Begin TextBox Text1
      Top             =   600
   End
   Begin Timer Timer1
      Interval        =   1000
   End
End
Sub Command1_Click ()
    Debug.Print "answer"; MsgBox("Sure?", 4)
    Text1.Text = InputBox$("Name?", "", "nobody")
End Sub
Sub Timer1_Timer ()
    Text1.Text = Text1.Text & "."
End Sub
Sub Form_Unload (Cancel As Integer)
    Debug.Print "unloaded"
End Sub
)";

class VudazoRunTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder.path() / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    Output RunWith(const std::string& program, const std::string& script, std::vector<std::string> more = {}) {
        Write("script.txt", script);
        std::vector<std::string> words{
            "run",     Path(program),        "--script", Path("script.txt"), "--drive", "C=" + folder.path().string(),
            "--clock", "1993-09-13T10:00:00"};
        words.insert(words.end(), more.begin(), more.end());
        return Vudazo(words);
    }

    TemporaryFolder folder;
};

TEST_F(VudazoRunTest, AScriptClicksAnswersWaitsAndReadsAndItsEndUnloadsTheForms) {
    Write("ASK.FRM", kForm);
    Output run = RunWith("ASK.FRM",
                         ":click Command1 5 5\n:answer no\n:answer Ann\n' a comment\n:wait 2500\n"
                         ":get Text1.Text\n:set Text1.SelStart 1\n:get Text1.SelStart\n:click Command1 5 5\n"
                         ":get Text1.Text\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "MsgBox: Sure?\nanswer 7 \nInputBox: Name?\nAnn..\n1\nMsgBox: Sure?\nanswer 6 \n"
              "InputBox: Name?\nnobody\nunloaded\n")
        << "without an :answer, the default button";
    EXPECT_EQ(run.err, "");
}

// An input box's buttons by name: Cancel gives the empty text, OK the text it offers; quoted, the
// words are typed.
TEST_F(VudazoRunTest, AnInputBoxIsAnsweredWithAButtonOrATypedText) {
    Write("ASK.FRM", kForm);
    Output run = RunWith("ASK.FRM",
                         ":click Command1 5 5\n:answer Yes\n:answer Cancel\n:get Text1.Text\n"
                         ":click Command1 5 5\n:answer Yes\n:answer OK\n:get Text1.Text\n"
                         ":click Command1 5 5\n:answer Yes\n:answer 'Cancel'\n:get Text1.Text\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "MsgBox: Sure?\nanswer 6 \nInputBox: Name?\n\nMsgBox: Sure?\nanswer 6 \nInputBox: Name?\nnobody\n"
              "MsgBox: Sure?\nanswer 6 \nInputBox: Name?\nCancel\nunloaded\n");
}

TEST_F(VudazoRunTest, JsonGivesEveryOutputAsOneValue) {
    Write("ASK.FRM", kForm);
    Output run = RunWith("ASK.FRM", ":click Command1 5 5\n:answer Yes\n:get Text1.Text\n", {"--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "{\"msgbox\": \"Sure?\"}\n{\"debug\": \"answer 6 \\u000a\"}\n{\"inputbox\": \"Name?\"}\n"
              "{\"Text1.Text\": \"nobody\"}\n{\"debug\": \"unloaded\\u000a\"}\n");
}

TEST_F(VudazoRunTest, AScriptAnswersTheCommonDialogsAndSaysWhatWasAsked) {
    Write("OPEN.FRM", R"(VERSION 2.00
Begin Form Form1
   Begin CommonDialog Dialog1
      Filter          =   "Text (*.TXT)|*.TXT|All (*.*)|*.*"
      DefaultExt      =   "TXT"
      InitDir         =   "C:\DATA"
   End
End
Sub Form_Load ()
    Dialog1.Action = 1
    Debug.Print Dialog1.Filename; " "; Dialog1.FileTitle
    Dialog1.FilterIndex = 2
    Dialog1.Action = 2
    Debug.Print Dialog1.Filename
    Dialog1.Action = 3
    Debug.Print Hex$(Dialog1.Color)
    Dialog1.CancelError = True
    On Error Resume Next
    Dialog1.Action = 1
    Debug.Print Err; Error$; " "; Dialog1.Filename
    Dialog1.HelpFile = "C:\APP\APP.HLP"
    Dialog1.HelpCommand = 1
    Dialog1.HelpContext = 12
    Dialog1.Action = 6
End Sub
)");
    Output run =
        RunWith("OPEN.FRM", ":answer REPORT\n:answer C:\\OUT\\SUMMARY.LST\n:answer &H0000FF&\n:answer Cancel\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "CommonDialog: Open (*.TXT)\nC:\\DATA\\REPORT.TXT REPORT.TXT\nCommonDialog: Save As (*.*)\n"
              "C:\\OUT\\SUMMARY.LST\nCommonDialog: Color\nFF\nCommonDialog: Open (*.*)\n"
              " 32755 Cancel was selected. C:\\OUT\\SUMMARY.LST\nHelp: C:\\APP\\APP.HLP, context 12\n")
        << "a name alone lies in InitDir and takes DefaultExt; a path is taken as it stands";
}

TEST_F(VudazoRunTest, AWrongScriptLineEndsTheRunWithItsPlace) {
    Write("ASK.FRM", kForm);
    Output run = RunWith("ASK.FRM", ":get Text1.Text\n\n:click Nowhere 1 1\n:get Text1.Text\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, Path("script.txt") + ":3: no loaded form has a control named Nowhere\n");
    EXPECT_EQ(run.out, "\nunloaded\n") << "a text box without a Text line starts empty";
    run = RunWith("ASK.FRM", ":click Command1 5 5\n:answer Maybe\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(":2: :answer Maybe names no button of the box, which has Yes, No"), std::string::npos)
        << run.err;
}

TEST_F(VudazoRunTest, AProgramThatDoesNotCompileIsRefusedWithEveryProblem) {
    Write("BAD.BAS", "Sub Main ()\n    x = (1\n    Call Nowhere\nEnd Sub\n");
    Output run = Vudazo({"run", Path("BAD.BAS"), "--for", "0"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, Path("BAD.BAS") + ":2: expected ) but found the end of the statement\n" + Path("BAD.BAS") +
                           ":3: Sub or Function not defined: Nowhere\n");
}

TEST_F(VudazoRunTest, AnErrorNothingTrapsEndsTheProgramWithStatusOne) {
    Write("DIVIDE.BAS", "Sub Main ()\n    Debug.Print \"before\"\n    x% = 1 \\ 0\nEnd Sub\n");
    Output run = Vudazo({"run", Path("DIVIDE.BAS"), "--for", "0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "before\n");
    EXPECT_EQ(run.err, Path("DIVIDE.BAS") + ":3: run-time error 11: Division by zero\n");
}

TEST_F(VudazoRunTest, AProgramThatLoopsForeverIsStoppedByItsTimeAndKeepsTheFilesItClosed) {
    Write("LOOP.FRM",
          "VERSION 1.00\nBegin Form Loop\nEnd\nSub Form_Load ()\n    Open \"C:\\LOG.TXT\" For Output As #1\n"
          "    Print #1, \"started\"\n    Close #1\n    Open \"C:\\MORE.TXT\" For Output As #2\n"
          "    Do\n        Print #2, \"x\";\n    Loop\nEnd Sub\n"
          "Sub Form_Unload (Cancel As Integer)\n    Debug.Print \"not after a stop\"\nEnd Sub\n");
    Output run = Vudazo({"run", Path("LOOP.FRM"), "--for", "50", "--drive", "C=" + folder.path().string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    std::ifstream log(Path("LOG.TXT"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(log), {}), "started\r\n");
}

// Machine time passes in a scripted run only as the script waits and as the program works.
TEST_F(VudazoRunTest, ALoopThatWaitsForTimerGetsThereInMachineTime) {
    Write("WAIT.BAS",
          "Sub Main ()\n    Start! = Timer\n    Do While Timer < Start! + .3\n    Loop\n"
          "    Debug.Print \"waited\"\nEnd Sub\n");
    Output run = RunWith("WAIT.BAS", "", {"--for", "1000"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "waited\n");
}

TEST_F(VudazoRunTest, ForLetsMachineTimePassAndEndUnloadsNothing) {
    Write("TICK.FRM",
          "VERSION 1.00\nBegin Form Tick\n   Begin Timer Timer1\n      Interval = 500\n   End\nEnd\n"
          "Dim Ticks As Integer\nSub Timer1_Timer ()\n    Ticks = Ticks + 1\n    Debug.Print Ticks;\n"
          "    If Ticks = 4 Then End\nEnd Sub\nSub Form_Unload (Cancel As Integer)\n"
          "    Debug.Print \"unloaded\"\nEnd Sub\n");
    Output run = Vudazo({"run", Path("TICK.FRM"), "--for", "1200"});
    EXPECT_EQ(run.out, " 1  2 unloaded\n") << "1.2 s of machine time, then the forms unload";
    run = Vudazo({"run", Path("TICK.FRM"), "--for", "60000"});
    EXPECT_EQ(run.out, " 1  2  3  4 ") << "End unloads without Form_Unload";
    EXPECT_EQ(run.status, 0);
}

TEST_F(VudazoRunTest, TheProjectsCommandIsCommandWhenTheMachineIsGivenNone) {
    Write("ARGS.MAK", "ARGS.BAS\r\nCommand=\"/q DATA.TXT\"\r\n");
    Write("ARGS.BAS", "Sub Main ()\n    Debug.Print \"[\"; Command$; \"]\"\nEnd Sub\n");
    EXPECT_EQ(Vudazo({"run", Path("ARGS.MAK"), "--for", "0"}).out, "[/q DATA.TXT]\n");
    EXPECT_EQ(Vudazo({"run", Path("ARGS.MAK"), "--for", "0", "--command-line", "given"}).out, "[given]\n");
}

TEST_F(VudazoRunTest, PrintedPagesGoToThePrinterFolderOrToAFreshOneThatTheEndNames) {
    Write("PRINT.BAS",
          "Sub Main ()\n    Printer.Print \"one\"\n    Printer.NewPage\n    Printer.Print \"two\"\nEnd Sub\n");
    std::filesystem::create_directory(Path("pages"));
    Output run = Vudazo({"run", Path("PRINT.BAS"), "--for", "0", "--printer", Path("pages")});
    EXPECT_EQ(run.out, "printed " + Path("pages/page-0001.pdf") + "\nprinted " + Path("pages/page-0002.pdf") + "\n");
    EXPECT_EQ(run.err, "");
    run = Vudazo({"run", Path("PRINT.BAS"), "--for", "0", "--printer", Path("pages")});
    EXPECT_NE(run.out.find("page-0003.pdf"), std::string::npos) << "the pages there are left alone";

    ::setenv("TMPDIR", folder.path().c_str(), 1);
    run = Vudazo({"run", Path("PRINT.BAS"), "--for", "0"});
    ::unsetenv("TMPDIR");
    EXPECT_TRUE(run.err.starts_with("vudazo: printed 2 pages in " + Path("vudazo-printed-"))) << run.err;
    EXPECT_EQ(Vudazo({"run", Path("PRINT.BAS"), "--for", "0", "--printer", Path("none")}).status, 2);
}

}  // namespace
