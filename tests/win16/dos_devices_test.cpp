// The character devices of MS-DOS, named in any folder: opened, read and written as devices, and
// never a host file of their names.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/dos_machine.h"
#include "win16/local_time.h"

using namespace win16;

namespace {

// Made before the machine, whose printer and standard input are in it.
struct PrinterFolder {
    PrinterFolder() { std::ofstream(printed.path() / "typed.txt") << "typed"; }
    TemporaryFolder printed;
};

class DosDevicesTest : protected PrinterFolder, public DosMachine {
protected:
    DosDevicesTest()
        : DosMachine([this](MachineConfiguration& configuration) {
              configuration.gdi.printerFolder = printed.path();
              configuration.dos.standardInput = StandardInput::File;
              configuration.dos.standardInputFile = printed.path() / "typed.txt";
          }) {
        std::filesystem::create_directory(HostPath("SUB"));
    }

    // Every host entry of the drive's folder, so that none is seen to be made.
    std::vector<std::string> HostEntries() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            names.push_back(std::filesystem::relative(entry.path(), folder.path()).string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DosDevicesTest, NulInEveryFolderReadsNothingAndTakesEveryWrite) {
    for (const char* name : {"NUL", "nul.txt", "SUB\\NUL", "C:\\SUB\\Nul.Dat", "NUL:"}) {
        SCOPED_TRACE(name);
        WORD handle = OpenHandle(name, 0x02);
        EXPECT_EQ(WriteHandle(handle, "gone").ax, 4);
        EXPECT_EQ(ReadHandle(handle, 10), "");
        CloseHandle(handle);
        WORD created = CreateHandle(name);
        CloseHandle(created);
    }
    EXPECT_EQ(ErrorOf(WithName(0x3D00, "MISSING\\NUL")), DosError::kPathNotFound);  // the folder must be there
    EXPECT_EQ(HostEntries(), std::vector<std::string>{"SUB"});
}

TEST_F(DosDevicesTest, NoDeviceNameBecomesAHostEntry) {
    auto renaming = [&](std::string_view to) {
        WriteHostFile("FILE.TXT", "x");
        CpuRegisters registers;
        registers.ax = 0x5600;
        SEGPTR from = Text("FILE.TXT");
        SEGPTR target = Text(to);
        registers.ds = SELECTOROF(from);
        registers.dx = OFFSETOF(from);
        registers.es = SELECTOROF(target);
        registers.di = OFFSETOF(target);
        return ErrorOf(Int21(registers));
    };
    EXPECT_NE(renaming("PRN.TXT"), 0);
    EXPECT_NE(ErrorOf(WithName(0x3900, "CON")), 0);  // a folder
    EXPECT_NE(ErrorOf(WithName(0x4100, "AUX")), 0);
    EXPECT_EQ(HostEntries(), (std::vector<std::string>{"FILE.TXT", "SUB"}));
}

TEST_F(DosDevicesTest, ThePrinterPortWritesAFileInThePrinterFolder) {
    WORD handle = OpenHandle("LPT1", 0x01);
    EXPECT_EQ(WriteHandle(handle, "line one\r\n").ax, 10);
    CloseHandle(handle);
    handle = CreateHandle("SUB\\PRN.TXT");
    WriteHandle(handle, "two");
    CloseHandle(handle);
    std::ifstream first(printed.path() / "lpt1-0001.prn");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "line one\r\n");
    std::ifstream second(printed.path() / "lpt1-0002.prn");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "two");
    EXPECT_EQ(HostEntries(), std::vector<std::string>{"SUB"});
}

TEST_F(DosDevicesTest, TheConsoleReadsTheProgramsInputAndSerialPortsAreNotThere) {
    WORD console = OpenHandle("CON", 0x00);
    EXPECT_EQ(ReadHandle(console, 10), "typed");
    CloseHandle(console);
    for (const char* port : {"COM1", "AUX", "com4.dat"})
        EXPECT_EQ(ErrorOf(WithName(0x3D02, port)), DosError::kGeneralFailure) << port;
}

TEST_F(DosDevicesTest, TheClockDeviceReadsDaysSince1980AndTheTime) {
    WORD clockDevice = OpenHandle("CLOCK$", 0x00);
    std::string record = ReadHandle(clockDevice, 6);
    ASSERT_EQ(record.size(), 6u);
    LocalDateTime now = ToLocal(machine.time().Now());
    auto days = std::chrono::sys_days(std::chrono::year{now.year} / now.month / now.day) -
                std::chrono::sys_days(std::chrono::year{1980} / 1 / 1);
    EXPECT_EQ(static_cast<BYTE>(record[0]) | (static_cast<BYTE>(record[1]) << 8), days.count());
    EXPECT_EQ(static_cast<BYTE>(record[3]), now.hour);
    EXPECT_EQ(static_cast<BYTE>(record[2]), now.minute);
}

}  // namespace
