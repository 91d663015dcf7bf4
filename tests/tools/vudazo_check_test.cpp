// `vudazo check`: every problem and warning of a program without running it, counted by cause,
// and whether it would run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/temporary_folder.h"
#include "tests/tools/run_vudazo.h"

namespace {

// A form of a later version: a property this host lacks is a warning, a class it lacks a problem.
constexpr const char* kGadgetForm = R"(VERSION 2.00
Begin Form Main
   Sparkle         =   1
   Begin Gadget Gadget1
   End
End
Sub Form_Load ()
    Debug.Print "loaded"
End Sub
)";

class VudazoCheckTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder.path() / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    // The output with the folder's path taken out of it.
    std::string Plain(std::string text) const {
        const std::string prefix = folder.path().string() + "/";
        for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
            text.erase(at, prefix.size());
        return text;
    }

    TemporaryFolder folder;
};

TEST_F(VudazoCheckTest, ListsEveryProblemAndWarningThenCountsThemByCauseAndSaysItWouldNotRun) {
    Write("P.MAK", "MAIN.FRM\r\nOTHER.FRM\r\nHELP.BAS\r\n");
    Write("MAIN.FRM", kGadgetForm);
    Write("OTHER.FRM", "VERSION 2.00\nBegin Form Other\n   Begin Gadget Gadget2\n   End\nEnd\n");
    Write("HELP.BAS", "Sub Helper ()\n    Nowhere 1\nEnd Sub\n");
    Output check = Vudazo({"check", Path("P.MAK")});
    EXPECT_EQ(check.status, 2);
    EXPECT_EQ(Plain(check.out),
              "HELP.BAS:2: Sub or Function not defined: Nowhere\n"
              "MAIN.FRM:4: unknown control class Gadget\n"
              "OTHER.FRM:3: unknown control class Gadget\n"
              "MAIN.FRM:3: warning: Form has no property Sparkle in this host; skipped\n"
              "problems by cause:\n"
              "  unknown control class Gadget: 2 uses in 2 files\n"
              "  Sub or Function not defined: Nowhere: 1 use in 1 file\n"
              "warnings by cause:\n"
              "  Form has no property Sparkle in this host: 1 use in 1 file\n"
              "P.MAK: 3 problems, 1 warning: it would not run\n");
    EXPECT_EQ(check.err, "");
}

TEST_F(VudazoCheckTest, RunsNothingAndEndsWithZeroOnlyWhenEveryProgramWouldRun) {
    Write("GOOD.FRM", "VERSION 1.00\nBegin Form Good\nEnd\nSub Form_Load ()\n    Debug.Print \"loaded\"\nEnd Sub\n");
    Write("MAIN.FRM", kGadgetForm);
    Output good = Vudazo({"check", Path("GOOD.FRM")});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(Plain(good.out), "GOOD.FRM: 0 problems, 0 warnings: it would run\n") << "Form_Load did not run";
    Output both = Vudazo({"check", Path("GOOD.FRM"), Path("MAIN.FRM"), Path("NONE.BAS")});
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.out.find("GOOD.FRM: 0 problems, 0 warnings: it would run\n"), std::string::npos) << both.out;
    EXPECT_NE(both.out.find("MAIN.FRM: 1 problem, 1 warning: it would not run\n"), std::string::npos);
    EXPECT_NE(both.out.find("NONE.BAS: No such file or directory\n"), std::string::npos);
}

TEST_F(VudazoCheckTest, JsonGivesEveryProgramItsProblemsAndTheCauses) {
    Write("MAIN.FRM", kGadgetForm);
    Output check = Vudazo({"check", "--json", Path("MAIN.FRM")});
    EXPECT_EQ(check.status, 2);
    EXPECT_EQ(Plain(check.out),
              "{\"programs\": [\n"
              "  {\"program\": \"MAIN.FRM\", \"runs\": false, \"problems\": [{\"file\": \"MAIN.FRM\", \"line\": 4, "
              "\"message\": \"unknown control class Gadget\", \"cause\": \"unknown control class Gadget\"}], "
              "\"warnings\": [{\"file\": \"MAIN.FRM\", \"line\": 3, \"message\": \"warning: Form has no property "
              "Sparkle in this host; skipped\", \"cause\": \"Form has no property Sparkle in this host\"}]}\n"
              "], \"problem_causes\": [{\"cause\": \"unknown control class Gadget\", \"uses\": 1, \"files\": 1}], "
              "\"warning_causes\": [{\"cause\": \"Form has no property Sparkle in this host\", \"uses\": 1, "
              "\"files\": 1}]}\n");
}

TEST_F(VudazoCheckTest, WantsAProgram) {
    Output check = Vudazo({"check"});
    EXPECT_EQ(check.status, 2);
    EXPECT_NE(check.err.find("check takes one program or more"), std::string::npos) << check.err;
}

}  // namespace
