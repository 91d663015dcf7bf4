// The graphics methods' own syntax: points with Step, Line's B and BF, Circle's values left out,
// Scale with or without its corners; on a form's own surface or on the object named before them.
#include <gtest/gtest.h>

#include "tests/vbhost/basic_fixture.h"

namespace {

class GraphicsCode : public BasicFixture {
protected:
    std::vector<std::string> DrawnBy(const std::string& body) {
        Load("Sub Form_Click ()\n" + body + "\nEnd Sub\n");
        if (interpreter) {
            EXPECT_TRUE(interpreter->RunEvent("Form1", "Form_Click", arguments)) << RunError();
        }
        return surroundings.calls;
    }
    std::vector<std::string> ProblemsOf(const std::string& body, bool formCode = true) {
        vbhost::basic::ProgramSource source;
        source.modules.push_back({formCode ? "FORM1.FRM" : "MODULE.BAS", "Sub Form_Click ()\n" + body + "\nEnd Sub\n",
                                  1, formCode ? std::optional<std::string>("Form1") : std::nullopt});
        source.forms = Forms();
        std::vector<std::string> problems;
        for (const auto& diagnostic : vbhost::basic::Compile(source).diagnostics)
            problems.push_back(diagnostic.ToText());
        return problems;
    }

private:
    static std::vector<vbhost::basic::FormOutline> Forms() {
        return {{"Form1", {{"Picture1", false}, {"Pic", true}}, {"Caption"}}, {"Form2", {}, {}}};
    }
    void Load(const std::string& code) {
        vbhost::basic::ProgramSource source;
        source.modules.push_back({"FORM1.FRM", code, 1, "Form1"});
        source.forms = Forms();
        vbhost::basic::CompileResult result = vbhost::basic::Compile(source);
        for (const auto& diagnostic : result.diagnostics) ADD_FAILURE() << diagnostic.ToText();
        if (!result.program) return;
        program = std::move(result.program);
        interpreter = std::make_unique<vbhost::basic::Interpreter>(host, surroundings, *program);
    }
    std::vector<vbhost::basic::Scalar> arguments;
};

struct DrawnCase {
    const char* statement;
    const char* drawn;
};

TEST_F(GraphicsCode, EachFormOfTheMethodsReachesItsObject) {
    const DrawnCase cases[] = {
        {"Line (1, 2)-(3, 4)", "FORM1 Line (1,2)-(3,4)"},
        {"Line -(3, 4)", "FORM1 Line -(3,4)"},
        {"Line Step(1, 2)-Step(-3, 4.5), RGB(255, 0, 0)", "FORM1 Line Step(1,2)-Step(-3,4.5) [255]"},
        {"Line (0, 0)-(9, 9), , BF", "FORM1 Line (0,0)-(9,9) [_] BF"},
        {"Line (0, 0)-(9, 9), 12, b", "FORM1 Line (0,0)-(9,9) [12] B"},
        {"Picture1.Line (0, 0)-(Picture1.ScaleWidth * .5, 2), , BF", "FORM1.PICTURE1 Line (0,0)-(50,2) [_] BF"},
        {"Me.Line -Step(1, 1)", "FORM1 Line -Step(1,1)"},
        {"Circle (10, 20), 5", "FORM1 Circle (10,20) [5]"},
        {"Circle Step(1, 1), 5, , -1.5, -3.25, .5", "FORM1 Circle Step(1,1) [5 _ -1.5 -3.25 0.5]"},
        {"Pic(2).Circle (1, 1), 2, QBColor(4)", "FORM1.PIC(2) Circle (1,1) [2 128]"},
        {"PSet (3, 4)", "FORM1 PSet (3,4)"},
        {"Form2.PSet Step(-1, 0), 0", "FORM2 PSet Step(-1,0) [0]"},
        {"Scale", "FORM1 Scale "},
        {"Scale (0, 100)-(100, 0)", "FORM1 Scale (0,100)-(100,0)"},
        {"If 1 Then PSet (1, 1): Line -(2, 2)", "FORM1 PSet (1,1)"},
    };
    for (const DrawnCase& drawn : cases) {
        surroundings.calls.clear();
        surroundings.properties["FORM1.PICTURE1.SCALEWIDTH"] = 100.0F;
        auto calls = DrawnBy(drawn.statement);
        ASSERT_FALSE(calls.empty()) << drawn.statement;
        EXPECT_EQ(calls.front(), drawn.drawn) << drawn.statement;
    }
}

TEST_F(GraphicsCode, PicturesAreFilesOfTheProgramsDrives) {
    WriteHostFile("A.BMP", "BM bytes");
    EXPECT_EQ(DrawnBy("Picture1.Picture = LoadPicture(\"C:\\A.BMP\")\nSavePicture Picture1.Picture, \"B.BMP\"\n"
                      "Picture1.Picture = LoadPicture()"),
              std::vector<std::string>{"LoadPicture BM bytes"});
    EXPECT_EQ(vbhost::basic::ToInteger(surroundings.properties["FORM1.PICTURE1.PICTURE"]), 0);
    EXPECT_EQ(ReadHostFile("B.BMP"), "picture 7");
    surroundings.calls.clear();
    DrawnBy("On Error Resume Next\nPicture1.Picture = LoadPicture(\"NONE.BMP\")\nDebug.Print Err");
    EXPECT_EQ(surroundings.debug, " 53 \n") << "File not found, and nothing asked of the forms";
    EXPECT_TRUE(surroundings.calls.empty());
}

TEST_F(GraphicsCode, LineInputStillReadsAFile) {
    EXPECT_TRUE(ProblemsOf("Open \"A\" For Input As #1\nLine Input #1, A$").empty());
}

TEST_F(GraphicsCode, MalformedCallsAreProblemsAtTheirLine) {
    struct ProblemCase {
        const char* statement;
        bool formCode;
        const char* problem;
    };
    const ProblemCase cases[] = {
        {"Line (1, 2)", true, "FORM1.FRM:2: expected - but found the end of the statement"},
        {"Line (1, 2)-(3, 4), 1, C", true, "FORM1.FRM:2: expected B or BF but found 'C'"},
        {"Circle (1, 2)", true, "FORM1.FRM:2: expected , but found the end of the statement"},
        {"Scale Step(0, 0)-(1, 1)", true, "FORM1.FRM:2: Scale takes no Step"},
        {"PSet 1, 2", true, "FORM1.FRM:2: expected ( but found a number"},
        {"Line (1, 2)-(3, 4)", false,
         "MODULE.BAS:2: a graphics method needs its object outside a form's code: Form1.Line, Picture1.Circle"},
        {"Circle (\"a\", 1), 2", true, "FORM1.FRM:2: Type mismatch: a coordinate needs a number, not a text"},
    };
    for (const ProblemCase& problem : cases)
        EXPECT_EQ(ProblemsOf(problem.statement, problem.formCode), std::vector<std::string>{problem.problem})
            << problem.statement;
}

}  // namespace
