#include <gtest/gtest.h>

#include "vbhost/basic/project_file.h"

namespace {

using vbhost::basic::Diagnostics;
using vbhost::basic::ReadProjectFile;

TEST(ProjectFile, ListsFormsAndModulesInOrderAndKeepsSettings) {
    Diagnostics diagnostics;
    auto project = ReadProjectFile(
        "GLOBAL.BAS\r\nMAIN.FRM\r\n\r\nhelpers.bas\r\nOther.Frm\r\nTitle=Copier\r\n"
        "ProjWinSize = 1,2,3\r\n",
        "COPY.MAK", diagnostics);
    EXPECT_TRUE(diagnostics.empty());
    using Entries = std::vector<vbhost::basic::ProjectEntry>;
    EXPECT_EQ(project.modules, (Entries{{"GLOBAL.BAS", 1}, {"helpers.bas", 4}}));
    EXPECT_EQ(project.forms, (Entries{{"MAIN.FRM", 2}, {"Other.Frm", 5}}));
    EXPECT_EQ(project.StartupForm(), "MAIN.FRM");
    EXPECT_EQ(project.settings.at("TITLE"), "Copier");
    EXPECT_EQ(project.settings.at("PROJWINSIZE"), "1,2,3");
}

TEST(ProjectFile, RefusesLinesThatAreNoFileItKnows) {
    Diagnostics diagnostics;
    auto project = ReadProjectFile("MAIN.FRM\nCONSTANT.TXT\n", "P.MAK", diagnostics);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].ToText(), "P.MAK:2: 'CONSTANT.TXT' is neither a form (.FRM) nor a module (.BAS)");
    EXPECT_EQ(project.StartupForm(), "MAIN.FRM");
}

}  // namespace
