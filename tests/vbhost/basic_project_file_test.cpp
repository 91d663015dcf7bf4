#include <gtest/gtest.h>

#include "vbhost/basic/project_file.h"

namespace {

using vbhost::basic::ReadProjectFile;

TEST(ProjectFile, ListsFormsModulesOfAnyNameAndLibrariesInOrderAndKeepsSettingsWithoutQuotes) {
    auto project = ReadProjectFile(
        "GLOBAL.BAS\r\nMAIN.FRM\r\n\r\nhelpers.bas\r\nC:\\WINDOWS\\SYSTEM\\THREED.VBX\r\n..\\common\\Other.Frm\r\n"
        "CONSTANT.TXT\r\nvb3src\\GLOBAL.GLB\r\ngrid.vbx\r\nTitle=\"Copier\"\r\nProjWinSize = 1,2,3\r\n");
    using Entries = std::vector<vbhost::basic::ProjectEntry>;
    EXPECT_EQ(project.modules,
              (Entries{{"GLOBAL.BAS", 1}, {"helpers.bas", 4}, {"CONSTANT.TXT", 7}, {"vb3src\\GLOBAL.GLB", 8}}));
    EXPECT_EQ(project.forms, (Entries{{"MAIN.FRM", 2}, {"..\\common\\Other.Frm", 6}}));
    EXPECT_EQ(project.libraries, (Entries{{"C:\\WINDOWS\\SYSTEM\\THREED.VBX", 5}, {"grid.vbx", 9}}));
    EXPECT_EQ(project.StartupForm(), "MAIN.FRM");
    EXPECT_EQ(project.Setting("Title"), "Copier");
    EXPECT_EQ(project.Setting("PROJWINSIZE"), "1,2,3");
    EXPECT_EQ(project.Setting("HelpFile"), "");
}

}  // namespace
