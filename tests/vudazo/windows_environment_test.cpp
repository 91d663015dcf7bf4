/*
 * Calls the exports that report on Windows and the one that sounds a note, each on a simulated
 * machine configured for the case. A case supplies a function that edits a default configuration;
 * the result goes to HostFixture's constructor, so a setting has to be chosen before the test body
 * runs. Facts that stay fixed during a run are rows of one table and are compared as text. The
 * tests on WindowsEnvironment instead change the clock, the global heap or the sound device and
 * compare the export with the simulated system's own state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/host_fixture.h"
#include "tests/support/test_names.h"
#include "win16/kernel/global_heap.h"
#include "win16/kernel/system_info.h"
#include "win16/sound/sound_system.h"
#include "win16/user/user_system.h"

namespace {

using Configure = std::function<void(win16::MachineConfiguration&)>;

// Starts from the defaults, so a case states just what differs from them.
win16::MachineConfiguration Configured(const Configure& configure) {
    win16::MachineConfiguration configuration;
    configure(configuration);
    return configuration;
}

// One export, called without arguments on a machine set up for the case, and its result as a
// program prints it.
struct FactCase {
    std::string name;
    Configure configure;
    std::string function;
    std::string expected;
};

class WindowsFact : public HostFixture, public ::testing::WithParamInterface<FactCase> {
protected:
    WindowsFact() : HostFixture(Configured(GetParam().configure)) {}
};

// Comparing text lets numeric and string results share one table.
TEST_P(WindowsFact, IsReportedAsWindowsGivesIt) {
    const FactCase& fact = GetParam();
    EXPECT_EQ(vbhost::ToText(*Call(fact.function, {}).result), fact.expected);
}

// The setting is captured by value because the returned function runs later, when the fixture is
// built, long after these parameters are gone. WINVER is expected as major * 100 + minor, so 3 and
// 10 give 310.
Configure Version(win16::BYTE major, win16::BYTE minor) {
    return [=](win16::MachineConfiguration& c) {
        c.windows.majorVersion = major;
        c.windows.minorVersion = minor;
    };
}
// Replaces the whole flags word, so bits not named in the case are clear. WINMODE is expected to
// be 2 for the standard mode word, and 1 for enhanced mode as well as for 0.
Configure Flags(win16::WORD flags) {
    return [=](win16::MachineConfiguration& c) { c.windows.flags = flags; };
}
// The path is expected back with a closing backslash, which is not doubled when already there, as
// for C:\.
Configure WindowsDirectory(std::string directory) {
    return [=](win16::MachineConfiguration& c) { c.windows.windowsDirectory = directory; };
}
Configure SystemDirectory(std::string directory) {
    return [=](win16::MachineConfiguration& c) { c.windows.systemDirectory = directory; };
}
// Serves two exports: WINPRGNAME returns the name, and VBLOADED is expected to be 1 when its last
// six characters are VB.EXE in capitals. B.EXE has only five characters and gives 0.
Configure Program(std::string fileName) {
    return [=](win16::MachineConfiguration& c) { c.windows.programFileName = fileName; };
}
// Keeps the defaults. An empty std::function in its place would throw when Configured calls it.
void AsBuilt(win16::MachineConfiguration&) {}

using namespace win16;

// The long names probe the length limits. A Windows directory of 3 + 140 = 143 characters is
// returned whole, while 144 characters give a lone backslash, just as an empty directory does. A
// program name of 263 characters is cut to 253.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsFact,
    ::testing::Values(
        FactCase{"EnhancedKeyboard", AsBuilt, "WINKEYBDTYPE", "4"},
        FactCase{"OtherKeyboard", [](MachineConfiguration& c) { c.user.keyboardType = 3; }, "WINKEYBDTYPE", "3"},
        FactCase{"TwelveFunctionKeys", AsBuilt, "WINKBFUNCKEYS", "12"},
        FactCase{"TenFunctionKeys", [](MachineConfiguration& c) { c.user.functionKeys = 10; }, "WINKBFUNCKEYS", "10"},
        FactCase{"Mouse", AsBuilt, "WINMOUSE", "1"},
        FactCase{"NoMouse", [](MachineConfiguration& c) { c.user.mousePresent = false; }, "WINMOUSE", "0"},
        FactCase{"Windows310", AsBuilt, "WINVER", "310"}, FactCase{"Windows300", Version(3, 0), "WINVER", "300"},
        FactCase{"StandardMode", Flags(WF_PMODE | WF_STANDARD | WF_CPU286), "WINMODE", "2"},
        FactCase{"EnhancedMode", Flags(WF_ENHANCED), "WINMODE", "1"}, FactCase{"RealMode", Flags(0), "WINMODE", "1"},
        FactCase{"DefaultEnhancedMode", AsBuilt, "WINMODE", "1"}, FactCase{"TempDrive", AsBuilt, "WINTEMPDRIVE", "C:"},
        FactCase{"OtherTempDrive", [](MachineConfiguration& c) { c.windows.tempDrive = 'D'; }, "WINTEMPDRIVE", "D:"},
        FactCase{"WindowsDirectory", AsBuilt, "WINDIRECTORY", "C:\\WINDOWS\\"},
        FactCase{"RootWindowsDirectory", WindowsDirectory("C:\\"), "WINDIRECTORY", "C:\\"},
        FactCase{"EmptyWindowsDirectory", WindowsDirectory(""), "WINDIRECTORY", "\\"},
        FactCase{"LongestWindowsDirectory", WindowsDirectory("C:\\" + std::string(140, 'W')), "WINDIRECTORY",
                 "C:\\" + std::string(140, 'W') + "\\"},
        FactCase{"TooLongWindowsDirectory", WindowsDirectory("C:\\" + std::string(141, 'W')), "WINDIRECTORY", "\\"},
        FactCase{"SystemDirectory", AsBuilt, "WINSYSDIR", "C:\\WINDOWS\\SYSTEM\\"},
        FactCase{"SystemDirectoryEndingInBackslash", SystemDirectory("D:\\SYS\\"), "WINSYSDIR", "D:\\SYS\\"},
        FactCase{"ProgramName", AsBuilt, "WINPRGNAME", "C:\\VB\\VB.EXE"},
        FactCase{"CompiledProgramName", Program("C:\\APPS\\BUDGET.EXE"), "WINPRGNAME", "C:\\APPS\\BUDGET.EXE"},
        FactCase{"LongProgramNameIsCut", Program("C:\\" + std::string(260, 'P')), "WINPRGNAME",
                 "C:\\" + std::string(250, 'P')},
        FactCase{"DevelopmentEnvironment", AsBuilt, "VBLOADED", "1"},
        FactCase{"JustTheDevelopmentProgram", Program("VB.EXE"), "VBLOADED", "1"},
        FactCase{"OtherExtension", Program("C:\\VB\\VB.EXF"), "VBLOADED", "0"},
        FactCase{"LowerCase", Program("C:\\VB\\vb.exe"), "VBLOADED", "0"},
        FactCase{"CompiledProgram", Program("C:\\APPS\\BUDGET.EXE"), "VBLOADED", "0"},
        FactCase{"ShorterThanSix", Program("B.EXE"), "VBLOADED", "0"},
        FactCase{"FreeMemory", [](MachineConfiguration& c) { c.windows.globalMemory = 3'000'000; }, "WINMEM",
                 "3000000"}),
    [](const ::testing::TestParamInfo<FactCase>& info) { return info.param.name; });

class WindowsEnvironment : public HostFixture {
protected:
    WindowsEnvironment() = default;
    // Lets a derived fixture alter the machine; the default constructor serves the tests that need
    // no special setting.
    explicit WindowsEnvironment(const Configure& configure) : HostFixture(Configured(configure)) {}
};

// The difference can be exact because the test moves the clock itself, by 1234 milliseconds
// between the two calls.
TEST_F(WindowsEnvironment, TheMillisecondClockIsWindowsOwn) {
    int64_t before = CallInteger("WINCURTIME", {});
    clock->Advance(std::chrono::milliseconds(1234));
    int64_t after = CallInteger("WINCURTIME", {});
    EXPECT_EQ(after - before, 1234);
    EXPECT_EQ(after, win16::GetTickCount());
}

TEST_F(WindowsEnvironment, FreeMemoryFollowsTheGlobalHeap) {
    int64_t before = CallInteger("WINMEM", {});
    EXPECT_EQ(before, win16::GetFreeSpace(0));
    // The block must lower the figure by exactly its 4096 bytes, so the simulated heap counts no
    // overhead for it.
    win16::HGLOBAL block = win16::GlobalAlloc(win16::GMEM_MOVEABLE, 4096);
    EXPECT_EQ(CallInteger("WINMEM", {}), before - 4096);
    win16::GlobalFree(block);
}

TEST_F(WindowsEnvironment, TheSpeakerPlaysTheNoteAndLeavesTheDeviceOpen) {
    EXPECT_EQ(CallInteger("WINSPKRSND", {"440", "9"}), 0);
    const win16::Sound& sound = machine.sound();
    EXPECT_TRUE(sound.isOpen());
    // An assertion that ends the test here, since the lines below index the first note.
    ASSERT_EQ(sound.sounded().size(), 1u);
    EXPECT_EQ(sound.sounded()[0].voice, 1);
    EXPECT_EQ(sound.sounded()[0].frequency, 440u << 16);  // whole hertz in the high word
    EXPECT_EQ(sound.sounded()[0].duration, 9);

    // Opened again by the program that holds it, the next note follows the first.
    EXPECT_EQ(CallInteger("WINSPKRSND", {"880", "9"}), 0);
    ASSERT_EQ(sound.sounded().size(), 2u);
    // The second note is queued: it starts where the first one ends and does not cut it short.
    EXPECT_EQ(sound.sounded()[1].start, sound.sounded()[0].start + sound.sounded()[0].length);
    EXPECT_EQ(sound.openAttempts(), 2);
}

class BusySpeaker : public WindowsEnvironment, public ::testing::WithParamInterface<int> {
protected:
    // The configuring function runs while the base is being constructed; it can call GetParam
    // because that is static.
    BusySpeaker()
        : WindowsEnvironment([](win16::MachineConfiguration& c) { c.sound.refusedOpenAttempts = GetParam(); }) {}
};

// Each refusal is followed by one yield to other programs, even the last. With 99 refusals the
// hundredth attempt succeeds after 99 yields; with 100 the call gives up with -1 after 100 yields
// and no note is sounded.
TEST_P(BusySpeaker, OpeningIsTriedAHundredTimes) {
    int refused = GetParam();
    bool opens = refused < 100;
    EXPECT_EQ(CallInteger("WINSPKRSND", {"440", "9"}), opens ? 0 : -1);
    EXPECT_EQ(machine.sound().openAttempts(), opens ? refused + 1 : 100);
    EXPECT_EQ(machine.user().facts().yields(), static_cast<win16::DWORD>(opens ? refused : 100));
    EXPECT_EQ(machine.sound().sounded().size(), opens ? 1u : 0u);
}

// 99 and 100 lie on either side of the limit, and 150 shows that the attempts stop at 100 however
// long the device stays busy.
INSTANTIATE_TEST_SUITE_P(Refusals, BusySpeaker, ::testing::Values(1, 99, 100, 150),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Refused" + std::to_string(info.param);
                         });

// A result of 0 therefore tells the caller that the device was opened, not that a note was
// sounded.
TEST_F(WindowsEnvironment, ANoteThatTheDriverRefusesStillCountsAsStarted) {
    // A negative duration is refused by SetVoiceSound, whose result is not examined.
    EXPECT_EQ(CallInteger("WINSPKRSND", {"440", "-1"}), 0);
    EXPECT_TRUE(machine.sound().sounded().empty());
}

}  // namespace
