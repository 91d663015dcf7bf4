// The options of call and batch that set up the machine: drives, DOS version, command line,
// equipment word, floppy drives, clock and the DOS trace.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/host_fixture.h"
#include "tests/support/test_names.h"
#include "tests/tools/run_vudazo.h"
#include "tools/vudazo/command_line.h"
#include "tools/vudazo/commands.h"
#include "tools/vudazo/help.h"
#include "tools/vudazo/options.h"

namespace {

struct OptionCase {
    std::vector<std::string> words;
    std::string out;
};

class VudazoMachineOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(VudazoMachineOptions, SetUpTheMachineThatTheCallRunsOn) {
    Output run = Vudazo(GetParam().words);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VudazoMachineOptions,
    ::testing::Values(
        OptionCase{{"call", "--command-line", "abc def", "ARGVAR", "2"}, "ARGVAR = def\n"},
        OptionCase{{"call", "--command-line=  x y z", "ARGCNT"}, "ARGCNT = 3\n"},
        OptionCase{{"call", "--clock", "1993-09-13T10:00:00", "DAYOFYR"}, "DAYOFYR = 256\n"},
        OptionCase{{"call", "--clock", "1678-01-01T12:00:00", "DOSDATE", "0", "0", "0"},
                   "DOSDATE = 7\nMonth = 1\nDay = 1\nYear = 1678\n"},
        OptionCase{{"call", "--clock", "2261-12-31T12:00:00", "DAYOFYR"}, "DAYOFYR = 365\n"},
        OptionCase{{"call", "--clock=1993-09-12T10:00:00", "DOSDATE", "0", "0", "0"},
                   "DOSDATE = 1\nMonth = 9\nDay = 12\nYear = 1993\n"},
        OptionCase{{"call", "--equipment", "0xC6C0", "EQINFO", "0", "0", "0"},
                   "EQINFO = 0\nPrinters = 3\nSerialPorts = 3\nFloppyDrives = 4\n"},
        OptionCase{{"call", "--equipment", "65", "EQINFO", "0", "0", "0"},
                   "EQINFO = 0\nPrinters = 0\nSerialPorts = 0\nFloppyDrives = 2\n"},
        OptionCase{{"call", "--floppy", "b=720k", "FLOPPYTYPE", "1"}, "FLOPPYTYPE = 3\n"},
        OptionCase{{"call", "--floppy", "A=none", "--floppy", "B=360K", "FLOPPYTYPE", "0"}, "FLOPPYTYPE = 0\n"},
        OptionCase{{"call", "FLOPPYTYPE", "0"}, "FLOPPYTYPE = 4\n"},
        OptionCase{{"call", "--dos-version", "3.3", "DOSVER", "0", "0"}, "DOSVER = 0\nMajor = 3\nMinor = 30\n"},
        OptionCase{{"call", "--dos-version", "5.0", "DOSVER", "0", "0"}, "DOSVER = 0\nMajor = 5\nMinor = 0\n"}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return TestName(info.param.words); });

TEST(VudazoMachineOptionsBatch, OneMachineForTheWholeBatch) {
    Output run =
        Vudazo({"batch", "--clock", "1993-12-31T12:00:00", "--command-line", "one"}, "DAYOFYR\nARGCNT\nARGVAR 1\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "DAYOFYR = 365\nARGCNT = 1\nARGVAR = one\n");
}

TEST(VudazoTraceDos, EveryInt21CallGoesToStandardErrorWithItsRegisters) {
    Output run = Vudazo({"call", "--trace-dos", "--clock", "1993-09-13T10:00:00", "DOSDATE", "0", "0", "0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("DOSDATE = 2\n")) << run.out;
    // Year 1993 = 07C9h in CX, month 9 and day 13 in DH and DL, Monday in AL.
    EXPECT_EQ(run.err,
              "int 21h AX=2A00 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 -> "
              "AX=2A01 BX=0000 CX=07C9 DX=090D SI=0000 DI=0000 DS=0000 ES=0000 CF=0\n");
    EXPECT_EQ(Vudazo({"call", "DAYOFYR"}).err, "") << "no trace without the option";
}

TEST(VudazoDrive, MapsAFolderWithItsPropertiesAsADrive) {
    TemporaryFolder folder;
    const std::string drive = "D=" + folder.path().string();
    const std::string full = drive + ",label=MY DISK,remote,capacity=100000";
    Output batch = Vudazo({"batch", "--drive", full}, "VLABELGET D\nDRVSPACE 4\n");
    EXPECT_EQ(batch.status, 0) << batch.err;
    ASSERT_TRUE(batch.out.starts_with("VLABELGET = MY DISK    \nDRVSPACE = ")) << batch.out;
    const long space = std::stol(batch.out.substr(batch.out.rfind(' ') + 1));
    EXPECT_GT(space, 0);
    EXPECT_LE(space, 100000);

    // Function 4409h: bit 12 of DX tells a remote drive.
    Output remote = Vudazo({"call", "--drive", full, "DOSINT", "{AX=&H4409,BX=4}"});
    EXPECT_EQ(remote.status, 0) << remote.err;
    EXPECT_NE(remote.out.find("DX=4096"), std::string::npos) << remote.out;
    Output local = Vudazo({"call", "--drive", drive, "DOSINT", "{AX=&H4409,BX=4}"});
    EXPECT_EQ(local.out.find("DX=4096"), std::string::npos) << local.out;
}

struct ErrorCase {
    std::vector<std::string> words;
    std::string message;
};

class VudazoMachineOptionErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(VudazoMachineOptionErrors, ExitTwoNamingTheFault) {
    Output run = Vudazo(GetParam().words);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VudazoMachineOptionErrors,
    ::testing::Values(ErrorCase{{"call", "--clock", "1993-02-30T10:00:00", "DAYOFYR"}, "--clock takes a local time"},
                      ErrorCase{{"call", "--clock", "1993-9-13T10:00:00", "DAYOFYR"}, "--clock takes a local time"},
                      ErrorCase{{"call", "--clock"}, "--clock needs a value"},
                      ErrorCase{{"call", "--clock", "1677-12-31T23:59:59", "DAYOFYR"}, "a year from 1678 to 2261"},
                      ErrorCase{{"call", "--clock", "2262-01-01T00:00:00", "DAYOFYR"}, "a year from 1678 to 2261"},
                      ErrorCase{{"call", "--clock", "0001-01-01T00:00:00", "DAYOFYR"}, "a year from 1678 to 2261"},
                      ErrorCase{{"call", "--floppy", "C=1.44M", "FLOPPYTYPE", "2"}, "--floppy takes a drive letter"},
                      ErrorCase{{"call", "--floppy", "A=2.88M", "FLOPPYTYPE", "0"}, "360K, 720K, 1.2M, 1.44M or none"},
                      ErrorCase{{"call", "--equipment", "0x10000", "EQINFO", "0", "0", "0"}, "16-bit word"},
                      ErrorCase{{"call", "--equipment", "&H4241", "EQINFO", "0", "0", "0"}, "16-bit word"},
                      ErrorCase{{"call", "--dos-version", "6", "DAYOFYR"}, "MAJOR.MINOR"},
                      ErrorCase{{"call", "--dos-version", "6.221", "DAYOFYR"}, "MAJOR.MINOR"},
                      ErrorCase{{"call", "--command-line", std::string(127, 'x'), "ARGCNT"}, "126 characters"},
                      ErrorCase{{"call", "--drive", "C", "DAYOFYR"}, "--drive takes a drive letter"},
                      ErrorCase{{"call", "--drive", "C=/nonexistent/folder", "DAYOFYR"}, "no folder"},
                      ErrorCase{{"call", "--drive", "C=/tmp,colour=red", "DAYOFYR"}, "unknown drive property"},
                      ErrorCase{{"call", "--drive", "C=/tmp,label=TWELVE CHARS", "DAYOFYR"}, "at most 11"},
                      ErrorCase{{"call", "--drive", "C=/tmp", "--drive", "c=/tmp", "DAYOFYR"}, "given twice"},
                      ErrorCase{{"call", "--trace-dos=yes", "DAYOFYR"}, "--trace-dos takes no value"},
                      ErrorCase{{"list", "--clock", "1993-09-13T10:00:00"}, "unknown option --clock"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return TestName(info.param.words); });

TEST(VudazoMachineOptionsHelp, TheHelpOfCallNamesEveryOptionItTakes) {
    std::ostringstream help;
    cli::WriteCommandHelp(help, *cli::FindCommand("call"));
    for (const cli::OptionSpec& option : cli::CallOptions())
        EXPECT_NE(help.str().find("  " + std::string(option.name) + ' '), std::string::npos) << option.name;
}

}  // namespace
