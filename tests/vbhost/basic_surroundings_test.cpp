// A form's code against a fake of the forms: controls by name, properties, methods, Print, Load
// and Unload, message boxes; and events run by name with their arguments.
#include <gtest/gtest.h>

#include "tests/vbhost/basic_fixture.h"

namespace {

using vbhost::basic::Scalar;

class FormCode : public BasicFixture {
protected:
    // Checks Form1's code (and a module, when given) and makes an interpreter for them.
    void Load(const std::string& formCode, const std::string& module = "") {
        vbhost::basic::ProgramSource source;
        if (!module.empty()) source.modules.push_back({"MODULE.BAS", module, 1, std::nullopt});
        source.modules.push_back({"FORM1.FRM", formCode, 20, "Form1"});
        source.forms = {{"Form1", {{"Text1", false}, {"List1", false}, {"Option1", true}}, {"Caption", "Hide", "Cls"}},
                        {"Form2", {{"Label1", false}}, {}}};
        vbhost::basic::CompileResult result = vbhost::basic::Compile(source);
        for (const auto& diagnostic : result.diagnostics) ADD_FAILURE() << diagnostic.ToText();
        ASSERT_TRUE(result.program);
        program = std::move(result.program);
        interpreter = std::make_unique<vbhost::basic::Interpreter>(host, surroundings, *program);
    }
    bool Event(const std::string& procedure, std::vector<Scalar> arguments = {}) {
        lastArguments = std::move(arguments);
        return interpreter->RunEvent("Form1", procedure, lastArguments);
    }
    std::vector<Scalar> lastArguments;
};

TEST_F(FormCode, ReadsAndAssignsPropertiesOfItsControlsAndOtherForms) {
    surroundings.properties["FORM1.TEXT1.TEXT"] = std::string("typed");
    surroundings.properties["FORM1.LIST1.LISTCOUNT"] = int16_t{3};
    surroundings.properties["FORM1.LIST1.LIST(1)"] = std::string("second");
    Load(
        "Sub Form_Load ()\nForm2.Label1.Caption = Text1.Text & \"!\"\nMe.Caption = \"Title\"\nCaption = Caption & \"?\"\n"
        "Text1 = List1.List(1)\nOption1(2).Value = List1.ListCount + 1\nEnd Sub\n");
    EXPECT_TRUE(Event("Form_Load"));
    EXPECT_FALSE(interpreter->ended());
    EXPECT_EQ(std::get<std::string>(surroundings.properties["FORM2.LABEL1.CAPTION"]), "typed!");
    EXPECT_EQ(std::get<std::string>(surroundings.properties["FORM1.CAPTION"]), "Title?");
    EXPECT_EQ(std::get<std::string>(surroundings.properties["FORM1.TEXT1"]), "second");
    EXPECT_EQ(vbhost::basic::ToInteger(surroundings.properties["FORM1.OPTION1(2).VALUE"]), 4);
}

// Found in study programs: Left = (Screen.Width - Width) / 2 in a form's code is the form's Left,
// and its Width the form's; a property this host lacks is a problem at its line, no new variable.
TEST_F(FormCode, ItsOwnPropertiesGoByTheirBareNames) {
    surroundings.properties["FORM1.WIDTH"] = int32_t{3000};
    surroundings.properties["SCREEN.WIDTH"] = int32_t{9600};
    vbhost::basic::ProgramSource source{
        {{"FORM1.FRM",
          "Sub Form_Load ()\nLeft = (Screen.Width - Width) / 2\nCaption = Left(\"abc\", 2)\nWidth = Width + 15\n"
          "Move 1, 2\nEnd Sub\n",
          1, "Form1"}},
        {{"Form1", {}, {"Left", "Width", "Caption", "Move"}}},
        vbhost::basic::Language::VisualBasic3};
    vbhost::basic::CompileResult result = vbhost::basic::Compile(source);
    ASSERT_TRUE(result.diagnostics.empty()) << result.diagnostics[0].ToText();
    program = std::move(result.program);
    interpreter = std::make_unique<vbhost::basic::Interpreter>(host, surroundings, *program);
    EXPECT_TRUE(Event("Form_Load"));
    EXPECT_EQ(vbhost::basic::ToLong(surroundings.properties["FORM1.LEFT"]), 3300);
    EXPECT_EQ(std::get<std::string>(surroundings.properties["FORM1.CAPTION"]), "ab");
    EXPECT_EQ(vbhost::basic::ToLong(surroundings.properties["FORM1.WIDTH"]), 3015);
    EXPECT_EQ(surroundings.calls, (std::vector<std::string>{"FORM1.MOVE 1.000000, 2.000000"}));

    source.modules[0].text = "Sub Form_Load ()\nScaleMode = 3\nAutoRedraw = -1\nx = ScaleWidth\nZOrder 0\nEnd Sub\n";
    result = vbhost::basic::Compile(source);
    std::vector<std::string> problems;
    for (const auto& diagnostic : result.diagnostics) problems.push_back(diagnostic.ToText());
    EXPECT_EQ(problems, (std::vector<std::string>{"FORM1.FRM:2: the form's ScaleMode is not supported here yet",
                                                  "FORM1.FRM:3: the form's AutoRedraw is not supported here yet",
                                                  "FORM1.FRM:4: the form's ScaleWidth is not supported here yet",
                                                  "FORM1.FRM:5: the form's ZOrder is not supported here yet"}));
}

TEST_F(FormCode, CallsMethodsLoadsUnloadsAndPrintsOnForms) {
    Load(
        "Sub Form_Click ()\nList1.AddItem \"x\", 2\nForm2.Show\nHide\nLoad Form2\nUnload Me\nPrint \"a\"; 5\n"
        "Form2.Print \"b\",\nCls\nEnd Sub\n");
    EXPECT_TRUE(Event("Form_Click"));
    EXPECT_EQ(surroundings.calls, (std::vector<std::string>{
                                      "FORM1.LIST1.ADDITEM \"x\", 2.000000", "FORM2.SHOW", "FORM1.HIDE", "Load FORM2",
                                      "Unload FORM1", "FORM1.PRINT a 5 |", "FORM2.PRINT b             ", "FORM1.CLS"}));
}

TEST_F(FormCode, EventsGetTheirArgumentsByReference) {
    Load(
        "Sub Text1_KeyPress (KeyAscii As Integer)\nIf KeyAscii = 97 Then KeyAscii = 0\nEnd Sub\n"
        "Sub Option1_Click (Index As Integer)\nDebug.Print \"option\"; Index\nEnd Sub\n");
    EXPECT_TRUE(Event("Text1_KeyPress", {int16_t{97}}));
    EXPECT_EQ(vbhost::basic::ToInteger(lastArguments[0]), 0);
    EXPECT_TRUE(Event("Text1_KeyPress", {int16_t{98}}));
    EXPECT_EQ(vbhost::basic::ToInteger(lastArguments[0]), 98);
    EXPECT_TRUE(Event("Option1_Click", {int16_t{2}}));
    EXPECT_EQ(surroundings.debug, "option 2 \n");
    EXPECT_FALSE(Event("Text1_Change"));
}

TEST_F(FormCode, ControlsPassToProceduresAsControls) {
    surroundings.properties["FORM1.TEXT1.TEXT"] = std::string("abc");
    Load("Sub Form_Load ()\nEmpty Text1\nEnd Sub\n",
         "Sub Empty (Box As Control)\nDebug.Print Box.Text;\nBox.Text = \"\"\nEnd Sub\n");
    EXPECT_TRUE(Event("Form_Load"));
    EXPECT_EQ(surroundings.debug, "abc");
    EXPECT_EQ(std::get<std::string>(surroundings.properties["FORM1.TEXT1.TEXT"]), "");
}

TEST_F(FormCode, MessageBoxesAndInputBoxesAskTheUser) {
    surroundings.answers = {1, 6};
    surroundings.inputs = {std::string("Ann"), std::nullopt};
    Load(
        "Sub Form_Load ()\nMsgBox \"Hello\"\nDebug.Print MsgBox(\"Sure?\", 4, \"Ask\");\nDebug.Print InputBox$(\"Name?\");\n"
        "Debug.Print \"[\" & InputBox$(\"Again?\", \"T\", \"x\") & \"]\"\nBeep\nDebug.Print DoEvents()\nEnd Sub\n");
    EXPECT_TRUE(Event("Form_Load"));
    EXPECT_EQ(surroundings.messages, (std::vector<std::string>{"Hello", "Sure?", "Name?", "Again?"}));
    EXPECT_EQ(surroundings.debug, " 6 Ann[]\n 1 \n");
    EXPECT_EQ(surroundings.beeps, 1);
}

// Left out between commas, an argument of Visual Basic's own functions takes its default; a
// procedure of the program's or a required argument cannot be left out.
TEST_F(FormCode, AnOptionalArgumentMayBeLeftOutBetweenOthers) {
    surroundings.answers = {1, 2};
    Load(
        "Sub Form_Load ()\nMsgBox \"Hello\", , \"Title\"\nDebug.Print MsgBox(\"Sure?\", , \"Ask\");\n"
        "Debug.Print InputBox$(\"Name?\", , \"Ann\")\nEnd Sub\n");
    EXPECT_TRUE(Event("Form_Load"));
    EXPECT_EQ(surroundings.messages, (std::vector<std::string>{"Hello", "Sure?", "Name?"}));
    EXPECT_EQ(surroundings.debug, " 2 Ann\n");
    EXPECT_EQ(Problems("Sub Main ()\nShow3 1, , 3\nx$ = Mid$(, 2)\nEnd Sub\nSub Show3 (a, b, c)\nEnd Sub\n"),
              (std::vector<std::string>{
                  "TEST.BAS:2: Argument not optional: only Visual Basic's own functions may leave one out",
                  "TEST.BAS:3: Argument not optional: Mid$ needs it"}));
}

TEST_F(FormCode, AnErrorOfTheFormsIsTrappableAndUnhandledEndsTheProgram) {
    Load(
        "Sub Form_Load ()\nOn Error Resume Next\nx = Text1.Nothing\nDebug.Print Err\nEnd Sub\n"
        "Sub Form_Click ()\nx = List1.Nothing\nEnd Sub\n");
    EXPECT_TRUE(Event("Form_Load"));
    EXPECT_EQ(surroundings.debug, " 422 \n");
    EXPECT_TRUE(Event("Form_Click"));
    ASSERT_TRUE(interpreter->ended());
    EXPECT_EQ(interpreter->ended()->ToText(), "FORM1.FRM:26: run-time error 422: Property not found");
    EXPECT_FALSE(Event("Form_Load"));
}

// The machine's DOS environment, by name in any case or by number; 0 is error 5.
TEST_F(FormCode, EnvironReadsTheProgramsEnvironment) {
    Load(
        "Sub Form_Load ()\nDebug.Print Environ$(\"path\"); \" \"; Environ$(\"windir\"); \"[\"; Environ$(\"NOSUCH\"); \"]\"\n"
        "Debug.Print Environ$(1); \"[\"; Environ$(99); \"]\"\nOn Error Resume Next\nx$ = Environ$(0)\nDebug.Print Err\n"
        "End Sub\n");
    EXPECT_TRUE(Event("Form_Load"));
    EXPECT_EQ(surroundings.debug, "C:\\WINDOWS;C:\\DOS C:\\WINDOWS[]\nCOMSPEC=C:\\COMMAND.COM[]\n 5 \n");
}

TEST_F(FormCode, ShellAppActivateAndSendKeysAreRefused) {
    Load(
        "Sub Form_Load ()\nOn Error Resume Next\nx% = Shell(\"calc.exe\", 1)\nDebug.Print Err;\nErr = 0\n"
        "AppActivate \"Calculator\"\nDebug.Print Err;\nSendKeys \"{ENTER}\"\nDebug.Print Err\nEnd Sub\n");
    EXPECT_TRUE(Event("Form_Load"));
    EXPECT_EQ(surroundings.debug, " 5  5  5 \n");
}

TEST_F(FormCode, AFormsVariablesAreItsOwnAndModulesShareGlobals) {
    EXPECT_EQ(Problems("Global G As Integer\nSub Main ()\nEnd Sub\n"), std::vector<std::string>{});
    vbhost::basic::ProgramSource source{
        {{"GLOBAL.BAS", "Global Shared As Integer\n", 1, std::nullopt},
         {"FORM1.FRM", "Dim Own As Integer\nSub Form_Load ()\nShared = 1: Own = 2\nEnd Sub\n", 1, "Form1"},
         {"MAIN.BAS", "Sub Main ()\nShared = Shared + 1\nOwn = 5\nEnd Sub\n", 1, std::nullopt}},
        {{"Form1", {}, {}}}};
    vbhost::basic::CompileResult result = vbhost::basic::Compile(source);
    EXPECT_TRUE(result.diagnostics.empty());  // Own in MAIN.BAS is a new variable of Sub Main
    source.modules[1].text = "Global Mine As Integer\n";
    result = vbhost::basic::Compile(source);
    ASSERT_EQ(result.diagnostics.size(), 1u);
    EXPECT_EQ(result.diagnostics[0].ToText(),
              "FORM1.FRM:1: Global belongs in a module; a form's variables are its own (use Dim)");
}

}  // namespace
