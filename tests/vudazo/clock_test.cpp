// The current date and time from MS-DOS, the BIOS tick count and the stopwatch slots, on a
// virtual clock set to local times.
#include <chrono>
#include <string>

#include "tests/support/host_fixture.h"
#include "win16/local_time.h"

namespace {

using namespace std::chrono_literals;
using vbhost::AsInteger;

class ClockTest : public HostFixture {
protected:
    void SetLocalTime(int year, int month, int day, int hour = 10, int minute = 0, int second = 0) {
        clock->Set(win16::FromLocal({year, month, day, 0, hour, minute, second, 0}));
    }
    // The first moment of 13 September 1993 at which the BIOS count reads `ticks`.
    void SetTicks(int64_t ticks) {
        const int64_t milliseconds = (ticks * 65536000 + 1193179) / 1193180;
        clock->Set(win16::FromLocal({1993, 9, 13, 0, 0, 0, 0, 0}) + std::chrono::milliseconds(milliseconds));
    }
    int64_t Elapsed(int slot) { return CallInteger("TIMERELAPSED", {std::to_string(slot)}); }
    void Toggle(int slot, int start) { Call("TIMERTOGGLE", {std::to_string(slot), std::to_string(start)}); }
};

TEST_F(ClockTest, DayOfYearCountsEveryFourthYearFrom1980AsLeap) {
    struct Case {
        int year, month, day;
        int64_t dayOfYear;
    };
    for (const Case& c : {Case{1993, 9, 13, 256}, Case{1992, 12, 31, 366}, Case{2000, 3, 1, 61},
                          Case{1993, 12, 31, 365}, Case{1980, 1, 1, 1}, Case{2096, 2, 29, 60}}) {
        SetLocalTime(c.year, c.month, c.day);
        EXPECT_EQ(CallInteger("DAYOFYR", {}), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(ClockTest, DosDateWritesOnlyTheLowBytesOfMonthAndDay) {
    SetLocalTime(1993, 9, 13);
    auto outcome = Call("DOSDATE", {"256", "&H7F00", "-1"});
    EXPECT_EQ(AsInteger(*outcome.result), 2);  // Monday
    EXPECT_EQ(AsInteger(Out(outcome, "Month")), 256 + 9);
    EXPECT_EQ(AsInteger(Out(outcome, "Day")), 0x7F00 + 13);
    EXPECT_EQ(AsInteger(Out(outcome, "Year")), 1993);

    auto plain = Call("DOSDATE", {"0", "0", "0"});
    EXPECT_EQ(AsInteger(Out(plain, "Month")), 9);
    EXPECT_EQ(AsInteger(Out(plain, "Day")), 13);
}

TEST_F(ClockTest, DosDateCountsWeekdaysFromOneForSunday) {
    SetLocalTime(1993, 9, 12);
    EXPECT_EQ(CallInteger("DOSDATE", {"0", "0", "0"}), 1);
    SetLocalTime(1993, 9, 18);
    EXPECT_EQ(CallInteger("DOSDATE", {"0", "0", "0"}), 7);
}

TEST_F(ClockTest, DosTimeWritesOnlyTheLowBytes) {
    SetLocalTime(1993, 9, 13, 23, 58, 7);
    auto outcome = Call("DOSTIME", {"0", "&H0100", "-1"});
    EXPECT_FALSE(outcome.result.has_value());
    EXPECT_EQ(AsInteger(Out(outcome, "Hour")), 23);
    EXPECT_EQ(AsInteger(Out(outcome, "Minute")), 256 + 58);
    EXPECT_EQ(AsInteger(Out(outcome, "Second")), -256 + 7);
}

TEST_F(ClockTest, SysTicksMovesAbout18ASecondAndStartsAgainAtMidnight) {
    SetLocalTime(1993, 9, 13, 10, 0, 0);
    const int64_t first = CallInteger("SYSTICKS", {});
    EXPECT_EQ(first, 655433);
    clock->Advance(1s);
    EXPECT_EQ(CallInteger("SYSTICKS", {}) - first, 18);

    SetLocalTime(1993, 9, 13, 23, 59, 59);
    EXPECT_EQ(CallInteger("SYSTICKS", {}), 1573021);
    clock->Advance(1s);
    EXPECT_EQ(CallInteger("SYSTICKS", {}), 0);
    clock->Advance(1s);
    EXPECT_EQ(CallInteger("SYSTICKS", {}), 18);
}

TEST_F(ClockTest, SlotsKeepTheirOwnCounts) {
    SetTicks(1000);
    Toggle(1, 1);
    SetTicks(2000);
    Toggle(2, -1);
    SetTicks(1500);
    Toggle(1, 0);
    EXPECT_EQ(Elapsed(1), 500);
    EXPECT_EQ(Elapsed(2), -2000);  // started only
    EXPECT_EQ(Elapsed(3), 0);      // never used

    // Starting again overwrites only the start count.
    SetTicks(1200);
    Toggle(1, 1);
    EXPECT_EQ(Elapsed(1), 300);
}

TEST_F(ClockTest, SlotNumbersOutsideOneToSixChangeNothing) {
    SetTicks(100);
    for (int slot = 1; slot <= 6; ++slot) Toggle(slot, 1);
    SetTicks(150);
    for (int slot = 1; slot <= 6; ++slot) Toggle(slot, 0);
    SetTicks(5000);
    for (int slot : {0, 7, -1, 32767}) {
        Toggle(slot, 1);
        Toggle(slot, 0);
        EXPECT_EQ(Elapsed(slot), 0);
    }
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(Elapsed(slot), 50) << slot;
    SetLocalTime(1993, 12, 31);
    EXPECT_EQ(CallInteger("DAYOFYR", {}), 365);  // the tables beside the slots are whole
}

TEST_F(ClockTest, IntervalAcrossMidnightIsNegative) {
    SetLocalTime(1993, 9, 13, 23, 59, 0);
    Toggle(4, 1);
    SetLocalTime(1993, 9, 14, 0, 1, 0);
    Toggle(4, 0);
    EXPECT_LT(Elapsed(4), 0);
    EXPECT_EQ(Elapsed(4), 1092 - 1571947);
}

}  // namespace
