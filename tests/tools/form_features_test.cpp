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

}  // namespace
