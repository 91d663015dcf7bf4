// A form's code over the host's forms: properties read and assigned by name, the run-time ones
// its windows hold, methods, Print, events with their arguments, and the forms' lifetime.
#include <gtest/gtest.h>

#include "tests/vbhost/program_fixture.h"
#include "vbhost/forms/forms.h"
#include "win16/gdi/gdi_system.h"
#include "win16/user/keyboard.h"
#include "win16/user/message_queue.h"
#include "win16/user/timers.h"
#include "win16/user/windows.h"

namespace {

constexpr const char* kControls = R"(VERSION 1.00
Begin Form Form1
   Caption         =   "Form1"
   Width           =   7200
   Height          =   5400
   BackColor       =   &H00FFFFFF&
   Begin TextBox Text1
      Left            =   120
      Top             =   120
      Width           =   3000
      Height          =   360
   End
   Begin ListBox List1
      Left            =   120
      Top             =   600
      Width           =   3000
      Height          =   1200
   End
   Begin CommandButton Command1
      Caption         =   "Go"
      Left            =   3300
      Top             =   120
      Width           =   1200
      Height          =   420
   End
   Begin Meter Meter1
      Left            =   3300
      Top             =   700
      Width           =   3000
      Height          =   420
   End
   Begin Timer Timer1
      Interval        =   1000
   End
End
)";

class ProgramCodeTest : public ProgramFixture {
protected:
    void StartForm(const std::string& code, const std::string& second = "") {
        Write("FORM1.FRM", std::string(kControls) + code);
        Write("GLOBAL.BAS", "Global Keep As Integer\n");
        std::string project = "FORM1.FRM\nGLOBAL.BAS\n";
        if (!second.empty()) {
            Write("FORM2.FRM", second);
            project += "FORM2.FRM\n";
        }
        Write("TEST.MAK", project);
        Start("TEST.MAK");
    }
};

TEST_F(ProgramCodeTest, PropertiesByNameReachTheWindowsAndTheLibrarysControls) {
    StartForm(R"(Sub Form_Load ()
    Text1.Text = "abcdef"
    Text1.SelStart = 2
    Text1.SelLength = 3
    Debug.Print Text1.SelText; Text1.SelStart; Text1.SelLength
    Text1.SelText = "X"
    Text1.Tag = "kept"
    Meter1.UnitsDone = 50
    Debug.Print Text1; Text1.Tag; Meter1.UnitsDone; Meter1.UnitsTotal
    Caption = "Set " & Me.Caption
    Debug.Print Text1.hWnd = GETCTRLHND(Text1)
End Sub
Declare Function GETCTRLHND Lib "VUDAZO" (Target As Control) As Integer
)");
    EXPECT_EQ(OutcomeText(), "");
    EXPECT_EQ(debug, "cde 2  3 \nabXfkept 50  100 \n-1 \n");
    EXPECT_EQ(win16::GetWindowText(Control("Form1").window), "Set Form1");
}

// As on Windows, the machine has its Windows and system directories when a program starts.
TEST_F(ProgramCodeTest, AProgramFindsTheWindowsAndSystemDirectoriesThere) {
    Write("TEST.BAS",
          "Sub Main ()\n    Open \"C:\\WINDOWS\\SYSTEM\\GAME.LST\" For Append As #1\n    Print #1, \"x\"\n"
          "    Close #1\n    Debug.Print Dir$(\"C:\\WINDOWS\\SYSTEM\\*.LST\")\nEnd Sub\n");
    Start("TEST.BAS");
    EXPECT_EQ(OutcomeText(), "");
    EXPECT_EQ(debug, "GAME.LST\n");
}

TEST_F(ProgramCodeTest, ListsFillAndEmptyByTheirMethods) {
    StartForm(R"(Sub Form_Load ()
    List1.AddItem "beta"
    List1.AddItem "alpha", 0
    List1.AddItem "gamma"
    List1.ListIndex = 1
    Debug.Print List1.ListCount; List1.List(0); " "; List1; List1.ListIndex
    List1.RemoveItem 0
    List1.List(1) = "delta"
    Debug.Print List1.List(0); " "; List1.List(1); "["; List1.List(9); "]"
    On Error Resume Next
    List1.RemoveItem 5
    Debug.Print Err
    List1.Clear
    Debug.Print List1.ListCount
End Sub
Sub List1_Click ()
    Debug.Print "click"; List1.ListIndex
End Sub
)");
    EXPECT_EQ(debug, "click 1 \n 3 alpha beta 1 \nbeta delta[]\n 5 \n 0 \n");
}

TEST_F(ProgramCodeTest, ErrorsOfPropertiesAndMethodsAreVisualBasicsAndTrappable) {
    StartForm(R"(Sub Form_Load ()
    On Error Resume Next
    Text1.Colour = 1: Debug.Print Err;
    Err = 0: Text1.MultiLine = -1: Debug.Print Err;
    Err = 0: Text1.Name = "x": Debug.Print Err;
    Err = 0: Meter1.UnitsDone = "lots": Debug.Print Err;
    Err = 0: Text1.Text = 5: Debug.Print Err;
    Err = 0: Timer1.Interval = 70000: Debug.Print Err;
    Err = 0: Text1.AddItem "x": Debug.Print Err;
    Err = 0: Load Text1: Debug.Print Err
    Err = 0: Text1.Move 1: Debug.Print Err
End Sub
)");
    EXPECT_EQ(debug, " 422  382  383  13  13  380  421  361 \n 0 \n");
}

// Study programs set Screen.MousePointer = 11 (the hourglass) around slow work and 0 after it.
TEST_F(ProgramCodeTest, ScreenMousePointerIsKeptFromDefaultToNoDrop) {
    StartForm(R"(Sub Form_Load ()
    On Error Resume Next
    Debug.Print Screen.MousePointer;
    Screen.MousePointer = 11: Debug.Print Screen.MousePointer;
    Screen.MousePointer = "12": Debug.Print Screen.MousePointer;
    Screen.MousePointer = 13: Debug.Print Err; Screen.MousePointer;
    Err = 0: Screen.MousePointer = -1: Debug.Print Err; Screen.MousePointer
End Sub
)");
    EXPECT_EQ(debug, " 0  11  12  380  12  380  12 \n");
}

// In Visual Basic 3.0 a name with no type is a Variant: Label1.Caption = Score writes its text.
TEST_F(ProgramCodeTest, AVariantAssignedToAPropertyTakesThePropertysType) {
    Write("FORM1.FRM", R"(VERSION 3.00
Begin Form Form1
   Caption         =   "Form1"
   Begin Label Label1
   End
   Begin HScrollBar HScroll1
      Max             =   100
   End
End
Sub Form_Load ()
    Score = 40 + 2
    Label1.Caption = Score
    Where = "17"
    HScroll1.Value = Where
    HScroll1 = HScroll1 + Where
    Debug.Print Label1.Caption; HScroll1.Value
    On Error Resume Next
    HScroll1.Value = "x" & Where: Debug.Print Err;
    Label1.Caption = Null: Debug.Print Err
End Sub
)");
    Start("FORM1.FRM");
    EXPECT_EQ(debug, "42 34 \n 13  94 \n");
}

// Forms and controls as values in Visual Basic 3.0: variables of them, Set, Nothing, Is, TypeOf,
// the Forms and Controls collections and the active form and control.
TEST_F(ProgramCodeTest, FormsAndControlsAreValuesOfObjectVariables) {
    Write("FORM1.FRM", R"(VERSION 3.00
Begin Form Form1
   Caption         =   "First"
   Begin TextBox Text1
   End
   Begin Label Label1
      Caption         =   "label"
   End
   Begin CommandButton Cmd
      Index           =   0
   End
   Begin CommandButton Cmd
      Index           =   1
   End
End
Dim Kept As Control

Sub Form_Load ()
    Dim F As Form, C As Control, T As TextBox, N As Control
    Set F = Me
    Set C = Text1
    C.Text = "through C"
    Debug.Print F.Caption; " "; Text1.Text; " "; N Is Nothing; C Is Text1; C Is Label1; TypeOf C Is TextBox;
    Debug.Print TypeOf C Is Label; TypeOf F Is Form; TypeOf F Is Form1
    Set Kept = Cmd(1)
    Debug.Print Kept.Index; Forms.Count; Forms(0).Name; Controls.Count;
    For i = 0 To Controls.Count - 1: Debug.Print " "; Controls(i).Name;: Next
    Debug.Print
    Fill Text1
    Debug.Print Text1.Text
    On Error Resume Next
    Fill Label1: Debug.Print Err;
    Err = 0: Set T = Label1: Debug.Print Err;
    Err = 0: Set C = Nothing: C.Text = "x": Debug.Print Err; C Is Nothing
    Show
    Text1.SetFocus
    Debug.Print Screen.ActiveForm.Caption; " "; Screen.ActiveControl.Name; " "; ActiveControl Is Text1
End Sub

Sub Fill (Box As TextBox)
    Box.Text = "filled"
End Sub
)");
    Start("FORM1.FRM");
    EXPECT_EQ(debug,
              "First through C -1 -1  0 -1  0 -1 -1 \n 1  1 Form1 4  Text1 Label1 Cmd Cmd\nfilled\n 13  13  91 -1 \n"
              "First Text1 -1 \n");
    EXPECT_EQ(OutcomeText(), "");
}

// Set F = New Form1 and Dim F As New Form1 make forms of their own: their events run Form1's
// code for them, Me and the bare names of its controls are theirs, and so are its variables, its
// Static ones too.
TEST_F(ProgramCodeTest, NewFormsAreInstancesWithVariablesOfTheirOwn) {
    Write("FORM1.FRM", R"(VERSION 3.00
Begin Form Form1
   Caption         =   "Form1"
   Begin TextBox Text1
   End
End
Dim Loads As Integer

Sub Form_Load ()
    Loads = Loads + 1
    Text1.Text = "loaded" & Str$(Loads)
    Me.Caption = "Copy" & Str$(Loads)
    Tag = Str$(Bump()) & Str$(Bump())
End Sub

Function Bump () As Integer
    Static N As Integer
    N = N + 1
    Bump = N
End Function
)");
    Write("MAIN.BAS", R"(Sub Main ()
    Dim A As New Form1, B As Form
    Set B = New Form1
    A.Show
    B.Show
    Form1.Show
    Debug.Print A.Caption; B.Caption; Form1.Caption; Forms.Count; A Is B; A Is A
    A!Text1.Text = "mine"
    Debug.Print A!Text1.Text; " "; B!Text1.Text; " "; Form1.Text1.Text; A.Tag; B.Tag; Form1.Tag
    Unload A
    Debug.Print Forms.Count; B.Caption
End Sub
)");
    Write("TEST.MAK", "MAIN.BAS\nFORM1.FRM\n");
    Start("TEST.MAK");
    EXPECT_EQ(debug, "Copy 1Copy 1Copy 1 3  0 -1 \nmine loaded 1 loaded 1 1 2 1 2 1 2\n 2 Copy 1\n");
    EXPECT_EQ(OutcomeText(), "");
}

// Arrays As Form, As Control and As New Form1: each element an object variable of its own, an
// element As New a new instance when first used, kept by ReDim Preserve, passed as A().
TEST_F(ProgramCodeTest, ArraysOfObjectsHoldFormsAndControlsElementByElement) {
    Write("FORM1.FRM", R"(VERSION 3.00
Begin Form Form1
   Caption         =   "Form1"
   Begin TextBox Text1
   End
   Begin Label Label1
   End
End
)");
    Write("MAIN.BAS", R"(Global Document() As New Form1

Sub Main ()
    ReDim Document(1)
    Document(1).Tag = "one"
    Document(1).Caption = "Doc 1"
    ReDim Preserve Document(2)
    Document(2).Show
    Debug.Print Document(1).Tag; " "; Document(2).Caption; Forms.Count; Document(1) Is Document(2)
    Dim C(1 To 2) As Control, F(3) As Form
    Set C(1) = Form1.Text1
    Set C(2) = Document(1)!Label1
    Debug.Print C(1) Is Form1.Text1; TypeOf C(2) Is Label; F(0) Is Nothing; Named(C())
    On Error Resume Next
    Set C(3) = Form1.Text1: Debug.Print Err;
    Err = 0: x = F(1).Caption: Debug.Print Err;
    Err = 0: Set C(1) = Form1: Debug.Print Err;
    Erase C: Debug.Print C(1) Is Nothing
End Sub

Function Named (A() As Control) As String
    For i = LBound(A) To UBound(A): Named = Named & " " & A(i).Name: Next
End Function
)");
    Write("TEST.MAK", "MAIN.BAS\nFORM1.FRM\n");
    Start("TEST.MAK");
    EXPECT_EQ(debug, "one Form1 2  0 \n-1 -1 -1  Text1 Label1\n 9  91  13 -1 \n");
    EXPECT_EQ(OutcomeText(), "");
}

// An MDI form's ActiveForm is its active child, Nothing before it has one; the controls of a form
// the checker cannot see into (As Form, ActiveForm, an element) go by name as the program runs.
TEST_F(ProgramCodeTest, AnMdiFormsActiveFormIsItsActiveChildWithItsControlsByName) {
    Write("FRAME.FRM", R"(VERSION 3.00
Begin MDIForm Frame
   Caption         =   "Frame"
End
Sub MDIForm_Load ()
    Debug.Print ActiveForm Is Nothing;
End Sub
)");
    Write("DOC.FRM", R"(VERSION 3.00
Begin Form Doc
   MDIChild        =   -1  'True
   Begin TextBox Text1
   End
   Begin Menu mnuRecent
      Caption         =   "none"
      Index           =   0
   End
End
)");
    Write("MAIN.BAS", R"(Sub Main ()
    Dim Docs(1) As New Doc, F As Form
    Frame.Show
    Docs(0).Caption = "first": Docs(0).Show
    Docs(1).Caption = "second": Docs(1).Show
    Frame.ActiveForm.Text1.Text = "typed"
    Set F = Frame.ActiveForm
    F.mnuRecent(0).Caption = "recent"
    Debug.Print F.Caption; " "; Docs(1).Text1.Text; " "; Docs(1).mnuRecent(0).Caption; " "; Docs(0).Text1.Text; "."
    On Error Resume Next
    F.NoSuch.Text = "x": Debug.Print Err
End Sub
)");
    Write("TEST.MAK", "MAIN.BAS\nFRAME.FRM\nDOC.FRM\n");
    Start("TEST.MAK");
    EXPECT_EQ(debug, "-1 second typed recent .\n 424 \n");
    EXPECT_EQ(OutcomeText(), "");
}

// Unload from code asks QueryUnload with UnloadMode 1, whose Cancel keeps the form.
TEST_F(ProgramCodeTest, QueryUnloadMayKeepAFormTheCodeUnloads) {
    Write("FORM1.FRM", R"(VERSION 3.00
Begin Form Form1
   Caption         =   "Form1"
End
Sub Form_QueryUnload (Cancel As Integer, UnloadMode As Integer)
    Debug.Print "asked"; UnloadMode;
    Cancel = Tag <> "go"
End Sub
)");
    Write("MAIN.BAS", R"(Sub Main ()
    Form1.Show
    Unload Form1
    Debug.Print Forms.Count
    Form1.Tag = "go"
    Unload Form1
    Debug.Print Forms.Count
End Sub
)");
    Write("TEST.MAK", "MAIN.BAS\nFORM1.FRM\n");
    Start("TEST.MAK");
    EXPECT_EQ(debug, "asked 1  1 \nasked 1  0 \n");
}

TEST_F(ProgramCodeTest, EventsRunTheProceduresWithTheirArguments) {
    StartForm(R"(Dim Ticks As Integer
Sub Command1_Click ()
    Debug.Print "clicked"
End Sub
Sub Text1_KeyPress (KeyAscii As Integer)
    KeyAscii = Asc(UCase$(Chr$(KeyAscii)))
End Sub
Sub Timer1_Timer ()
    Ticks = Ticks + 1
    If Ticks = 3 Then Timer1.Enabled = False: Debug.Print "three"
End Sub
)");
    Click("Command1");
    win16::SetFocus(Control("Text1").window);
    Control("Text1");
    host.forms().SetProperty(Control("Text1"), host.forms().PropertyNumber(Control("Text1"), "Text"), std::string());
    for (win16::BYTE key : {win16::BYTE{'O'}, win16::BYTE{'K'}}) {
        win16::PressKey(key);
        win16::ReleaseKey(key);
    }
    win16::DispatchWaitingMessages();
    win16::RunFor(*clock, std::chrono::milliseconds(10000));
    EXPECT_EQ(debug, "clicked\nthree\n");
    EXPECT_EQ(Text("Text1"), "OK");
}

TEST_F(ProgramCodeTest, PrintDrawsAtCurrentXAndCurrentYInTheFormsForeColorAndClsErasesIt) {
    StartForm(R"(Sub Command1_Click ()
    CurrentX = 1500: CurrentY = 1500
    ForeColor = RGB(255, 0, 0)
    Print "Red";
    Debug.Print CurrentX > 1500; CurrentY
    Print
    Debug.Print CurrentX; CurrentY > 1500
End Sub
Sub Form_Click ()
    Cls
    Debug.Print CurrentX; CurrentY
End Sub
)");
    Click("Command1");
    win16::POINT origin = win16::ClientToScreen(Control("Form1").window, win16::POINT{100, 100});
    auto redPixels = [&] {
        int count = 0;
        for (win16::INT16 y = 0; y < 20; ++y)
            for (win16::INT16 x = 0; x < 40; ++x)
                count += machine.gdi().Pixel(static_cast<win16::INT16>(origin.x + x),
                                             static_cast<win16::INT16>(origin.y + y)) == 0x0000FF
                             ? 1
                             : 0;
        return count;
    };
    EXPECT_GT(redPixels(), 10);
    EXPECT_EQ(debug, "-1  1500 \n 0 -1 \n");
    Click("Form1", 300, 300);
    EXPECT_EQ(redPixels(), 0);
    EXPECT_EQ(debug, "-1  1500 \n 0 -1 \n 0  0 \n");
}

TEST_F(ProgramCodeTest, ResizeAndPaintComeWhenTheFormShowsAndRefreshPaintsAgain) {
    StartForm(R"(Sub Form_Resize ()
    Debug.Print "resize";
End Sub
Sub Form_Paint ()
    Debug.Print "paint";
End Sub
Sub Command1_Click ()
    Refresh
End Sub
)");
    EXPECT_EQ(debug, "resizepaint");
    Click("Command1");
    EXPECT_EQ(debug, "resizepaintpaint");
}

constexpr const char* kSecondForm = R"(VERSION 1.00
Begin Form Form2
   Begin Label Label1
   End
End
Sub Form_Load ()
    Debug.Print "Form2 loads"
End Sub
Sub Form_Unload (Cancel As Integer)
    Debug.Print "Form2 unloads"
    Cancel = Keep
End Sub
)";

TEST_F(ProgramCodeTest, FormsLoadWhenNamedShowAndUnloadAsTheProgramAsks) {
    StartForm(R"(Sub Command1_Click ()
    Form2.Label1.Caption = "named"
    Debug.Print Form2.Visible
    Form2.Show
    Keep = -1
    Unload Form2
    Keep = 0
    Unload Form2
    Unload Form1
End Sub
Sub Form_Unload (Cancel As Integer)
    Debug.Print "Form1 unloads"
End Sub
)",
              std::string(kSecondForm));
    EXPECT_EQ(debug, "");
    Click("Command1");
    EXPECT_EQ(debug, "Form2 loads\n 0 \nForm2 unloads\nForm2 unloads\nForm1 unloads\n");
    EXPECT_TRUE(program->Over()) << "its last form has gone";
    EXPECT_EQ(OutcomeText(), "");
}

// A form that only the running program knows (a parameter) names its controls with a dot too.
TEST_F(ProgramCodeTest, ControlsOfAnotherFormAreNamedWithBangAndTheFormLoadsWhenFirstNamed) {
    StartForm(R"(Sub Command1_Click ()
    Form2!txtName.Text = "x"
    Form2!lstNames.AddItem "a"
    Form2!lstNames.AddItem "b"
    Debug.Print Form2!txtName; Form2!lstNames.ListCount; Form2.lstNames.List(1)
    Form1!Meter1.UnitsDone = 5
    Me!Text1 = "mine"
    Debug.Print Meter1.UnitsDone; Me.Text1.Text; Form2!txtName.Tag
    Fill Form2
End Sub
Sub Fill (F As Form)
    F!txtName.Text = "from a parameter"
    Debug.Print Form2!txtName.Text
    F.lstNames.AddItem F.txtName.Tag
    Debug.Print F.lstNames.ListCount; F.lstNames.List(2)
End Sub
)",
              R"(VERSION 1.00
Begin Form Form2
   Begin TextBox txtName
   End
   Begin ListBox lstNames
   End
End
Sub Form_Load ()
    Debug.Print "Form2 loads"
    txtName.Tag = "loaded"
End Sub
)");
    EXPECT_EQ(debug, "");
    Click("Command1");
    EXPECT_EQ(OutcomeText(), "");
    EXPECT_EQ(debug, "Form2 loads\nx 2 b\n 5 mineloaded\nfrom a parameter\n 3 loaded\n");
}

TEST_F(ProgramCodeTest, AtTheEndEveryFormUnloadsWithItsFormUnloadButEndUnloadsWithout) {
    StartForm(R"(Sub Command1_Click ()
    Form2.Show
    Keep = -1
End Sub
Sub Form_Unload (Cancel As Integer)
    Debug.Print "Form1 unloads"
End Sub
)",
              std::string(kSecondForm));
    Click("Command1");
    program->Close();
    EXPECT_EQ(debug, "Form2 loads\nForm2 unloads\nForm1 unloads\n") << "Cancel cannot keep a form at the end";
    EXPECT_TRUE(host.forms().forms().empty());

    debug.clear();
    StartForm(
        "Sub Command1_Click ()\n    End\nEnd Sub\nSub Form_Unload (Cancel As Integer)\n    Debug.Print \"no\"\n"
        "End Sub\n");
    Click("Command1");
    EXPECT_TRUE(program->Over());
    program->Close();
    EXPECT_EQ(debug, "");
}

// A study program's child form unloads itself in its own Form_Unload: Unload then does nothing,
// from code and at the end alike, and the events run once.
TEST_F(ProgramCodeTest, AFormUnloadingItselfInItsFormUnloadUnloadsOnce) {
    const std::string selfUnloading = R"(VERSION 2.00
Begin Form Form2
End
Sub Form_QueryUnload (Cancel As Integer, UnloadMode As Integer)
    Debug.Print "query";
    Unload Form2
End Sub
Sub Form_Unload (Cancel As Integer)
    Debug.Print "unload";
    Unload Me
End Sub
)";
    StartForm("Sub Command1_Click ()\n    Form2.Show\n    Unload Form2\nEnd Sub\n", selfUnloading);
    Click("Command1");
    EXPECT_EQ(OutcomeText(), "");
    EXPECT_EQ(debug, "queryunload");
    EXPECT_EQ(host.forms().forms().size(), 1U) << "Form1 alone";

    debug.clear();
    StartForm("Sub Command1_Click ()\n    Form2.Show\nEnd Sub\n", selfUnloading);
    Click("Command1");
    program->Close();
    EXPECT_EQ(OutcomeText(), "");
    EXPECT_EQ(debug, "queryunload");
    EXPECT_TRUE(host.forms().forms().empty());
}

TEST_F(ProgramCodeTest, AnErrorNothingTrapsEndsTheProgramWithItsPlace) {
    StartForm("Sub Command1_Click ()\n    x% = 1 / 0\nEnd Sub\n");
    Click("Command1");
    EXPECT_TRUE(program->Over());
    EXPECT_EQ(OutcomeText(), "FORM1.FRM:37: run-time error 11: Division by zero");
}

// Each Change sets the text again, nesting through the window system until no stack is left.
TEST_F(ProgramCodeTest, AnEventThatRaisesItselfWithoutEndIsOutOfStackSpaceAtItsProcedure) {
    StartForm(
        "Sub Form_Load ()\n    Text1.Text = \"a\"\nEnd Sub\nSub Text1_Change ()\n"
        "    Text1.Text = Text1.Text & \"b\"\nEnd Sub\n");
    EXPECT_TRUE(program->Over());
    EXPECT_EQ(OutcomeText(), "FORM1.FRM:39: run-time error 28: Out of stack space");
    EXPECT_GT(Text("Text1").size(), 50u);
}

// No statement of the program loaded it, so the place is the form's own.
TEST_F(ProgramCodeTest, AStartUpFormThatUnloadsItselfInFormLoadIsError364AtItsBeginLine) {
    StartForm("Sub Form_Load ()\n    Unload Me\nEnd Sub\n");
    EXPECT_TRUE(program->Over());
    EXPECT_EQ(OutcomeText(), "FORM1.FRM:2: run-time error 364: Object was unloaded");
}

TEST_F(ProgramCodeTest, MessageBoxesAndInputBoxesAskTheUserUnderTheProgramsTitle) {
    dialogs.answers = {7};
    dialogs.inputs = {std::string("Ann")};
    StartForm(R"(Sub Form_Load ()
    Debug.Print MsgBox("Sure?", 4);
    Debug.Print InputBox$("Name?", "Who")
    MsgBox "Bye", 0, "Done"
End Sub
)");
    EXPECT_EQ(debug, " 7 Ann\n");
    EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"TEST: Sure?", "Who: Name?", "Done: Bye"}));
}

}  // namespace
