// Files by handle: reads, writes, pointers, sharing, the handle limit, stamps and drive faults.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/support/dos_machine.h"
#include "tests/support/faulty_drive.h"
#include "tests/support/machine_on_thread.h"
#include "tests/support/test_names.h"
#include "win16/dos/dos_time.h"
#include "win16/local_time.h"

using namespace win16;

namespace {

class DosHandlesTest : public DosMachine {};

TEST_F(DosHandlesTest, WriteSeekReadAndTruncate) {
    WORD handle = CreateHandle("DATA.BIN");
    EXPECT_EQ(handle, 5);  // after the five standard devices
    EXPECT_EQ(WriteHandle(handle, "hello world").ax, 11);
    auto seek = OnHandle(0x4200, handle, 0, 6);
    EXPECT_EQ(seek.ax, 6);
    EXPECT_EQ(ReadHandle(handle, 100), "world");
    EXPECT_EQ(ReadHandle(handle, 100), "");                               // at the end: nothing, and no error
    auto back = OnHandle(0x4201, handle, 0xFFFF, static_cast<WORD>(-6));  // 6 back from the current
    EXPECT_EQ(back.ax, 5);
    EXPECT_EQ(WriteHandle(handle, "").ax, 0);  // a write of nothing ends the file at the pointer
    auto end = OnHandle(0x4202, handle);
    EXPECT_EQ(MAKELONG(end.ax, end.dx), 5u);
    EXPECT_EQ(CloseHandle(handle), 0);
    EXPECT_EQ(ReadHostFile("DATA.BIN"), "hello");
    EXPECT_EQ(CloseHandle(handle), DosError::kInvalidHandle);
}

TEST_F(DosHandlesTest, DuplicatesShareTheFilePointer) {
    WriteHostFile("ABC.TXT", "abcdef");
    WORD handle = OpenHandle("ABC.TXT", 0);
    auto copy = OnHandle(0x4500, handle);
    ASSERT_FALSE(copy.carry());
    EXPECT_EQ(ReadHandle(handle, 2), "ab");
    EXPECT_EQ(ReadHandle(copy.ax, 2), "cd");
    CloseHandle(handle);
    EXPECT_EQ(ReadHandle(copy.ax, 2), "ef");  // the file stays open through its other handle
    CloseHandle(copy.ax);
}

TEST_F(DosHandlesTest, AccessIsEnforced) {
    WriteHostFile("ABC.TXT", "abc");
    WORD reading = OpenHandle("ABC.TXT", 0x40);
    EXPECT_EQ(ErrorOf(WriteHandle(reading, "x")), DosError::kAccessDenied);
    WORD writing = OpenHandle("ABC.TXT", 0x41);
    WORD error = 0;
    ReadHandle(writing, 1, &error);
    EXPECT_EQ(error, DosError::kAccessDenied);
    EXPECT_EQ(ErrorOf(WithName(0x3D03, "ABC.TXT")), DosError::kInvalidAccessCode);
    EXPECT_EQ(ErrorOf(OnHandle(0x3F00, 19, 1)), DosError::kInvalidHandle);
}

// Two opens of the same file, as MS-DOS with SHARE allows or refuses them.
struct SharingCase {
    BYTE first;
    BYTE second;
    bool allowed;
    bool onlyInOneProgram = false;  // allowed to the program that holds the first, refused to others
};

class DosSharingTest : public DosMachine, public ::testing::WithParamInterface<SharingCase> {};

TEST_P(DosSharingTest, SecondOpen) {
    WriteHostFile("SHARED.TXT", "x");
    WORD first = OpenHandle("SHARED.TXT", GetParam().first);
    auto second = WithName(static_cast<WORD>(0x3D00 | GetParam().second), "SHARED.TXT");
    EXPECT_EQ(ErrorOf(second), GetParam().allowed ? 0 : DosError::kSharingViolation);
    if (!second.carry()) CloseHandle(second.ax);
    CloseHandle(first);
    auto again = WithName(static_cast<WORD>(0x3D00 | GetParam().second), "SHARED.TXT");
    EXPECT_FALSE(again.carry());  // a close ends the conflict
    CloseHandle(again.ax);
}

// A call with `name` in DS:DX, made in a machine of its own.
CpuRegisters WithNameOn(Machine& machine, WORD ax, std::string_view name) {
    SEGPTR text = MAKESEGPTR(machine.selectors().Allocate(static_cast<DWORD>(name.size() + 1), "name"), 0);
    auto bytes = FarBytes(text, static_cast<DWORD>(name.size() + 1));
    std::copy(name.begin(), name.end(), bytes.begin());
    bytes[name.size()] = 0;
    CpuRegisters registers;
    registers.ax = ax;
    registers.ds = SELECTOROF(text);
    registers.dx = OFFSETOF(text);
    DOS3Call(registers);
    return registers;
}

// The same two opens made by two programs on one host, as two vudazo batch runs on one folder.
TEST_P(DosSharingTest, SecondOpenByAnotherProgram) {
    WriteHostFile("SHARED.TXT", "x");
    WORD first = OpenHandle("SHARED.TXT", GetParam().first);
    auto secondOpen = static_cast<WORD>(0x3D00 | GetParam().second);
    MachineOnThread other(Configuration(folder.path(), {}));
    other.Run([&](Machine& machine) {
        auto second = WithNameOn(machine, secondOpen, "SHARED.TXT");
        bool allowed = GetParam().allowed && !GetParam().onlyInOneProgram;
        EXPECT_EQ(ErrorOf(second), allowed ? 0 : DosError::kSharingViolation);
    });
    CloseHandle(first);
    other.Run([&](Machine& machine) { EXPECT_FALSE(WithNameOn(machine, secondOpen, "SHARED.TXT").carry()); });
}

INSTANTIATE_TEST_SUITE_P(Modes, DosSharingTest,
                         ::testing::Values(SharingCase{0x12, 0x12, false},       // exclusive twice (FOPEN)
                                           SharingCase{0x12, 0x10, false},       // FSIZEN of an open file
                                           SharingCase{0x00, 0x00, true, true},  // compatibility twice
                                           SharingCase{0x00, 0x40, false},  // compatibility is exclusive to the others
                                           SharingCase{0x40, 0x42, true},   // deny none both
                                           SharingCase{0x20, 0x40, true},   // deny write, then a reader
                                           SharingCase{0x20, 0x41, false},  // deny write, then a writer
                                           SharingCase{0x42, 0x20, false},  // a writer holds it: deny write refused
                                           SharingCase{0x30, 0x41, true},   // deny read, then a writer
                                           SharingCase{0x30, 0x40, false}),
                         [](const ::testing::TestParamInfo<SharingCase>& info) {
                             return "Mode" + ByteInHex(info.param.first) + "Then" + ByteInHex(info.param.second);
                         });

TEST_F(DosHandlesTest, AnotherProgramCannotCreateOverAFileHeldForItself) {
    WriteHostFile("HELD.TXT", "kept");
    WORD held = OpenHandle("HELD.TXT", 0x12);  // FOPEN's exclusive mode
    MachineOnThread other(Configuration(folder.path(), {}));
    other.Run([](Machine& machine) {
        EXPECT_EQ(ErrorOf(WithNameOn(machine, 0x3C00, "HELD.TXT")), DosError::kSharingViolation);
    });
    EXPECT_EQ(ReadHostFile("HELD.TXT"), "kept");
    CloseHandle(held);
}

TEST_F(DosHandlesTest, SharingAlsoGuardsCreateDeleteAndRename) {
    WriteHostFile("HELD.TXT", "x");
    WORD held = OpenHandle("HELD.TXT", 0x12);
    EXPECT_EQ(ErrorOf(WithName(0x3C00, "HELD.TXT")), DosError::kSharingViolation);
    EXPECT_EQ(ErrorOf(WithName(0x4100, "HELD.TXT")), DosError::kSharingViolation);
    CloseHandle(held);
    EXPECT_EQ(ErrorOf(WithName(0x4100, "HELD.TXT")), 0);
}

TEST_F(DosHandlesTest, AtMostTwentyHandles) {
    WriteHostFile("MANY.TXT", "x");
    std::vector<WORD> handles;
    for (int i = 5; i < 20; ++i) handles.push_back(OpenHandle("MANY.TXT", 0x40));
    EXPECT_EQ(handles.back(), 19);
    EXPECT_EQ(ErrorOf(WithName(0x3D40, "MANY.TXT")), DosError::kTooManyOpenFiles);
    EXPECT_EQ(ErrorOf(WithName(0x3C00, "OTHER.TXT")), DosError::kTooManyOpenFiles);
    EXPECT_EQ(ErrorOf(OnHandle(0x4500, 5)), DosError::kTooManyOpenFiles);
    EXPECT_FALSE(std::filesystem::exists(HostPath("OTHER.TXT")));
    CloseHandle(12);
    EXPECT_EQ(OpenHandle("MANY.TXT", 0x40), 12);  // the lowest free one
}

// FILES=7: two handles beyond the five standard devices.
class DosFilesSettingTest : public DosMachine {
protected:
    DosFilesSettingTest() : DosMachine([](MachineConfiguration& c) { c.dos.files = 7; }) {}
};

TEST_F(DosFilesSettingTest, LimitsTheHandles) {
    WriteHostFile("ONE.TXT", "x");
    EXPECT_EQ(OpenHandle("ONE.TXT", 0), 5);
    EXPECT_EQ(OpenHandle("ONE.TXT", 0), 6);
    EXPECT_EQ(ErrorOf(WithName(0x3D00, "ONE.TXT")), DosError::kTooManyOpenFiles);
    EXPECT_EQ(ErrorOf(OnHandle(0x4500, 5)), DosError::kTooManyOpenFiles);
}

// A named pipe or a socket in a drive is no file to DOS: refused at once, never waited on.
TEST_F(DosHandlesTest, OnlyRegularFilesAreOpened) {
    ASSERT_EQ(mkfifo(HostPath("PIPE.TXT").c_str(), 0666), 0);
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string socketPath = HostPath("SOCKET.TXT").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const WORD calls[] = {0x3D00, 0x3D01, 0x3D02, 0x3C00, 0x4300, 0x4100};  // opens, create, attributes, delete
    for (const char* name : {"PIPE.TXT", "SOCKET.TXT"}) {
        for (WORD call : calls) {
            auto out = WithName(call, name);
            EXPECT_EQ(ErrorOf(out), DosError::kAccessDenied) << name << " " << std::hex << call;
            if (!out.carry() && call >= 0x3C00 && call <= 0x3DFF) CloseHandle(out.ax);
        }
    }
    CpuRegisters search;
    search.ax = 0x4E00;
    search.cx = 0x16;
    SEGPTR pattern = Text("*.*");
    search.ds = SELECTOROF(pattern);
    search.dx = OFFSETOF(pattern);
    EXPECT_EQ(ErrorOf(Int21(search)), DosError::kNoMoreFiles);  // nor is it found
    close(listener);
    EXPECT_TRUE(std::filesystem::is_fifo(HostPath("PIPE.TXT")));
}

TEST_F(DosHandlesTest, StandardHandles) {
    EXPECT_EQ(WriteHandle(4, "to the printer").ax, 14);  // discarded
    EXPECT_EQ(ReadHandle(3, 10), "");                    // the auxiliary device has nothing
    EXPECT_EQ(WriteHandle(2, "").ax, 0);
}

TEST_F(DosHandlesTest, StampsAreTheModificationTimeInLocalTime) {
    WORD handle = CreateHandle("STAMP.TXT");
    WORD date = static_cast<WORD>(((1993 - 1980) << 9) | (9 << 5) | 13);
    WORD time = static_cast<WORD>((10 << 11) | (30 << 5) | (58 / 2));
    EXPECT_FALSE(OnHandle(0x5701, handle, time, date).carry());
    auto got = OnHandle(0x5700, handle);
    EXPECT_EQ(got.cx, time);
    EXPECT_EQ(got.dx, date);
    CloseHandle(handle);
    struct stat status;
    ASSERT_EQ(stat(HostPath("STAMP.TXT").c_str(), &status), 0);
    LocalDateTime local = ToLocal(std::chrono::system_clock::from_time_t(status.st_mtime));
    EXPECT_EQ(local.year, 1993);
    EXPECT_EQ(local.day, 13);
    EXPECT_EQ(local.hour, 10);
    EXPECT_EQ(local.second, 58);
    EXPECT_EQ(ErrorOf(OnHandle(0x5702, 5)), DosError::kInvalidHandle);  // closed
}

TEST_F(DosHandlesTest, ReadFaultOfTheDrive) {
    WriteHostFile("BIG.DAT", std::string(12000, 'b'));
    MountFaultyDrive(machine, 'C', folder.path()).FailReadsAfter("BIG.DAT", 6000);
    WORD handle = OpenHandle("BIG.DAT", 0);
    EXPECT_EQ(ReadHandle(handle, 5120).size(), 5120u);
    WORD error = 0;
    ReadHandle(handle, 5120, &error);
    EXPECT_EQ(error, DosError::kReadFault);
    CloseHandle(handle);
}

TEST_F(DosHandlesTest, CreateNewAndCreateUnique) {
    EXPECT_FALSE(std::filesystem::exists(HostPath("NEW.TXT")));
    auto made = WithName(0x5B00, "NEW.TXT");
    ASSERT_FALSE(made.carry());
    CloseHandle(made.ax);
    EXPECT_EQ(ErrorOf(WithName(0x5B00, "NEW.TXT")), DosError::kFileExists);
    std::filesystem::create_directory(HostPath("TMP"));
    SEGPTR path = Buffer(64);
    auto bytes = FarBytes(path, 5);
    std::string directory = "TMP\\";
    std::copy(directory.begin(), directory.end(), bytes.begin());
    bytes[4] = 0;
    CpuRegisters unique;
    unique.ax = 0x5A00;
    unique.ds = SELECTOROF(path);
    unique.dx = OFFSETOF(path);
    std::vector<std::string> names;
    for (int i = 0; i < 2; ++i) {
        auto out = Int21(unique);
        ASSERT_FALSE(out.carry());
        CloseHandle(out.ax);
        std::string full = Read(path);
        ASSERT_EQ(full.size(), 12u) << full;
        EXPECT_TRUE(std::filesystem::exists(HostPath("TMP/" + full.substr(4)))) << full;
        names.push_back(full);
        bytes[4] = 0;
    }
    EXPECT_NE(names[0], names[1]);
}

class DosFullDriveTest : public DosMachine {
protected:
    DosFullDriveTest() : DosMachine([](MachineConfiguration& c) { c.dos.drives[0].capacity = 10000; }) {}
};

TEST_F(DosFullDriveTest, WritesBeyondTheCapacityFallShort) {
    WriteHostFile("HELD.DAT", std::string(4000, 'h'));
    WORD handle = CreateHandle("NEW.DAT");
    auto first = WriteHandle(handle, std::string(5000, 'n'));
    EXPECT_FALSE(first.carry());
    EXPECT_EQ(first.ax, 5000);
    auto second = WriteHandle(handle, std::string(5000, 'n'));
    EXPECT_FALSE(second.carry());  // DOS sets no error for a full disk
    EXPECT_EQ(second.ax, 1000);
    EXPECT_EQ(WriteHandle(handle, "more").ax, 0);
    CpuRegisters space;
    space.ax = 0x3600;
    space = Int21(space);
    EXPECT_EQ(space.bx, 0);                                      // no clusters left
    EXPECT_EQ(uint32_t{space.ax} * space.cx * space.dx, 9728u);  // 19 clusters of 512 bytes
    CloseHandle(handle);
    EXPECT_EQ(std::filesystem::file_size(HostPath("NEW.DAT")), 6000u);
}

TEST_F(DosHandlesTest, DriveFillingUp) {
    MountFaultyDrive(machine, 'C', folder.path()).FillAfter(100);
    WORD handle = CreateHandle("FILL.DAT");
    EXPECT_EQ(WriteHandle(handle, std::string(80, 'x')).ax, 80);
    EXPECT_EQ(WriteHandle(handle, std::string(80, 'x')).ax, 20);
    EXPECT_EQ(OnHandle(0x4200, handle).ax, 0);
    EXPECT_EQ(WriteHandle(handle, std::string(80, 'y')).ax, 80);  // overwriting takes no new room
    CpuRegisters space;
    space.ax = 0x3603;
    EXPECT_EQ(Int21(space).bx, 0);
    CloseHandle(handle);
}

// Reads are served from blocks read ahead of the program; these catch a block kept after the file
// changed, and offsets mixed up at a block's edges.
class DosReadAheadTest : public DosMachine {
protected:
    static constexpr uint32_t kSize = 200000;  // longer than several blocks

    // Bytes that differ from one offset to the next, so that a misplaced read shows.
    static std::string Pattern(uint32_t size) {
        std::string bytes(size, '\0');
        for (uint32_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('0' + i % 71);
        return bytes;
    }

    WORD SeekTo(WORD handle, uint32_t offset) {
        auto out = OnHandle(0x4200, handle, HIWORD(offset), LOWORD(offset));
        EXPECT_FALSE(out.carry());
        return out.ax;
    }
};

TEST_F(DosReadAheadTest, SeeksAnywhereReadTheFile) {
    std::string bytes = Pattern(kSize);
    WriteHostFile("PATTERN.DAT", bytes);
    WORD handle = OpenHandle("PATTERN.DAT", 0);
    struct Piece {
        uint32_t offset;
        WORD count;
    };
    // Forward, back inside the block just read, across block edges, at and past the end.
    for (Piece piece :
         {Piece{0, 5120}, Piece{5120, 5120}, Piece{100, 300}, Piece{65530, 20}, Piece{60000, 65535}, Piece{131071, 2},
          Piece{10, 10}, Piece{kSize - 7, 5120}, Piece{kSize, 10}, Piece{kSize + 50, 10}, Piece{3, 4}}) {
        SeekTo(handle, piece.offset);
        std::string expected = piece.offset < kSize ? bytes.substr(piece.offset, piece.count) : "";
        EXPECT_EQ(ReadHandle(handle, piece.count), expected) << piece.offset << "+" << piece.count;
        auto here = OnHandle(0x4201, handle);
        EXPECT_EQ(MAKELONG(here.ax, here.dx), piece.offset + expected.size()) << piece.offset;
    }
    CloseHandle(handle);
}

TEST_F(DosReadAheadTest, WritesThroughAnyHandleAreReadBack) {
    std::string bytes = Pattern(kSize);
    WriteHostFile("SHARED.DAT", bytes);
    WORD writer = OpenHandle("SHARED.DAT", 0x42);
    WORD reader = OpenHandle("SHARED.DAT", 0x40);
    WORD copy = OnHandle(0x4500, writer).ax;
    EXPECT_EQ(ReadHandle(reader, 10), bytes.substr(0, 10));
    EXPECT_EQ(ReadHandle(writer, 10), bytes.substr(0, 10));
    SeekTo(writer, 10);
    EXPECT_EQ(WriteHandle(writer, "XYZ").ax, 3);  // inside the block both have read
    EXPECT_EQ(ReadHandle(reader, 5), "XYZ" + bytes.substr(13, 2));
    SeekTo(copy, 0);
    EXPECT_EQ(ReadHandle(copy, 4), bytes.substr(0, 4));
    EXPECT_EQ(WriteHandle(writer, "dup").ax, 3);  // the shared pointer was at 4
    SeekTo(copy, 0);
    EXPECT_EQ(ReadHandle(copy, 10), bytes.substr(0, 4) + "dup" + bytes.substr(7, 3));
    // Past the end seen by the reader's last block.
    SeekTo(reader, kSize - 2);
    EXPECT_EQ(ReadHandle(reader, 10), bytes.substr(kSize - 2));
    EXPECT_EQ(ReadHandle(reader, 10), "");
    SeekTo(writer, kSize);
    EXPECT_EQ(WriteHandle(writer, "more").ax, 4);
    EXPECT_EQ(ReadHandle(reader, 10), "more");
    for (WORD handle : {writer, reader, copy}) CloseHandle(handle);
}

TEST_F(DosReadAheadTest, ShorteningIsReadBack) {
    std::string bytes = Pattern(kSize);
    WriteHostFile("SHORT.DAT", bytes);
    WORD writer = OpenHandle("SHORT.DAT", 0x42);
    WORD reader = OpenHandle("SHORT.DAT", 0x40);
    EXPECT_EQ(ReadHandle(reader, 10), bytes.substr(0, 10));
    SeekTo(writer, 50);
    EXPECT_EQ(WriteHandle(writer, "").ax, 0);  // ends the file at 50
    SeekTo(reader, 40);
    EXPECT_EQ(ReadHandle(reader, 100), bytes.substr(40, 10));
    EXPECT_EQ(WriteHandle(writer, "new").ax, 3);
    SeekTo(reader, 48);
    EXPECT_EQ(ReadHandle(reader, 100), bytes.substr(48, 2) + "new");
    for (WORD handle : {writer, reader}) CloseHandle(handle);
    // Created again over an open of it: the old handle finds it empty.
    WORD old = OpenHandle("SHORT.DAT", 0);
    EXPECT_EQ(ReadHandle(old, 10), bytes.substr(0, 10));
    WORD fresh = CreateHandle("SHORT.DAT");
    SeekTo(old, 0);
    EXPECT_EQ(ReadHandle(old, 10), "");
    EXPECT_EQ(WriteHandle(fresh, "fresh").ax, 5);
    EXPECT_EQ(ReadHandle(old, 10), "fresh");
    for (WORD handle : {old, fresh}) CloseHandle(handle);
}

// The drive's fault strikes the first read that reaches beyond its byte, wherever that byte lies
// in a block read ahead; the read before it and a read up to it still succeed.
class DosReadAheadFaultTest : public DosReadAheadTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(DosReadAheadFaultTest, FailsAtExactlyTheChosenByte) {
    uint32_t failAfter = GetParam();
    std::string bytes = Pattern(kSize);
    WriteHostFile("FAULT.DAT", bytes);
    MountFaultyDrive(machine, 'C', folder.path()).FailReadsAfter("FAULT.DAT", failAfter);
    WORD handle = OpenHandle("FAULT.DAT", 0);
    uint32_t position = 0;
    while (position + 5120 <= failAfter) {
        ASSERT_EQ(ReadHandle(handle, 5120), bytes.substr(position, 5120)) << position;
        position += 5120;
    }
    WORD error = 0;
    ReadHandle(handle, 5120, &error);
    EXPECT_EQ(error, DosError::kReadFault);
    auto here = OnHandle(0x4201, handle);
    EXPECT_EQ(MAKELONG(here.ax, here.dx), position);  // a failed read moves no pointer
    auto upTo = static_cast<WORD>(failAfter - position);
    EXPECT_EQ(ReadHandle(handle, upTo), bytes.substr(position, upTo));
    ReadHandle(handle, 1, &error);
    EXPECT_EQ(error, DosError::kReadFault);
    SeekTo(handle, 0);
    EXPECT_EQ(ReadHandle(handle, 10), bytes.substr(0, 10));  // below the byte, reads still work
    CloseHandle(handle);
}

INSTANTIATE_TEST_SUITE_P(Offsets, DosReadAheadFaultTest,
                         ::testing::Values(6000u, 65535u, 65536u, 65537u, 70000u, 199999u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "AtByte" + std::to_string(info.param);
                         });

}  // namespace

// A FAT disk of the time held no file of 2 GB: the bytes beyond find the disk full.
TEST_F(DosHandlesTest, NoFileGrowsToTwoGigabytes) {
    WORD handle = CreateHandle("HUGE.DAT");
    EXPECT_FALSE(OnHandle(0x4200, handle, 0x7FFF, 0xFFF0).carry());
    EXPECT_EQ(WriteHandle(handle, std::string(32, 'x')).ax, 15);
    EXPECT_EQ(WriteHandle(handle, "more").ax, 0);
    EXPECT_EQ(ErrorOf(OnHandle(0x4200, handle, 0x8000, 0x0010)), 0);
    EXPECT_EQ(ErrorOf(WriteHandle(handle, "")), DosError::kDiskFull);  // nor is it stretched there
    CloseHandle(handle);
    EXPECT_EQ(std::filesystem::file_size(HostPath("HUGE.DAT")), 0x7FFFFFFFu);
}
