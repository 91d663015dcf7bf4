#include "win16/kernel/system_info.h"

#include <gtest/gtest.h>

#include <string>

#include "win16/faults.h"
#include "win16/kernel/global_heap.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

using namespace win16;

namespace {

MachineConfiguration Configured(void (*change)(MachineConfiguration&)) {
    MachineConfiguration configuration;
    change(configuration);
    return configuration;
}

class SystemInfo : public ::testing::Test {
protected:
    explicit SystemInfo(MachineConfiguration configuration = {})
        : machine(std::move(configuration), std::make_unique<VirtualClock>()) {}

    std::string Characters(WORD count) {
        auto bytes = FarBytes(MAKESEGPTR(buffer, 0), count);
        return std::string(bytes.begin(), bytes.end());
    }

    Machine machine;
    WORD buffer = machine.selectors().Allocate(300, "buffer");
};

TEST_F(SystemInfo, DefaultsAreWindows310In386EnhancedModeOverTheConfiguredDos) {
    DWORD version = GetVersion();
    EXPECT_EQ(LOWORD(version), 0x0A03);  // major 3 in the low byte, minor 10 in the high byte
    EXPECT_EQ(HIWORD(version), 0x0616);  // MS-DOS 6.22
    EXPECT_EQ(GetWinFlags(), DWORD{WF_PMODE | WF_ENHANCED | WF_CPU386 | WF_80x87});
    EXPECT_EQ(GetTempDrive(0), 'C');
}

class ConfiguredSystemInfo : public SystemInfo {
protected:
    ConfiguredSystemInfo()
        : SystemInfo(Configured([](MachineConfiguration& configuration) {
              configuration.windows.majorVersion = 3;
              configuration.windows.minorVersion = 0;
              configuration.windows.flags = WF_PMODE | WF_STANDARD | WF_CPU286;
              configuration.windows.tempDrive = 'D';
              configuration.windows.windowsDirectory = "C:\\";
              configuration.windows.programFileName = "C:\\APPS\\BUDGET.EXE";
              configuration.windows.globalMemory = 1000;
              configuration.dos.majorVersion = 5;
              configuration.dos.minorVersion = 0;
          })) {}
};

TEST_F(ConfiguredSystemInfo, ReportsWhatTheMachineIsGiven) {
    EXPECT_EQ(GetVersion(), 0x05000003u);
    EXPECT_EQ(GetWinFlags(), DWORD{WF_PMODE | WF_STANDARD | WF_CPU286});
    EXPECT_EQ(GetTempDrive('A'), 'D');
    EXPECT_EQ(GetWindowsDirectory(MAKESEGPTR(buffer, 0), 144), 3);
    EXPECT_EQ(Characters(4), std::string("C:\\\0", 4));
    EXPECT_EQ(GetModuleFileName(buffer, MAKESEGPTR(buffer, 0), 254), 18);
    EXPECT_EQ(Characters(19), std::string("C:\\APPS\\BUDGET.EXE\0", 19));
}

TEST_F(SystemInfo, DirectoriesAreWrittenWithTheirZeroWithinTheBufferSize) {
    SEGPTR at = MAKESEGPTR(buffer, 0);
    EXPECT_EQ(GetWindowsDirectory(at, 144), 10);
    EXPECT_EQ(Characters(11), std::string("C:\\WINDOWS\0", 11));
    EXPECT_EQ(GetSystemDirectory(at, 18), 17);  // exactly fits with its zero
    EXPECT_EQ(Characters(18), std::string("C:\\WINDOWS\\SYSTEM\0", 18));

    FarBytes(at, 20)[0] = '#';
    EXPECT_EQ(GetSystemDirectory(at, 17), 18);  // too small: the size it would need, nothing written
    EXPECT_EQ(Characters(1), "#");
    // The whole range is checked before a byte moves.
    EXPECT_THROW(GetWindowsDirectory(MAKESEGPTR(buffer, 295), 144), GeneralProtectionFault);
}

TEST_F(SystemInfo, ModuleFileNamesAreCutToTheBufferAndUnknownInstancesGiveNone) {
    SEGPTR at = MAKESEGPTR(buffer, 0);
    EXPECT_EQ(GetModuleFileName(buffer, at, 254), 12);
    EXPECT_EQ(Characters(13), std::string("C:\\VB\\VB.EXE\0", 13));
    EXPECT_EQ(GetModuleFileName(buffer, at, 6), 5);
    EXPECT_EQ(Characters(6), std::string("C:\\VB\0", 6));
    EXPECT_EQ(GetModuleFileName(0, at, 254), 0);
    EXPECT_EQ(GetModuleFileName(0x7FF0, at, 254), 0);
    EXPECT_EQ(GetModuleFileName(buffer, at, 0), 0);

    machine.loader().Register(ModuleDefinition{"HELPER", nullptr, std::vector<BYTE>(16, 0), 0, {}});
    HINSTANCE helper = machine.loader().LoadLibrary("HELPER");
    EXPECT_EQ(GetModuleFileName(helper, at, 254), 28);
    EXPECT_EQ(Characters(28), "C:\\WINDOWS\\SYSTEM\\HELPER.DLL");
}

TEST_F(SystemInfo, FreeSpaceIsTheConfiguredTotalLessTheAllocatedBlocks) {
    DWORD total = machine.configuration().windows.globalMemory;
    DWORD before = GetFreeSpace(0);
    EXPECT_EQ(before, total);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 1000);  // rounded up to 1008
    EXPECT_EQ(GetFreeSpace(0), total - 1008);
    GlobalFree(block);
    EXPECT_EQ(GetFreeSpace(0), before);
}

class TinyHeap : public SystemInfo {
protected:
    TinyHeap() : SystemInfo(Configured([](MachineConfiguration& c) { c.windows.globalMemory = 100; })) {}
};

TEST_F(TinyHeap, FreeSpaceNeverGoesBelowZero) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 200);
    EXPECT_EQ(GetFreeSpace(0), 0u);
    GlobalFree(block);
    EXPECT_EQ(GetFreeSpace(0), 100u);
}

}  // namespace
