// The machine's clock read as local calendar time, in the time zone of the process (TZ).
#pragma once
#include <chrono>
#include <cstdint>
#include <ctime>

namespace win16 {

struct LocalDateTime {
    int year = 1980;  // full year
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to 31
    int weekday = 0;  // 0 Sunday to 6 Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredths = 0;
};

// The machine's clock counts nanoseconds in 64 bits, from 1677-09-21 to 2262-04-11: it holds
// every moment of the local years between.
constexpr int kFirstClockYear = 1678;
constexpr int kLastClockYear = 2261;
// The first moment after the last year the clock holds.
std::chrono::system_clock::time_point EndOfLastClockYear();

LocalDateTime ToLocal(std::chrono::system_clock::time_point moment);

// Reads many moments in a row as local time, such as the stamps of a folder's entries: each hour
// whose offset from UTC is the same throughout is looked up in the zone's rules once. It does not
// see a change of TZ: one serves a single task, such as one directory search.
class LocalTimeReader {
public:
    LocalDateTime ToLocal(std::chrono::system_clock::time_point moment);

private:
    std::time_t hourStart_ = 0;
    long offset_ = 0;
    bool known_ = false;
};
// The moment a local calendar time names (the earlier one where clocks go back).
std::chrono::system_clock::time_point FromLocal(const LocalDateTime& local);
// Milliseconds since the last local midnight.
int64_t MillisecondsSinceLocalMidnight(std::chrono::system_clock::time_point moment);

}  // namespace win16
