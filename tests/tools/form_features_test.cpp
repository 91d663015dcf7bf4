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
};

std::string FeatureName(const ::testing::TestParamInfo<Feature>& info) { return info.param.name; }

class FormFeatureTest : public ::testing::TestWithParam<Feature> {
protected:
    Output Run(const Feature& feature) {
        const std::string program = (folder.path() / "PROGRAM.FRM").string();
        const std::string script = (folder.path() / "script.txt").string();
        std::ofstream(program, std::ios::binary) << feature.form;
        std::ofstream(script, std::ios::binary) << feature.script;
        return Vudazo({"run", program, "--script", script, "--drive", "C=" + folder.path().string()});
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

}  // namespace
