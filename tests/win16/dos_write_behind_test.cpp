// Bytes written are held back from the drive, and nobody can tell: every open of the file reads
// them, sizes and stamps count them, the host has them after a commit, a close or the machine's
// end, a drive that counts its room falls short where it would have, and one that fails while
// they are written out says so and keeps them.
#include <map>
#include <memory>
#include <string>

#include "tests/support/dos_machine.h"
#include "tests/support/faulty_drive.h"
#include "tests/support/machine_on_thread.h"

using namespace win16;

namespace {

constexpr BYTE kCompatibilityReadWrite = 0x02;

class DosWriteBehindTest : public DosMachine {
protected:
    explicit DosWriteBehindTest(const Configure& configure = {}) : DosMachine(configure) {}

    uint32_t Seek(WORD handle, WORD ax, uint32_t offset = 0) {
        auto out = OnHandle(ax, handle, HIWORD(offset), LOWORD(offset));
        EXPECT_FALSE(out.carry()) << "error " << out.ax;
        return MAKELONG(out.ax, out.dx);
    }
    WORD Commit(WORD handle) { return ErrorOf(OnHandle(0x6800, handle)); }
};

TEST_F(DosWriteBehindTest, EveryOpenOfTheFileReadsWhatWasWritten) {
    WORD writer = CreateHandle("DATA.TXT");
    EXPECT_EQ(WriteHandle(writer, "first").ax, 5);
    WORD reader = OpenHandle("DATA.TXT", kCompatibilityReadWrite);
    EXPECT_EQ(ReadHostFile("DATA.TXT"), "first");  // a second open finds the file written out
    EXPECT_EQ(ReadHandle(reader, 100), "first");
    EXPECT_EQ(WriteHandle(writer, " second").ax, 7);
    EXPECT_EQ(ReadHandle(reader, 100), " second");
    WORD copy = OnHandle(0x4500, writer).ax;
    EXPECT_EQ(WriteHandle(copy, "!").ax, 1);  // through the shared pointer, at 12
    EXPECT_EQ(Seek(reader, 0x4202), 13u);
    // Both opens write at 0 in turn: the later bytes must land last.
    Seek(writer, 0x4200);
    Seek(reader, 0x4200);
    EXPECT_EQ(WriteHandle(reader, "FIRST").ax, 5);
    EXPECT_EQ(WriteHandle(writer, "f").ax, 1);
    for (WORD handle : {writer, reader, copy}) EXPECT_EQ(CloseHandle(handle), 0);
    EXPECT_EQ(ReadHostFile("DATA.TXT"), "fIRST second!");
}

TEST_F(DosWriteBehindTest, SizeAndStampAreThoseOfEveryByteWritten) {
    WriteHostFile("OLD.TXT", "old");
    std::filesystem::last_write_time(HostPath("OLD.TXT"), std::filesystem::file_time_type{});
    WORD handle = OpenHandle("OLD.TXT", kCompatibilityReadWrite);
    auto before = OnHandle(0x5700, handle);
    Seek(handle, 0x4202);
    EXPECT_EQ(WriteHandle(handle, "er").ax, 2);
    SEGPTR found = Buffer(64);
    SetDta(found);
    ASSERT_FALSE(WithName(0x4E00, "OLD.TXT").carry());
    EXPECT_EQ(FarReadDword(FarAdvance(found, 26)), 5u);  // as a search finds it
    EXPECT_EQ(Seek(handle, 0x4201), 5u);
    EXPECT_EQ(Seek(handle, 0x4202), 5u);
    auto written = OnHandle(0x5700, handle);
    EXPECT_NE(MAKELONG(written.cx, written.dx), MAKELONG(before.cx, before.dx));  // the write's time
    // A stamp set after a write is not lost to the write reaching the drive later.
    EXPECT_EQ(WriteHandle(handle, "!").ax, 1);
    constexpr WORD kNewYearsDay1990 = (10 << 9) | (1 << 5) | 1;
    EXPECT_FALSE(OnHandle(0x5701, handle, 0, kNewYearsDay1990).carry());
    EXPECT_EQ(CloseHandle(handle), 0);
    EXPECT_EQ(ReadHostFile("OLD.TXT"), "older!");
    handle = OpenHandle("OLD.TXT", 0);
    EXPECT_EQ(OnHandle(0x5700, handle).dx, kNewYearsDay1990);
    CloseHandle(handle);
}

// A search looks entries up as it goes: bytes written after it began count as well.
TEST_F(DosWriteBehindTest, ASearchUnderWayFindsTheSizeOfBytesWrittenSinceItBegan) {
    for (const char* name : {"A.TXT", "B.TXT", "C.TXT"}) WriteHostFile(name, "");
    WORD handle = OpenHandle("C.TXT", kCompatibilityReadWrite);
    SEGPTR found = Buffer(64);
    SetDta(found);
    ASSERT_FALSE(WithName(0x4E00, "*.TXT").carry());
    EXPECT_EQ(WriteHandle(handle, "written").ax, 7);
    std::map<std::string, uint32_t> sizes;
    for (CpuRegisters out; !(out = Int21({.ax = 0x4F00})).carry();)
        sizes[Read(FarAdvance(found, 30))] = FarReadDword(FarAdvance(found, 26));
    EXPECT_EQ(sizes, (std::map<std::string, uint32_t>{{"B.TXT", 0}, {"C.TXT", 7}}));
    CloseHandle(handle);
}

TEST_F(DosWriteBehindTest, TheHostHasEveryByteAfterACommitOrAClose) {
    struct Way {
        const char* name;
        std::function<WORD(WORD)> writeOut;  // its error
    };
    const Way ways[] = {
        {"commit", [this](WORD handle) { return Commit(handle); }},
        {"close of a duplicate", [this](WORD handle) { return CloseHandle(OnHandle(0x4500, handle).ax); }},
        {"close", [this](WORD handle) { return CloseHandle(handle); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        WORD handle = CreateHandle("OUT.TXT");
        EXPECT_EQ(WriteHandle(handle, "every byte").ax, 10);
        EXPECT_EQ(way.writeOut(handle), 0);
        EXPECT_EQ(ReadHostFile("OUT.TXT"), "every byte");
        CloseHandle(handle);
    }
    EXPECT_EQ(Commit(19), DosError::kInvalidHandle);
    EXPECT_EQ(Commit(1), 0);  // a device holds nothing back
}

TEST_F(DosWriteBehindTest, TheEndOfTheMachineWritesEveryFileOut) {
    auto other = std::make_unique<MachineOnThread>(Configuration(folder.path(), {}));
    other->Run([](Machine& machine) {
        constexpr std::string_view kNameAndBytes("LEFT.TXT\0left open", 18);
        WORD segment = machine.selectors().Allocate(kNameAndBytes.size(), "name and bytes");
        auto memory = FarBytes(MAKESEGPTR(segment, 0), kNameAndBytes.size());
        std::copy(kNameAndBytes.begin(), kNameAndBytes.end(), memory.begin());
        CpuRegisters create;
        create.ax = 0x3C00;
        create.ds = segment;
        DOS3Call(create);
        CpuRegisters write;
        write.ax = 0x4000;
        write.bx = create.ax;
        write.cx = 9;
        write.ds = segment;
        write.dx = 9;
        DOS3Call(write);
        EXPECT_EQ(write.ax, 9);
    });
    EXPECT_EQ(ReadHostFile("LEFT.TXT"), "");  // still held back
    other.reset();
    EXPECT_EQ(ReadHostFile("LEFT.TXT"), "left open");
}

TEST_F(DosWriteBehindTest, ADriveFillingWhileBytesAreWrittenOutSaysSoAndKeepsThem) {
    FaultyDrive& drive = MountFaultyDrive(machine, 'C', folder.path());
    std::string bytes(3000, 'b');
    WORD handle = CreateHandle("FULL.DAT");
    EXPECT_EQ(WriteHandle(handle, bytes).ax, 3000);
    drive.FillAfter(1000);  // another program takes the room
    EXPECT_EQ(Commit(handle), DosError::kDiskFull);
    EXPECT_EQ(ReadHostFile("FULL.DAT"), bytes.substr(0, 1000));
    WORD error = 0;
    ReadHandle(handle, 10, &error);  // nothing is read past bytes not yet written
    EXPECT_EQ(error, DosError::kDiskFull);
    drive.FillAfter(5000);  // and gives some back
    EXPECT_EQ(Commit(handle), 0);
    EXPECT_EQ(ReadHostFile("FULL.DAT"), bytes);
    EXPECT_EQ(WriteHandle(handle, "tail").ax, 4);
    drive.FillAfter(0);
    EXPECT_EQ(CloseHandle(handle), DosError::kDiskFull);
    EXPECT_EQ(CloseHandle(handle), DosError::kInvalidHandle);  // closed all the same
    drive.FillAfter(1 << 20);
    drive.FailWritesAfter("FAULT.DAT", 2);
    handle = CreateHandle("FAULT.DAT");
    EXPECT_EQ(WriteHandle(handle, "fault").ax, 5);
    EXPECT_EQ(CloseHandle(handle), DosError::kWriteFault);
}

class DosCapacityWriteBehindTest : public DosWriteBehindTest {
protected:
    DosCapacityWriteBehindTest()
        : DosWriteBehindTest([](MachineConfiguration& c) { c.dos.drives[0].capacity = 10000; }) {}
};

// The room that bytes held back will take is counted as they are written, for every file.
TEST_F(DosCapacityWriteBehindTest, WritesFallShortWhereTheyWouldHaveReachedTheDrive) {
    WriteHostFile("HELD.DAT", std::string(4000, 'h'));
    WORD first = CreateHandle("FIRST.DAT");
    EXPECT_EQ(WriteHandle(first, std::string(3000, 'f')).ax, 3000);
    WORD copy = OnHandle(0x4500, first).ax;  // one file, however many handles it has
    WORD second = CreateHandle("SECOND.DAT");
    EXPECT_EQ(WriteHandle(second, std::string(5000, 's')).ax, 3000);
    EXPECT_EQ(WriteHandle(second, "s").ax, 0);
    Seek(first, 0x4200, 1000);
    EXPECT_EQ(WriteHandle(first, std::string(2500, 'F')).ax, 2000);  // over its own bytes, then no room
    for (WORD handle : {first, copy, second}) EXPECT_EQ(CloseHandle(handle), 0);
    EXPECT_EQ(ReadHostFile("FIRST.DAT"), std::string(1000, 'f') + std::string(2000, 'F'));
    EXPECT_EQ(ReadHostFile("SECOND.DAT"), std::string(3000, 's'));
}

}  // namespace
