// Directory searches: the find record, DOS's attribute rules, the DTA, the volume label.
#include "tests/support/dos_machine.h"

using namespace win16;

namespace {

class DosSearchesTest : public DosMachine {
protected:
    DosSearchesTest() : DosMachine([](MachineConfiguration& c) { c.dos.drives[0].label = "DATA"; }) {
        dta = Buffer(64);
        SetDta(dta);
    }

    std::vector<std::string> Found(std::string_view pattern, WORD mask) {
        std::vector<std::string> names;
        auto out = WithName(0x4E00, pattern, mask);
        for (; !out.carry(); out = Int21({.ax = 0x4F00})) names.push_back(Read(FarAdvance(dta, 30)));
        EXPECT_EQ(out.ax, DosError::kNoMoreFiles);
        return names;
    }

    SEGPTR dta = 0;
};

TEST_F(DosSearchesTest, AttributeMaskRules) {
    WriteHostFile("PLAIN.TXT", "12345");
    WriteHostFile("HIDDEN.TXT", "x");
    WriteHostFile("SYSTEM.TXT", "x");
    WriteHostFile("LOCKED.TXT", "x");
    std::filesystem::create_directory(HostPath("DIR"));
    WithName(0x4301, "HIDDEN.TXT", 0x02);
    WithName(0x4301, "SYSTEM.TXT", 0x04);
    WithName(0x4301, "LOCKED.TXT", 0x21);
    using Names = std::vector<std::string>;
    EXPECT_EQ(Found("*.*", 0x00), (Names{"LOCKED.TXT", "PLAIN.TXT"}));  // read-only and archive always match
    EXPECT_EQ(Found("*.*", 0x02), (Names{"HIDDEN.TXT", "LOCKED.TXT", "PLAIN.TXT"}));
    EXPECT_EQ(Found("*.*", 0x10), (Names{"DIR", "LOCKED.TXT", "PLAIN.TXT"}));
    EXPECT_EQ(Found("*.*", 0x16), (Names{"DIR", "HIDDEN.TXT", "LOCKED.TXT", "PLAIN.TXT", "SYSTEM.TXT"}));
    EXPECT_EQ(Found("*.*", 0x08), (Names{"DATA"}));  // the label alone
    EXPECT_EQ(Found("P?AIN.*", 0x00), (Names{"PLAIN.TXT"}));
    EXPECT_EQ(Found("*", 0x10), (Names{"DIR"}));  // "*" is a name without extension
}

TEST_F(DosSearchesTest, FindRecordLayout) {
    WriteHostFile("PLAIN.TXT", "12345");
    auto out = WithName(0x4E00, "PLAIN.TXT", 0);
    ASSERT_FALSE(out.carry());
    auto record = FarBytes(dta, 43);
    EXPECT_EQ(record[21], 0x20);
    EXPECT_EQ(FarReadDword(FarAdvance(dta, 26)), 5u);
    EXPECT_EQ(Read(FarAdvance(dta, 30)), "PLAIN.TXT");
    auto handle = OpenHandle("PLAIN.TXT", 0);
    auto stamp = OnHandle(0x5700, handle);
    CloseHandle(handle);
    EXPECT_EQ(FarReadWord(FarAdvance(dta, 22)), stamp.cx);
    EXPECT_EQ(FarReadWord(FarAdvance(dta, 24)), stamp.dx);
}

TEST_F(DosSearchesTest, SubdirectoriesListDotAndDotDot) {
    std::filesystem::create_directories(HostPath("SUB/ONE"));
    std::filesystem::create_directories(HostPath("SUB/TWO"));
    WriteHostFile("SUB/FILE.TXT", "x");
    EXPECT_EQ(Found("SUB\\*.*", 0x10), (std::vector<std::string>{".", "..", "FILE.TXT", "ONE", "TWO"}));
    EXPECT_EQ(ErrorOf(WithName(0x4E00, "NOSUCH\\*.*", 0x10)), DosError::kPathNotFound);
    EXPECT_EQ(ErrorOf(WithName(0x4E00, "*.XYZ", 0x10)), DosError::kNoMoreFiles);
}

TEST_F(DosSearchesTest, TheStateTravelsWithTheDta) {
    for (auto name : {"A.TXT", "B.TXT", "C.TXT"}) WriteHostFile(name, "x");
    ASSERT_FALSE(WithName(0x4E00, "*.TXT", 0).carry());
    SEGPTR other = Buffer(64);
    SetDta(other);
    ASSERT_FALSE(WithName(0x4E00, "B.TXT", 0).carry());  // an inner search in another area
    EXPECT_EQ(Int21({.ax = 0x4F00}).ax, DosError::kNoMoreFiles);
    auto copy = FarBytes(other, 43);
    auto first = FarBytes(dta, 43);
    std::copy(first.begin(), first.end(), copy.begin());  // the program may move its record
    ASSERT_FALSE(Int21({.ax = 0x4F00}).carry());
    EXPECT_EQ(Read(FarAdvance(other, 30)), "B.TXT");
    SetDta(dta);
    ASSERT_FALSE(Int21({.ax = 0x4F00}).carry());
    EXPECT_EQ(Read(FarAdvance(dta, 30)), "B.TXT");  // the first record is still where it was
}

// Enough entries that their status is looked up in batches on several threads: each keeps its
// own attributes and its place.
TEST_F(DosSearchesTest, ManyEntriesAreAllFoundInOrder) {
    std::vector<std::string> plain;
    for (int i = 0; i < 3000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%04d.DAT", i);
        WriteHostFile(name, "");
        if (i % 7 == 3) WithName(0x4301, name, 0x02);
        else plain.push_back(name);
    }
    EXPECT_EQ(Found("*.DAT", 0), plain);
    EXPECT_EQ(Found("F1*.DAT", 0x02).size(), 1000u);
}

// Entries come in the byte order of their host names, whatever order the host lists them in:
// names that share their first bytes or more, bytes above 127, and the short forms numbered so.
TEST_F(DosSearchesTest, EntriesComeInTheByteOrderOfHostNames) {
    for (const char* name : {"b.txt", "\xC9T\xC9.TXT", "ZZ", "LONGNAMEB.TXT", "ABC", "AB.C", "LONGNAMEA.TXT", "AB",
                             "A.TXT", "LONGNAMEA.TX"})
        WriteHostFile(name, "");
    EXPECT_EQ(Found("*.*", 0), (std::vector<std::string>{"A.TXT", "AB", "AB.C", "ABC", "LONGNA~1.TX", "LONGNA~1.TXT",
                                                         "LONGNA~2.TXT", "ZZ", "B.TXT", "\xC9T\xC9.TXT"}));
}

// The search's place is kept in the program's memory, which the program may overwrite.
TEST_F(DosSearchesTest, APlaceWrittenIntoTheRecordIsFollowedOrEndsTheSearch) {
    for (int i = 0; i < 600; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%04d.DAT", i);
        WriteHostFile(name, "");
    }
    ASSERT_FALSE(WithName(0x4E00, "*.DAT", 0).carry());
    FarWriteDword(FarAdvance(dta, 13), 500);
    ASSERT_FALSE(Int21({.ax = 0x4F00}).carry());
    EXPECT_EQ(Read(FarAdvance(dta, 30)), "F0500.DAT");
    FarWriteDword(FarAdvance(dta, 13), 0xFFFFFFF0);
    EXPECT_EQ(Int21({.ax = 0x4F00}).ax, DosError::kNoMoreFiles);
}

TEST_F(DosSearchesTest, VolumeLabelThroughAnExtendedFcb) {
    SEGPTR fcb = Buffer(44);
    auto bytes = FarBytes(fcb, 44);
    std::fill(bytes.begin(), bytes.end(), BYTE{0});
    bytes[0] = 0xFF;
    bytes[6] = 0x08;
    bytes[7] = 3;
    std::fill(bytes.begin() + 8, bytes.begin() + 19, BYTE{'?'});
    SetDta(fcb);
    CpuRegisters registers;
    registers.ax = 0x1100;
    registers.ds = SELECTOROF(fcb);
    registers.dx = OFFSETOF(fcb);
    EXPECT_EQ(Int21(registers).al(), 0);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 19), "DATA       ");
    bytes[7] = 4;  // D: does not exist
    std::fill(bytes.begin() + 8, bytes.begin() + 19, BYTE{'?'});
    EXPECT_EQ(Int21(registers).al(), 0xFF);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 19), "???????????");
}

}  // namespace
