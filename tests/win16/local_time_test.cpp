#include "win16/local_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace win16 {
namespace {

// Sets TZ for the test's lifetime, and the one before back afterwards.
class ZoneForTest {
public:
    explicit ZoneForTest(const char* zone) {
        if (const char* before = std::getenv("TZ")) before_ = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneForTest() {
        if (before_) setenv("TZ", before_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    ZoneForTest(const ZoneForTest&) = delete;
    ZoneForTest& operator=(const ZoneForTest&) = delete;

private:
    std::optional<std::string> before_;
};

void ExpectSame(const LocalDateTime& expected, const LocalDateTime& read, std::time_t at) {
    SCOPED_TRACE(at);
    EXPECT_EQ(expected.year, read.year);
    EXPECT_EQ(expected.month, read.month);
    EXPECT_EQ(expected.day, read.day);
    EXPECT_EQ(expected.weekday, read.weekday);
    EXPECT_EQ(expected.hour, read.hour);
    EXPECT_EQ(expected.minute, read.minute);
    EXPECT_EQ(expected.second, read.second);
    EXPECT_EQ(expected.hundredths, read.hundredths);
}

// A reader kept across many moments reads each as the zone's rules do, across changes of the
// clocks on the hour and within it, in zones whose offsets are not whole hours.
TEST(LocalTimeReaderTest, ReadsAsTheZoneRulesAcrossClockChanges) {
    struct Case {
        const char* zone;
        std::time_t from;  // two days are read from here, in steps that fall on every minute
    };
    const Case cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1711756800},            // 2024-03-30: spring forward
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1729900800},            // 2024-10-26: fall back
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 1712275200},  // half an hour back
        {"<+01>-1<+02>-2,M3.5.0/2:30,M10.5.0/3", 1711756800},  // within an hour of UTC
        {"<+0545>-5:45", 1704067200},                          // a steady offset of 5:45
        {"EST5EDT,M3.2.0,M11.1.0", -86400 * 3},                // before 1970
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        ZoneForTest zone(c.zone);
        LocalTimeReader reader;
        for (std::time_t at = c.from; at < c.from + 2 * 86400; at += 7 * 60 + 13) {
            auto moment = std::chrono::system_clock::from_time_t(at) + std::chrono::milliseconds(370);
            ExpectSame(ToLocal(moment), reader.ToLocal(moment), at);
        }
    }
}

// A reader made after TZ changed reads in the new zone.
TEST(LocalTimeReaderTest, ANewReaderFollowsAChangedZone) {
    auto moment = std::chrono::system_clock::from_time_t(1704110400);  // 2024-01-01 12:00 UTC
    {
        ZoneForTest zone("UTC0");
        EXPECT_EQ(LocalTimeReader().ToLocal(moment).hour, 12);
    }
    ZoneForTest zone("<-03>3");
    EXPECT_EQ(LocalTimeReader().ToLocal(moment).hour, 9);
}

}  // namespace
}  // namespace win16
