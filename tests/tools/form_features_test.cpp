// The form system feature by feature, as a programmer of the time would try each: a small
// program, a script that plays its user, and what it must show (its Debug output, the events in
// order, the property values the script reads).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"
#include "tests/tools/run_vudazo.h"

namespace {

struct Feature {
    std::string name;
    std::string form;  // the text of PROGRAM.FRM, VERSION line and all
    std::string script;
    std::string out;
    // More files of the program, by name: a project then holds them after PROGRAM.FRM.
    std::vector<std::pair<std::string, std::string>> files = {};
};

std::string FeatureName(const ::testing::TestParamInfo<Feature>& info) { return info.param.name; }

class FormFeatureTest : public ::testing::TestWithParam<Feature> {
protected:
    Output Run(const Feature& feature) {
        const std::string program = (folder.path() / "PROGRAM.FRM").string();
        const std::string script = (folder.path() / "script.txt").string();
        std::ofstream(program, std::ios::binary) << feature.form;
        std::ofstream(script, std::ios::binary) << feature.script;
        std::string run = program;
        if (!feature.files.empty()) {
            run = (folder.path() / "PROGRAM.MAK").string();
            std::ofstream project(run, std::ios::binary);
            project << "PROGRAM.FRM\n";
            for (const auto& [name, text] : feature.files) {
                project << name << "\n";
                std::ofstream((folder.path() / name).string(), std::ios::binary) << text;
            }
        }
        return Vudazo({"run", run, "--script", script, "--drive", "C=" + folder.path().string()});
    }

    TemporaryFolder folder;
};

TEST_P(FormFeatureTest, BehavesAsItsProgramExpects) {
    const Feature& feature = GetParam();
    Output run = Run(feature);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, feature.out) << run.err;
}

const Feature kFixes[] = {
    {"ALabelOrTextBoxWithoutItsTextLineStartsEmpty",
     "VERSION 2.00\nBegin Form Form1\n   Begin Label lblRinging\n   End\n   Begin TextBox Text1\n   End\nEnd\n"
     "Sub Form_Load ()\n    Debug.Print \"[\"; lblRinging.Caption; \"][\"; Text1.Text; \"]\"\nEnd Sub\n",
     "", "[][]\n"},
    {"AScrollValueBeyondItsRangeIsError380AndTheBarKeepsItsOwn",
     "VERSION 1.00\nBegin Form Form1\n   Begin HScrollBar Bar\n      Max = 10\n      Value = 4\n   End\nEnd\n"
     "Sub Form_Load ()\n    On Error Resume Next\n    Bar.Value = 11\n    Debug.Print Err; Bar.Value\n"
     "    Err = 0\n    Bar.Value = -1\n    Debug.Print Err; Bar.Value\nEnd Sub\n",
     "", " 380  4 \n 380  4 \n"},
    {"MoveResizesTheFormOnce",
     "VERSION 1.00\nBegin Form Form1\n   Begin CommandButton Command1\n   End\nEnd\n"
     "Sub Form_Resize ()\n    Debug.Print \"resize\"; ScaleWidth\nEnd Sub\n"
     "Sub Command1_Click ()\n    Move 0, 0, 4800, 3600\nEnd Sub\n",
     ":click Command1 5 5\n", "resize 5880 \nresize 4680 \n"},
    {"ATimerOfOneMillisecondTicks18TimesASecond",
     "VERSION 1.00\nBegin Form Form1\n   Begin Timer Timer1\n      Interval = 1\n   End\nEnd\n"
     "Dim Ticks As Integer\nSub Timer1_Timer ()\n    Ticks = Ticks + 1\n    Tag = Str$(Ticks)\nEnd Sub\n",
     ":wait 1000\n:get Form1.Tag\n", " 18\n"},
    {"TabLeavesTheExtendedEditWhateverItsCharacterChecks",
     "VERSION 1.00\nBegin Form Form1\n   Begin XtdEd XtdEd1\n      TabIndex = 0\n   End\n"
     "   Begin TextBox Text1\n      TabIndex = 1\n   End\nEnd\n"
     "Sub Text1_GotFocus ()\n    Debug.Print \"Text1 has the focus\"\nEnd Sub\n",
     ":type XtdEd1 12\n:key Tab\n:get XtdEd1.Text\n", "Text1 has the focus\n12\n"},
};

INSTANTIATE_TEST_SUITE_P(Fixes, FormFeatureTest, ::testing::ValuesIn(kFixes), FeatureName);

// A form with a menu bar: File (Open ^O, a greyed Save, a separator, Recent with an array of
// files, Exit), View (Status Bar, checked) and Help (About F1). At the end of a script the form is
// unloaded as when Windows ends: QueryUnload 2.
const std::string kMenuForm = R"(VERSION 2.00
Begin Form Ledger
   Caption = "Ledger"
   Begin TextBox Text1
   End
   Begin Menu mnuFile
      Caption = "&File"
      Begin Menu mnuOpen
         Caption = "&Open..."
         Shortcut = ^O
      End
      Begin Menu mnuSave
         Caption = "&Save"
         Enabled = 0 'False
         Shortcut = ^S
      End
      Begin Menu mnuSep
         Caption = "-"
      End
      Begin Menu mnuRecent
         Caption = "&Recent"
         Begin Menu mnuRecentFile
            Caption = "&1 BOOKS.DAT"
            Index = 0
         End
         Begin Menu mnuRecentFile
            Caption = "&2 CASH.DAT"
            Index = 1
         End
      End
      Begin Menu mnuExit
         Caption = "E&xit"
      End
   End
   Begin Menu mnuView
      Caption = "&View"
      Begin Menu mnuStatus
         Caption = "&Status Bar"
         Checked = -1 'True
      End
   End
   Begin Menu mnuHelp
      Caption = "&Help"
      Begin Menu mnuAbout
         Caption = "&About..."
         Shortcut = {F1}
      End
   End
End
Sub mnuFile_Click ()
    Debug.Print "File drops"
End Sub
Sub mnuOpen_Click ()
    Debug.Print "Open"
End Sub
Sub mnuSave_Click ()
    Debug.Print "Save"
End Sub
Sub mnuRecentFile_Click (Index As Integer)
    Debug.Print "Recent"; Index
End Sub
Sub mnuStatus_Click ()
    mnuStatus.Checked = Not mnuStatus.Checked
    Debug.Print "Status"; mnuStatus.Checked
End Sub
Sub mnuAbout_Click ()
    Debug.Print "About"
End Sub
Sub mnuExit_Click ()
    Unload Me
End Sub
Sub Text1_KeyPress (KeyAscii As Integer)
    Debug.Print "key"; KeyAscii
End Sub
Sub Form_QueryUnload (Cancel As Integer, UnloadMode As Integer)
    Debug.Print "QueryUnload"; UnloadMode
    Cancel = Tag = ""
    Tag = "asked"
End Sub
Sub Form_Unload (Cancel As Integer)
    Debug.Print "Unload"
End Sub
)";

const Feature kMenus[] = {
    {"AltAndTheLettersDropATitleAndChooseAnItem", kMenuForm, ":key Alt\n:key F\n:key R\n:key 2\n:key Alt+F\n:key O\n",
     "File drops\nRecent 1 \nFile drops\nOpen\nQueryUnload 2 \nUnload\n"},
    {"TheArrowsAndEnterMoveThroughTheMenus", kMenuForm,
     ":key F10\n:key Right\n:key Down\n:key Enter\n:get mnuStatus.Checked\n:key Alt\n:key Left\n:key Left\n:key Down\n:key Enter\n",
     "Status 0 \n0\nAbout\nQueryUnload 2 \nUnload\n"},
    {"EscapeLeavesTheMenusWithoutAChoice", kMenuForm, ":key Alt+F\n:key Escape\n:key Escape\n:type Text1 a\n",
     "File drops\nkey 97 \nQueryUnload 2 \nUnload\n"},
    {"AShortcutClicksItsMenuAndTheFocusedControlSeesNoKey", kMenuForm,
     ":type Text1 a\n:key Ctrl+O\n:key F1\n:key Ctrl+S\n:get Text1.Text\n",
     "key 97 \nOpen\nAbout\nkey 19 \na\nQueryUnload 2 \nUnload\n"},
    {"ADisabledMenuIsNotChosen", kMenuForm, ":key Alt+F\n:key S\n:key Escape\n:key Escape\n",
     "File drops\nQueryUnload 2 \nUnload\n"},
    {"AMenuChangedByTheProgramShowsTheChange", kMenuForm,
     ":set mnuSave.Enabled -1\n:set mnuOpen.Caption &Load\n:key Alt+F\n:key L\n:key Alt+F\n:key S\n",
     "File drops\nOpen\nFile drops\nSave\nQueryUnload 2 \nUnload\n"},
    {"AltF4AsksQueryUnloadWhichMayKeepTheForm", kMenuForm, ":key Alt+F4\n:get Ledger.Tag\n:key Alt+F4\n",
     "QueryUnload 0 \nasked\nQueryUnload 0 \nUnload\n"},
    {"TheSystemMenusCloseAsksQueryUnload", kMenuForm, ":key Alt+Space\n:key C\n:key Alt+Space\n:key C\n",
     "QueryUnload 0 \nQueryUnload 0 \nUnload\n"},
    {"UnloadInCodeAsksQueryUnloadWithModeOne", kMenuForm, ":set Ledger.Tag x\n:key Alt+F\n:key X\n",
     "File drops\nQueryUnload 1 \nUnload\n"},
    {"PopupMenuWaitsForItsChoiceWhoseClickComesFirst",
     kMenuForm + "Sub Form_MouseUp (Button As Integer, Shift As Integer, X As Single, Y As Single)\n"
                 "    PopupMenu mnuView, 0, X, Y\n    Debug.Print \"after the menu\"\nEnd Sub\n",
     ":rclick Ledger 200 100\n:key Down\n:key Enter\n", "Status 0 \nafter the menu\nQueryUnload 2 \nUnload\n"},
};

INSTANTIATE_TEST_SUITE_P(Menus, FormFeatureTest, ::testing::ValuesIn(kMenus), FeatureName);

const std::string kButtons = R"(VERSION 2.00
Begin Form Form1
   Begin TextBox Text1
      TabIndex = 0
   End
   Begin CommandButton cmdOK
      Caption = "OK"
      Default = -1 'True
      TabIndex = 1
   End
   Begin CommandButton cmdCancel
      Caption = "Cancel"
      Cancel = -1 'True
      TabIndex = 2
   End
   Begin CommandButton cmdGo
      Caption = "&Go"
      TabIndex = 3
   End
   Begin Label lblName
      Caption = "&Name:"
      TabIndex = 4
   End
   Begin TextBox txtName
      TabIndex = 5
   End
   Begin TextBox txtSkipped
      TabIndex = 6
      TabStop = 0 'False
   End
   Begin HScrollBar Bar
      Max = 10
      TabIndex = 7
   End
End
Sub cmdOK_Click ()
    Debug.Print "OK"
End Sub
Sub cmdCancel_Click ()
    Debug.Print "Cancel"
End Sub
Sub cmdGo_Click ()
    Debug.Print "Go"
End Sub
Sub txtName_GotFocus ()
    Debug.Print "txtName has the focus"
End Sub
Sub Bar_GotFocus ()
    Debug.Print "Bar has the focus"
End Sub
Sub Bar_Change ()
    Debug.Print "Bar"; Bar.Value
End Sub
Sub Text1_KeyPress (KeyAscii As Integer)
    Debug.Print "key"; KeyAscii
End Sub
)";

const std::string kOptions = R"(VERSION 2.00
Begin Form Form1
   KeyPreview = -1 'True
   Begin OptionButton Small
      TabIndex = 0
   End
   Begin OptionButton Medium
      TabIndex = 1
      Top = 600
   End
   Begin OptionButton Large
      TabIndex = 2
      Top = 1200
   End
   Begin ComboBox Combo1
      TabIndex = 3
      Top = 1800
   End
End
Sub Form_Load ()
    Combo1.AddItem "apple"
    Combo1.AddItem "pear"
End Sub
Sub Small_Click ()
    Debug.Print "Small"
End Sub
Sub Medium_Click ()
    Debug.Print "Medium"
End Sub
Sub Large_Click ()
    Debug.Print "Large"
End Sub
Sub Combo1_Change ()
    Debug.Print "Change "; Combo1.Text
End Sub
Sub Combo1_Click ()
    Debug.Print "Click "; Combo1.Text
End Sub
Sub Combo1_KeyPress (KeyAscii As Integer)
    Debug.Print "combo key"; KeyAscii
End Sub
Sub Form_KeyPress (KeyAscii As Integer)
    Debug.Print "form key"; KeyAscii
    If KeyAscii = Asc("x") Then KeyAscii = 0
End Sub
)";

const Feature kKeyboard[] = {
    {"EnterClicksTheDefaultButtonAndEscapeTheCancelButton", kButtons,
     ":type Text1 a\n:key Enter\n:key Escape\n:get Text1.Text\n", "key 97 \nOK\nCancel\na\n"},
    {"EnterOnAFocusedButtonClicksThatButton", kButtons, ":key Tab\n:key Tab\n:key Enter\n:key Space\n",
     "Cancel\nCancel\n"},
    {"AnAccessKeyClicksItsButtonOrFocusesTheControlAfterItsLabel", kButtons, ":key Alt+G\n:key Alt+N\n",
     "Go\ntxtName has the focus\n"},
    {"TabPassesByAControlWhoseTabStopIsFalse", kButtons, ":key Alt+N\n:key Tab\n",
     "txtName has the focus\nBar has the focus\n"},
    {"TheArrowsMoveAScrollBarWithTheFocus", kButtons, ":key Shift+Tab\n:key Right\n:key Right\n:key End\n:key Left\n",
     "Bar has the focus\nBar 1 \nBar 2 \nBar 10 \nBar 9 \n"},
    {"CommandButtonValueTrueClicksIt", kButtons, ":set cmdGo.Value -1\n:get cmdGo.Value\n", "Go\n0\n"},
    {"TheArrowsMoveAmongOptionButtonsChoosingEach", kOptions,
     ":click Small 5 5\n:key Down\n:key Right\n:key Down\n:key Up\n", "Small\nMedium\nLarge\nSmall\nLarge\n"},
    {"TypingIntoAComboBoxEditsItsTextWithChange", kOptions, ":type Combo1 pe\n:key Down\n:get Combo1.Text\n",
     "form key 112 \ncombo key 112 \nChange p\nform key 101 \ncombo key 101 \nChange pe\nClick apple\napple\n"},
    {"KeyPreviewShowsTheFormTheKeysFirstAndMayTakeThem", kOptions, ":type Combo1 xy\n:get Combo1.Text\n",
     "form key 120 \nform key 121 \ncombo key 121 \nChange y\ny\n"},
    {"SendKeysTypesIntoTheFocusedControl",
     kButtons +
         "Sub Form_Click ()\n    Text1.SetFocus\n    SendKeys \"h+i{ENTER}\", True\n    Debug.Print \"sent\"\nEnd Sub\n",
     ":click Form1 300 200\n:get Text1.Text\n", "key 104 \nkey 73 \nOK\nsent\nhI\n"},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, FormFeatureTest, ::testing::ValuesIn(kKeyboard), FeatureName);

const std::string kArrays = R"(VERSION 2.00
Begin Form Form1
   Begin TextBox Text1
      Index = 0
      Left = 240
      Top = 360
      Text = "first"
   End
   Begin Menu mnuFile
      Caption = "&File"
      Begin Menu mnuRecent
         Caption = "-"
         Index = 0
         Visible = 0 'False
      End
   End
End
Sub Form_Load ()
    Load Text1(1)
    Debug.Print Text1(1).Left; Text1(1).Top; Text1(1).Visible; Text1(1).Text
    Text1(1).Visible = True
    Text1(1).Text = "second"
    On Error Resume Next
    Load Text1(1)
    Debug.Print Err;
    Err = 0
    Unload Text1(0)
    Debug.Print Err;
    Err = 0
    Load Form1.Text1(2)
    Unload Text1(2)
    Debug.Print Text1(2).Left
    Debug.Print Err
    mnuRecent(0).Visible = True
    Load mnuRecent(1)
    mnuRecent(1).Caption = "&1 LEDGER.DAT"
    mnuRecent(1).Visible = True
End Sub
Sub Text1_Change (Index As Integer)
    Debug.Print "Change"; Index
End Sub
Sub mnuRecent_Click (Index As Integer)
    Debug.Print "Recent"; Index
End Sub
)";

const Feature kControlArrays[] = {
    {"LoadMakesAnElementOverTheLowestHiddenAndUnloadTakesItAway", kArrays, "",
     " 240  360  0 first\nChange 1 \n 360  362  340 \n"},
    {"AMenuElementLoadedJoinsItsMenu", kArrays, ":key Alt+F\n:key 1\n",
     " 240  360  0 first\nChange 1 \n 360  362  340 \nRecent 1 \n"},
};

INSTANTIATE_TEST_SUITE_P(ControlArrays, FormFeatureTest, ::testing::ValuesIn(kControlArrays), FeatureName);

std::string ListForm(int multiSelect) {
    return "VERSION 2.00\nBegin Form Form1\n   Begin ListBox List1\n      Height = 1200\n      MultiSelect = " +
           std::to_string(multiSelect) +
           "\n   End\nEnd\nSub Form_Load ()\n    List1.AddItem \"a\"\n    List1.AddItem \"b\"\n"
           "    List1.AddItem \"c\"\nEnd Sub\nSub Form_Click ()\n    For i = 0 To 2\n"
           "        Debug.Print List1.Selected(i);\n    Next\n    Debug.Print List1.SelCount; List1.ListIndex\nEnd Sub\n";
}

const Feature kProperties[] = {
    {"NewIndexIsWhereAddItemPutTheItemAndItemDataKeepsANumberForEach",
     "VERSION 2.00\nBegin Form Form1\n   Begin ListBox List1\n      Sorted = -1 'True\n   End\n"
     "   Begin ComboBox Combo1\n   End\nEnd\nSub Form_Load ()\n    List1.AddItem \"pear\"\n"
     "    List1.ItemData(List1.NewIndex) = 11\n    List1.AddItem \"apple\"\n    List1.ItemData(List1.NewIndex) = 22\n"
     "    Debug.Print List1.NewIndex; List1.List(1); List1.ItemData(1); List1.ItemData(0)\n    List1.RemoveItem 0\n"
     "    Debug.Print List1.NewIndex; List1.ItemData(0)\n    Combo1.AddItem \"x\"\n    Combo1.AddItem \"y\", 0\n"
     "    Debug.Print Combo1.NewIndex\nEnd Sub\n",
     "", " 0 pear 11  22 \n-1  11 \n 0 \n"},
    {"ASimpleMultiSelectListTurnsEachClickedItemOnAndOff", ListForm(1),
     ":click List1 5 5\n:click List1 5 37\n:click Form1 300 200\n:click List1 5 5\n:click Form1 300 200\n",
     "-1  0 -1  2  2 \n 0  0 -1  1  0 \n"},
    {"AnExtendedListTakesShiftForARunAndCtrlForOne", ListForm(2),
     ":click List1 5 5\n:keydown Shift\n:click List1 5 37\n:keyup Shift\n:click Form1 300 200\n"
     ":keydown Ctrl\n:click List1 5 21\n:keyup Ctrl\n:click Form1 300 200\n:set List1.Selected(0) 0\n",
     "-1 -1 -1  3  2 \n-1  0 -1  2  1 \n"},
    {"SelectedOfAListOfOneSelectionSelectsThatItem",
     ListForm(0) + "Sub List1_Click ()\n    Debug.Print \"Click\"\nEnd Sub\n",
     ":set List1.Selected(1) -1\n:click Form1 300 200\n", "Click\n 0 -1  0  1  1 \n"},
    {"WindowStateMinimizesAndMaximizesTheFormWithResize",
     "VERSION 2.00\nBegin Form Form1\n   WindowState = 2 'Maximized\nEnd\n"
     "Sub Form_Resize ()\n    Debug.Print WindowState; ScaleWidth\nEnd Sub\n",
     ":set Form1.WindowState 0\n:key Alt+Space\n:key N\n:get Form1.WindowState\n:key Alt+Space\n:key R\n",
     " 2  9600 \n 0  5880 \n 1  480 \n1\n 0  5880 \n"},
    {"APropertyTakesAnyValueAsAVariantIsGivenIt",
     "VERSION 2.00\nBegin Form Form1\n   Begin Label Label1\n   End\n   Begin CheckBox Check1\n   End\n"
     "   Begin HScrollBar HScroll1\n      Max = 100\n   End\nEnd\nSub Form_Load ()\n    Dim n As Integer, s As String\n"
     "    n = 5: s = \"1\"\n    Label1.Caption = n\n    Check1.Value = s\n    HScroll1.Value = \"42\"\n"
     "    Debug.Print Label1.Caption; Check1.Value; HScroll1.Value\n    Check1 = \"0\"\n    Debug.Print Check1\n"
     "    On Error Resume Next\n    HScroll1.Value = \"many\"\n    Debug.Print Err\nEnd Sub\n",
     "", "5 1  42 \n 0 \n 13 \n"},
};

INSTANTIATE_TEST_SUITE_P(Properties, FormFeatureTest, ::testing::ValuesIn(kProperties), FeatureName);

// A note label dragged by itself, a list dragged from its MouseDown, a bin to drop them in.
const std::string kDragForm = R"(VERSION 2.00
Begin Form Form1
   Begin Label lblNote
      Caption = "Note"
      Tag = "note"
      DragMode = 1 'Automatic
   End
   Begin ListBox List1
      Top = 600
      Tag = "list"
   End
   Begin PictureBox picBin
      Left = 3000
      Width = 1500
      Height = 1500
      Tag = "bin"
   End
End
Sub List1_MouseDown (Button As Integer, Shift As Integer, X As Single, Y As Single)
    List1.Drag
End Sub
Sub picBin_DragOver (Source As Control, X As Single, Y As Single, State As Integer)
    Debug.Print "over "; Source.Tag; X; Y; State
    If Source.Tag = "list" And State = 2 Then Source.Drag 0
End Sub
Sub picBin_DragDrop (Source As Control, X As Single, Y As Single)
    Debug.Print "drop "; Source.Tag; X; Y
End Sub
Sub Form_DragDrop (Source As Control, X As Single, Y As Single)
    Debug.Print "form drop "; Source.Tag
    Source.Move X, Y
End Sub
Sub lblNote_Click ()
    Debug.Print "click"
End Sub
)";

const Feature kDragAndDrop[] = {
    {"AnAutomaticControlFollowsTheMouseOverTheTargetsAndDropsWhereItIsLetGo", kDragForm,
     ":drag lblNote 5 5 205 20 210 20 250 150 260 160\n:get lblNote.Left\n:drag lblNote 5 5 -40 -140\n",
     "over note 60  285  0 \nover note 135  285  2 \nover note 735  2235  1 \nform drop note\n3900\n"
     "over note 285  285  0 \ndrop note 285  285 \n"},
    {"DragFromMouseDownBeginsItAndDrag0CancelsIt", kDragForm, ":drag List1 5 5 205 5 210 5 215 5\n:get List1.Left\n",
     "over list 75  675  0 \nover list 150  675  2 \n0\n"},
};

INSTANTIATE_TEST_SUITE_P(DragAndDrop, FormFeatureTest, ::testing::ValuesIn(kDragAndDrop), FeatureName);

// The program makes the folders and files it lists on its drive C:.
const std::string kFileLists = R"(VERSION 2.00
Begin Form Form1
   Begin DriveListBox Drive1
      Top = 3000
   End
   Begin DirListBox Dir1
      Width = 3000
      Height = 1800
   End
   Begin FileListBox File1
      Left = 3600
      Height = 1800
      Pattern = "*.DAT"
   End
End
Sub Form_Load ()
    MkDir "C:\LEDGER"
    MkDir "C:\LEDGER\DATA"
    MkDir "C:\TOOLS"
    Open "C:\LEDGER\BOOKS.DAT" For Output As #1
    Open "C:\LEDGER\CASH.DAT" For Output As #2
    Open "C:\LEDGER\NOTE.TXT" For Output As #3
    Close
    Result% = FATTRSET("C:\LEDGER\CASH.DAT", 2)
    Dir1.Path = "C:\LEDGER"
End Sub
Sub Drive1_Change ()
    Debug.Print "Drive "; Drive1.Drive
End Sub
Declare Function FATTRSET Lib "VUDAZO" (ByVal FileName As String, ByVal Attributes As Long) As Integer
Sub Dir1_Change ()
    Debug.Print "Dir "; Dir1.Path; Dir1.ListCount; Dir1.List(-1); " "; Dir1.List(-2); " "; Dir1.List(0)
    File1.Path = Dir1.Path
End Sub
Sub File1_PathChange ()
    Debug.Print "Files"; File1.ListCount; File1.List(0)
End Sub
Sub File1_PatternChange ()
    Debug.Print "Pattern "; File1.Pattern; File1.ListCount
End Sub
Sub File1_Click ()
    Debug.Print "File "; File1.FileName
End Sub
Sub Form_Click ()
    On Error Resume Next
    Dir1.Path = "C:\NOWHERE"
    Debug.Print Err; Dir1.Path
    Err = 0
    Drive1.Drive = "q:"
    Debug.Print Err; Drive1.Drive; Drive1.ListCount; Drive1.List(0); " "; Drive1.List(2)
End Sub
)";

const Feature kFileListFeatures[] = {
    {"TheFolderListShowsTheFoldersDownToItsPathAndThoseInside", kFileLists,
     ":dblclick Dir1 40 40\n:get Dir1.ListIndex\n",
     "Dir C:\\LEDGER 1 C:\\LEDGER C:\\ C:\\LEDGER\\DATA\nFiles 1 books.dat\n"
     "Dir C:\\LEDGER\\DATA 0 C:\\LEDGER\\DATA C:\\LEDGER \nFiles 0 \n-1\n"},
    {"TheFileListShowsItsPatternsFilesOfTheAttributesItShows", kFileLists,
     ":set File1.Hidden -1\n:get File1.ListCount\n:set File1.FileName *.TXT;*.DAT\n:click File1 5 37\n"
     ":set File1.FileName C:\\\\LEDGER\\\\note.txt\n:get File1.FileName\n",
     "Dir C:\\LEDGER 1 C:\\LEDGER C:\\ C:\\LEDGER\\DATA\nFiles 1 books.dat\n2\nPattern *.TXT;*.DAT 3 \n"
     "File note.txt\nnote.txt\n"},
    {"AFolderOrDriveThatIsNotThereIsAnErrorAndChangesNothing", kFileLists, ":click Form1 300 250\n",
     "Dir C:\\LEDGER 1 C:\\LEDGER C:\\ C:\\LEDGER\\DATA\nFiles 1 books.dat\n 76 C:\\LEDGER\n 68 c: 3 a: c:\n"},
};

INSTANTIATE_TEST_SUITE_P(FileLists, FormFeatureTest, ::testing::ValuesIn(kFileListFeatures), FeatureName);

// An MDI form whose File menu opens books, MDI children with menus of their own.
const std::string kMdiForm = R"(VERSION 2.00
Begin MDIForm Frame
   Caption = "Ledgers"
   Begin Menu mnuFile
      Caption = "&File"
      Begin Menu mnuNew
         Caption = "&New"
      End
   End
End
Sub mnuNew_Click ()
    NewBook
End Sub
Sub MDIForm_QueryUnload (Cancel As Integer, UnloadMode As Integer)
    Debug.Print "Frame QueryUnload"; UnloadMode
End Sub
)";

const std::string kBook = R"(VERSION 2.00
Begin Form Book
   MDIChild = -1 'True
   Begin Menu mnuBook
      Caption = "&Book"
      Begin Menu mnuBookNew
         Caption = "&New"
      End
      Begin Menu mnuArrange
         Caption = "&Arrange"
         Index = 0
      End
      Begin Menu mnuArrange
         Caption = "&Tile"
         Index = 2
      End
   End
   Begin Menu mnuWindow
      Caption = "&Window"
      WindowList = -1 'True
   End
End
Sub Form_Activate ()
    Debug.Print "Activate "; Caption
End Sub
Sub mnuBookNew_Click ()
    NewBook
End Sub
Sub mnuArrange_Click (Index As Integer)
    Frame.Arrange Index
    Debug.Print Screen.ActiveForm.Caption; Left; Top; Width; Height
End Sub
Sub Form_QueryUnload (Cancel As Integer, UnloadMode As Integer)
    Debug.Print "QueryUnload "; Caption; UnloadMode
End Sub
)";

const std::string kBooks = R"(Dim Count As Integer
Sub NewBook ()
    Dim F As New Book
    Count = Count + 1
    F.Caption = "Book" & Count
    F.Show
End Sub
)";

const Feature kMdi[] = {
    {"AChildLiesInItsMdiFormWithItsMenusOnTheMdiFormsBar",
     kMdiForm,
     ":key Alt+F\n:key N\n:key Alt+B\n:key N\n:key Alt+W\n:key 1\n",
     "Activate \nActivate \nActivate Book1\n"
     "Frame QueryUnload 2 \nQueryUnload Book2 4 \nQueryUnload Book1 4 \n",
     {{"BOOK.FRM", kBook}, {"BOOKS.BAS", kBooks}}},
    {"ArrangeTilesAndCascadesTheChildren",
     kMdiForm,
     ":key Alt+F\n:key N\n:key Alt+B\n:key N\n:key Alt+B\n:key T\n:key Alt+B\n:key A\n",
     "Activate \nActivate \nBook2 0  0  3690  5025 \nBook2 360  360  7020  4665 \n"
     "Frame QueryUnload 2 \nQueryUnload Book1 4 \nQueryUnload Book2 4 \n",
     {{"BOOK.FRM", kBook}, {"BOOKS.BAS", kBooks}}},
    {"CtrlF6GoesToTheNextChildAndCtrlF4ClosesIt",
     kMdiForm,
     ":key Alt+F\n:key N\n:key Alt+B\n:key N\n:key Ctrl+F6\n:key Ctrl+F4\n",
     "Activate \nActivate \nActivate Book1\nQueryUnload Book1 0 \nActivate Book2\n"
     "Frame QueryUnload 2 \nQueryUnload Book2 4 \n",
     {{"BOOK.FRM", kBook}, {"BOOKS.BAS", kBooks}}},
    {"AltMinusDropsTheActiveChildsSystemMenu",
     kMdiForm,
     ":key Alt+F\n:key N\n:key Alt+-\n:key N\n:get Frame.Tag\n",
     "Activate \nResize 1 \n-1\n"
     "Frame QueryUnload 2 \nQueryUnload Book1 4 \n",
     {{"BOOK.FRM",
       kBook +
           "Sub Form_Resize ()\n    If WindowState = 1 Then Debug.Print \"Resize\"; WindowState: Frame.Tag = Str$(Frame.Visible)\nEnd Sub\n"},
      {"BOOKS.BAS", kBooks}}},
    {"TheMdiFormsActiveFormIsItsActiveChild",
     kMdiForm,
     ":key Alt+F\n:key N\n:key Alt+B\n:key N\n:key x\n",
     "Activate \nActivate \nBook2-1 \nFrame QueryUnload 2 \nQueryUnload Book1 4 \nQueryUnload Book2 4 \n",
     {{"BOOK.FRM",
       kBook +
           "Sub Form_KeyPress (KeyAscii As Integer)\n    Debug.Print Frame.ActiveForm.Caption; Frame.ActiveForm Is Me\nEnd Sub\n"},
      {"BOOKS.BAS", kBooks}}},
};

INSTANTIATE_TEST_SUITE_P(Mdi, FormFeatureTest, ::testing::ValuesIn(kMdi), FeatureName);

}  // namespace
