// The control libraries a project names on its .VBX lines: asked of the loader by their file
// names, their classes usable on the forms; a library the loader lacks is named by every use of
// one of its classes.
#include <gtest/gtest.h>

#include "tests/support/test_names.h"
#include "tests/vbhost/gadget_library.h"
#include "tests/vbhost/program_fixture.h"
#include "vbhost/forms/forms.h"

namespace {

class ProgramLibrariesTest : public ProgramFixture {};

constexpr const char* kGadgetForm = R"(VERSION 3.00
Begin Form Main
   Begin Gadget Gadget1
      Shine           =   3
   End
End
Sub Form_Load ()
    Debug.Print Gadget1.Shine
End Sub
)";

TEST_F(ProgramLibrariesTest, ALibraryTheLoaderHasIsLoadedByItsFileNameAndItsClassesServeTheForms) {
    GadgetLibraryCalls& calls = RegisterGadgetLibrary(machine);
    Write("P.MAK", "MAIN.FRM\r\nC:\\WINDOWS\\SYSTEM\\gadgets.vbx\r\n");
    Write("MAIN.FRM", kGadgetForm);
    Start("P.MAK");
    EXPECT_EQ(debug, " 3 \n");
    EXPECT_EQ(calls.initialisations, 1);
    EXPECT_EQ(calls.version, 0x0300) << "as Visual Basic 3.0 initialises its controls";
    EXPECT_EQ(calls.runtime, 1);
}

struct MissingClass {
    const char* what;
    std::string libraries;  // the project's .VBX lines
    std::string className;
    std::string message;
};

const MissingClass kMissingClasses[] = {
    {"a class of a library of the time", "", "CrystalReport", "unknown control class CrystalReport, from CRYSTAL.VBX"},
    {"a class built into Visual Basic", "", "Data",
     "unknown control class Data, built into Visual Basic, not yet "
     "into this host"},
    {"a class named after a library listed", "C:\\VB\\PDQCOMM2.VBX\r\nTACK.VBX\r\n", "PdqComm",
     "unknown control class PdqComm, from PDQCOMM2.VBX"},
    {"another class with libraries listed", "TACK.VBX\r\nPDQCOMM2.VBX\r\n", "Widget",
     "unknown control class Widget, perhaps from PDQCOMM2.VBX or TACK.VBX"},
    {"a class and no library", "", "Widget", "unknown control class Widget"},
    {"a library the loader lacks", "GADGETS.VBX\r\n", "Gadget", "unknown control class Gadget, from GADGETS.VBX"},
};

class ProgramMissingClassTest : public ProgramFixture, public ::testing::WithParamInterface<MissingClass> {};

TEST_P(ProgramMissingClassTest, IsOneProblemAtEveryUseNamingWhereItComesFrom) {
    const MissingClass& missing = GetParam();
    Write("P.MAK", "MAIN.FRM\r\n" + missing.libraries);
    Write("MAIN.FRM", "VERSION 3.00\nBegin Form Main\n   Begin " + missing.className + " One\n   End\n   Begin " +
                          missing.className + " Two\n   End\nEnd\n");
    EXPECT_EQ(Prepare("P.MAK"),
              (std::vector<std::string>{"MAIN.FRM:3: " + missing.message, "MAIN.FRM:5: " + missing.message}));
}

INSTANTIATE_TEST_SUITE_P(Classes, ProgramMissingClassTest, ::testing::ValuesIn(kMissingClasses), NameOfWhat());

}  // namespace
