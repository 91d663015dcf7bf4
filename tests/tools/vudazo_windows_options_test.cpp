// The options that set up the Windows a call runs under: version and mode, directories, the host
// program's file, free memory, the lock keys at start and a sound device held by another program.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"
#include "tests/tools/run_vudazo.h"

namespace {

class VudazoWindowsOptions : public ::testing::TestWithParam<NamedRun> {};

TEST_P(VudazoWindowsOptions, ReachTheLibrarysWindowsFacts) {
    Output run = Vudazo(GetParam().words);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Facts, VudazoWindowsOptions,
    ::testing::Values(NamedRun{"VersionThreeZero", {"call", "--windows-version", "3.0", "WINVER"}, "WINVER = 300\n"},
                      NamedRun{"VersionThreeEleven", {"call", "--windows-version=3.11", "WINVER"}, "WINVER = 311\n"},
                      NamedRun{"StandardMode", {"call", "--windows-mode", "standard", "WINMODE"}, "WINMODE = 2\n"},
                      NamedRun{"RealMode", {"call", "--windows-mode", "Real", "WINMODE"}, "WINMODE = 1\n"},
                      NamedRun{"RootAsWindowsDirectory",
                               {"call", "--windows-directory", "C:\\", "WINDIRECTORY"},
                               "WINDIRECTORY = C:\\\n"},
                      NamedRun{"WindowsDirectoryOnAnotherDrive",
                               {"call", "--drive", "D=.", "--windows-directory", "D:\\WIN", "WINDIRECTORY"},
                               "WINDIRECTORY = D:\\WIN\\\n"},
                      NamedRun{"SystemDirectory",
                               {"call", "--system-directory", "D:\\WIN\\SYS", "WINSYSDIR"},
                               "WINSYSDIR = D:\\WIN\\SYS\\\n"},
                      NamedRun{"CompiledProgram",
                               {"call", "--program-file", "C:\\APPS\\LEDGER.EXE", "WINPRGNAME"},
                               "WINPRGNAME = C:\\APPS\\LEDGER.EXE\n"},
                      NamedRun{"NotTheDevelopmentEnvironment",
                               {"call", "--program-file", "C:\\APPS\\LEDGER.EXE", "VBLOADED"},
                               "VBLOADED = 0\n"},
                      NamedRun{"FreeMemory", {"call", "--free-memory", "100000", "WINMEM"}, "WINMEM = 100000\n"},
                      NamedRun{"LocksAtStart", {"call", "--locks", "insert,CapsLock", "KEYLOCKI"}, "KEYLOCKI = -1\n"},
                      NamedRun{"OtherLocksStayOff", {"call", "--locks", "Insert", "KEYLOCKN"}, "KEYLOCKN = 0\n"},
                      // WINSPKRSND tries to open the device 100 times.
                      NamedRun{"SoundHeldForAHundredAttempts",
                               {"call", "--sound-held", "100", "WINSPKRSND", "440", "18"},
                               "WINSPKRSND = -1\n"},
                      NamedRun{"SoundFreeAtTheHundredthAttempt",
                               {"call", "--sound-held", "99", "WINSPKRSND", "440", "18"},
                               "note 1 440 989\nWINSPKRSND = 0\n"}),
    &RunName);

struct WindowsErrorCase {
    std::string name;
    std::vector<std::string> words;
    std::string message;
};

class VudazoWindowsOptionErrors : public ::testing::TestWithParam<WindowsErrorCase> {};

TEST_P(VudazoWindowsOptionErrors, ExitTwoNamingTheFault) {
    Output run = Vudazo(GetParam().words);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Refused, VudazoWindowsOptionErrors,
    ::testing::Values(
        WindowsErrorCase{"VersionWithoutMinor", {"call", "--windows-version", "3", "WINVER"}, "MAJOR.MINOR"},
        WindowsErrorCase{
            "UnknownMode", {"call", "--windows-mode", "protected", "WINMODE"}, "real, standard or enhanced"},
        WindowsErrorCase{"DirectoryTooLong",
                         {"call", "--windows-directory", std::string(144, 'x'), "WINDIRECTORY"},
                         "at most 143 characters"},
        WindowsErrorCase{"ProgramFileTooLong",
                         {"call", "--program-file", std::string(254, 'x'), "WINPRGNAME"},
                         "at most 253 characters"},
        WindowsErrorCase{"NegativeMemory", {"call", "--free-memory", "-1", "WINMEM"}, "a number of bytes"},
        WindowsErrorCase{"NotALockKey", {"call", "--locks", "CapsLock,Shift", "KEYLOCKC"}, "not \"Shift\""},
        WindowsErrorCase{"NotACount", {"call", "--sound-held", "many", "WINSPKRSND", "1", "1"}, "takes a count"},
        WindowsErrorCase{"DirectoryOnNoDrive",
                         {"call", "--windows-directory", "Q:\\WINDOWS", "WINDIRECTORY"},
                         "Q:\\WINDOWS is on none of the machine's drives"},
        WindowsErrorCase{"EmptyDirectory", {"call", "--windows-directory", "", "WINDIRECTORY"}, "on none of"},
        WindowsErrorCase{"SerialPortWithoutDevice",
                         {"call", "--com", "2=/no/such/tty", "WINVER"},
                         "no serial device /no/such/tty for COM2"},
        WindowsErrorCase{"FifthSerialPort", {"call", "--com", "5=/dev/null", "WINVER"}, "--com takes"}),
    [](const ::testing::TestParamInfo<WindowsErrorCase>& info) { return info.param.name; });

TEST(VudazoWindowsOptionsOnAForm, AnExtendedEditBoxTurnsInsertOffAsItIsMade) {
    TemporaryFolder folder;
    const std::string form = (folder.path() / "edit.frm").string();
    std::ofstream(form) << "VERSION 1.00\nBegin Form Form1\n   Begin XtdEd Ed1\n   End\nEnd\n";
    EXPECT_EQ(Vudazo({"call", "--locks", "Insert", "KEYLOCKI"}).out, "KEYLOCKI = -1\n");
    EXPECT_EQ(Vudazo({"call", "--locks", "Insert", "--form", form, "KEYLOCKI"}).out, "KEYLOCKI = 0\n");
}

}  // namespace
