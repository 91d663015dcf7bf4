// The command line's arguments, the BIOS equipment list and floppy drives, the processor speed
// and MS-DOS called from a register record.
#include <chrono>
#include <string>
#include <vector>

#include "tests/support/host_fixture.h"
#include "tests/support/test_names.h"
#include "win16/local_time.h"

namespace {

using namespace std::chrono_literals;
using vbhost::AsInteger;
using vbhost::Field;

// HostFixture takes its configuration in the constructor, so the tail has to be in place before
// the fixture is built.
win16::MachineConfiguration WithCommandTail(const std::string& tail) {
    win16::MachineConfiguration configuration;
    configuration.dos.commandTail = tail;
    return configuration;
}

// A trailing empty string in arguments reads one number past the last argument: for "abc def"
// ARGVAR 3 must be empty while ARGCNT stays 2.
struct TailCase {
    std::string tail;
    int64_t count;
    std::vector<std::string> arguments;  // ARGVAR 1, 2, ...
};

class CommandTailTest : public HostFixture, public ::testing::WithParamInterface<TailCase> {
protected:
    // GetParam is static and already set when googletest creates the fixture, so it can be used
    // before the WithParamInterface base is constructed.
    CommandTailTest() : HostFixture(WithCommandTail(GetParam().tail)) {}
};

// Leading spaces are skipped and a trailing space opens no argument, so "   x y z" counts 3 and
// "abc " counts 1. A tab is ordinary text.
TEST_P(CommandTailTest, CountsAndSplitsAtEverySpace) {
    EXPECT_EQ(CallInteger("ARGCNT", {}), GetParam().count);
    for (size_t n = 0; n < GetParam().arguments.size(); ++n)
        EXPECT_EQ(CallString("ARGVAR", {std::to_string(n + 1)}), GetParam().arguments[n]) << "argument " << n + 1;
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandTailTest,
                         ::testing::Values(TailCase{"abc def", 2, {"abc", "def", ""}},
                                           TailCase{"   x y z", 3, {"x", "y", "z", ""}}, TailCase{"a", 1, {"a", ""}},
                                           TailCase{"abc d", 2, {"abc", "d"}}, TailCase{"abc ", 1, {"abc", ""}},
                                           TailCase{"", 0, {""}}, TailCase{"   ", 0, {""}},
                                           // Every space separates: the text between two spaces is an argument.
                                           TailCase{"a  b", 3, {"a", "", "b", ""}},
                                           TailCase{"a\tb c", 2, {"a\tb", "c"}}),
                         [](const ::testing::TestParamInfo<TailCase>& info) { return TestName(info.param.tail); });

class CommandTailEdges : public HostFixture {
protected:
    CommandTailEdges() : HostFixture(WithCommandTail("one two")) {}
};

// Redeclared As Long, the result also takes in the high word, so a count of 2 shows that this word
// is zero.
TEST_F(CommandTailEdges, ArgumentNumbersBelowOneOrFarBeyondAreEmptyAndLongReadsTheSameCount) {
    for (const char* n : {"0", "-1", "4", "32767"}) EXPECT_EQ(CallString("ARGVAR", {n}), "") << n;
    host.Declare("Declare Function ARGCNT Lib \"VUDAZO\" () As Long");
    EXPECT_EQ(CallInteger("ARGCNT", {}), 2);
}

class EquipmentTest : public HostFixture {
protected:
    // Static because it supplies the argument of the base constructor, which runs before the
    // object exists.
    static win16::MachineConfiguration WithEquipment(win16::WORD equipment) {
        win16::MachineConfiguration configuration;
        configuration.bios.equipment = equipment;
        return configuration;
    }
    explicit EquipmentTest(win16::WORD equipment = 0x4241) : HostFixture(WithEquipment(equipment)) {}
};

// In 4241h bits 14-15 hold 1 printer, bits 9-11 hold 1 serial port, and bits 6-7 hold 1, which
// means two floppy drives. Each count replaces the low byte of its variable and leaves the high
// byte: 7F00h becomes 7F01h.
TEST_F(EquipmentTest, Word4241hIsOnePrinterOneSerialPortTwoFloppiesWrittenAsLowBytes) {
    auto outcome = Call("EQINFO", {"0", "&H7F00", "-1"});
    EXPECT_EQ(AsInteger(*outcome.result), 0);
    EXPECT_EQ(AsInteger(Out(outcome, "Printers")), 1);
    EXPECT_EQ(AsInteger(Out(outcome, "SerialPorts")), 0x7F01);
    // The variable starts at -1, or FFFFh; with its low byte set to 2 it is FF02h, which is -254
    // as an Integer.
    EXPECT_EQ(AsInteger(Out(outcome, "FloppyDrives")), -256 + 2);
}

class FullEquipmentTest : public EquipmentTest {
protected:
    FullEquipmentTest() : EquipmentTest(0xC6C0) {}
};

// C6C0h has both printer bits set, 3 in the serial port field and 3 in the floppy field, giving 3,
// 3 and 3 + 1 = 4. Bit 0 is clear here and the floppy count is still expected.
TEST_F(FullEquipmentTest, AllFieldsAtTheirLargest) {
    auto outcome = Call("EQINFO", {"0", "0", "0"});
    EXPECT_EQ(AsInteger(Out(outcome, "Printers")), 3);
    EXPECT_EQ(AsInteger(Out(outcome, "SerialPorts")), 3);
    EXPECT_EQ(AsInteger(Out(outcome, "FloppyDrives")), 4);
}

struct FloppyCase {
    std::string name;
    win16::FloppyDrive drive;
    int64_t type;
};

class FloppyTypeTest : public HostFixture, public ::testing::WithParamInterface<FloppyCase> {
protected:
    static win16::MachineConfiguration WithFloppies() {
        win16::MachineConfiguration configuration;
        // B: holds the type under test; A: is always a 1.44 MB drive.
        configuration.bios.floppies = {win16::FloppyDrive::Capacity1440K, GetParam().drive};
        return configuration;
    }
    FloppyTypeTest() : HostFixture(WithFloppies()) {}
};

// Drive numbers count from 0 for A:, so 1 reaches the drive under test. The codes do not rise with
// capacity: 1.2 MB is 2 and 720 KB is 3.
TEST_P(FloppyTypeTest, CodeFromTheDriveGeometry) {
    EXPECT_EQ(CallInteger("FLOPPYTYPE", {"1"}), GetParam().type);
    EXPECT_EQ(CallInteger("FLOPPYTYPE", {"0"}), 4);
    EXPECT_EQ(CallInteger("FLOPPYTYPE", {"2"}), 0);  // no drive: function 15h answers
}

INSTANTIATE_TEST_SUITE_P(Types, FloppyTypeTest,
                         ::testing::Values(FloppyCase{"Drive360K", win16::FloppyDrive::Capacity360K, 1},
                                           FloppyCase{"Drive720K", win16::FloppyDrive::Capacity720K, 3},
                                           FloppyCase{"Drive1200K", win16::FloppyDrive::Capacity1200K, 2},
                                           FloppyCase{"Drive1440K", win16::FloppyDrive::Capacity1440K, 4},
                                           FloppyCase{"NoDrive", win16::FloppyDrive::None, 0}),
                         NameOfCase());

class MhzTest : public HostFixture {
protected:
    // The clock moves on by `t` hundredths between the two readings that time the loop.
    int64_t MhzWhenTheLoopTakes(int t, int startSecond = 10) {
        // Setting the clock anew lets one test call this repeatedly from the same start. The half
        // second keeps that start off a whole second.
        clock->Set(win16::FromLocal({1993, 9, 13, 0, 10, 0, startSecond, 0}) + 500ms);
        clock->AdvanceAfterEveryReading(std::chrono::milliseconds(10 * t));
        const int64_t mhz = CallInteger("MHZ", {});
        // Stops the automatic advance so that later clock readings do not move the time.
        clock->AdvanceAfterEveryReading(0ms);
        return mhz;
    }
};

TEST_F(MhzTest, HundredthsOfAMegahertzFromTheLoopsDuration) {
    EXPECT_EQ(MhzWhenTheLoopTakes(1000), 477);
    EXPECT_EQ(MhzWhenTheLoopTakes(106), 1369);
    EXPECT_EQ(MhzWhenTheLoopTakes(243), 1962);  // the slow calibration from 243 on
    EXPECT_EQ(MhzWhenTheLoopTakes(242), 600);
    EXPECT_EQ(MhzWhenTheLoopTakes(5), 29040);
}

TEST_F(MhzTest, QuotientsBeyondAnIntegerSaturate) {
    EXPECT_EQ(MhzWhenTheLoopTakes(4), 32767);
    EXPECT_EQ(MhzWhenTheLoopTakes(1), 32767);
    EXPECT_EQ(MhzWhenTheLoopTakes(0), 32767);  // the clock did not move: nothing to divide by
}

TEST_F(MhzTest, ALoopAcrossAFullMinuteCountsOnFromThere) { EXPECT_EQ(MhzWhenTheLoopTakes(100, 59), 1452); }

}  // namespace

class DosIntTest : public HostFixture {};

// A segment of -1 in the record stands for the segment of the record itself, and DOSINT writes the
// real value back over it.
TEST_F(DosIntTest, MinusOneSegmentsAreTheRecordsOwnAndComeBackAsDosLeftThem) {
    program.Dim("R AS DosRegisters = {AX=&H1A00,DX=16,ES=-1,DS=-1}");  // set the DTA to DS:DX
    // VARSEG returns a signed Integer; the cast keeps a selector above 7FFFh from comparing as a
    // negative number.
    const int64_t recordSegment = static_cast<uint16_t>(CallInteger("VARSEG", {"@R"}));
    EXPECT_EQ(CallInteger("DOSINT", {"@R"}), 0x1A00);
    const vbhost::Value record = program.Print("R");
    EXPECT_EQ(static_cast<uint16_t>(AsInteger(Field(record, "DS"))), recordSegment);
    EXPECT_EQ(static_cast<uint16_t>(AsInteger(Field(record, "ES"))), recordSegment);
    // Bit 0 of the flags is the carry flag, which DOS sets when a function fails.
    EXPECT_EQ(AsInteger(Field(record, "Flags")) & 1, 0);

    // Function 2Fh returns the DTA in ES:BX: DOS was given the record's segment in DS.
    auto outcome = Call("DOSINT", {"{AX=&H2F00,ES=0,DS=0}"});
    const vbhost::Value& after = Out(outcome, "Registers");
    EXPECT_EQ(static_cast<uint16_t>(AsInteger(Field(after, "ES"))), recordSegment);
    EXPECT_EQ(AsInteger(Field(after, "BX")), 16);
    // A segment of 0 is passed on as it stands; it is not replaced as -1 is.
    EXPECT_EQ(AsInteger(Field(after, "DS")), 0);
}

TEST_F(DosIntTest, ResultIsAxAfterTheCallAndTheRecordTakesEveryRegister) {
    auto outcome = Call("DOSINT", {"{AX=&H3000,BX=1,CX=2,DX=3,SI=4,DI=5,Flags=-1}"});
    EXPECT_EQ(AsInteger(*outcome.result), 0x1606);  // version 6.22: major in AL, minor in AH
    const vbhost::Value& after = Out(outcome, "Registers");
    // Function 30h returns values of its own in BX and CX, so the registers compared with their
    // input are SI and DI, which it leaves alone.
    EXPECT_EQ(AsInteger(Field(after, "SI")), 4);
    EXPECT_EQ(AsInteger(Field(after, "DI")), 5);
    EXPECT_EQ(AsInteger(Field(after, "Flags")) & 1, 0);  // the Flags field is not read
}
