#include "win16/local_time.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace win16 {

namespace {

constexpr std::time_t kHour = 3600;

std::tm RulesLocal(std::time_t seconds) {
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

// The calendar fields of `seconds` in a zone `offset` seconds ahead of UTC.
std::tm OffsetLocal(std::time_t seconds, long offset) {
    using namespace std::chrono;
    sys_seconds moment{std::chrono::seconds(seconds + offset)};
    sys_days day = floor<days>(moment);
    year_month_day date{day};
    hh_mm_ss time{moment - day};
    std::tm parts{};
    parts.tm_year = static_cast<int>(date.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    parts.tm_wday = static_cast<int>(weekday(day).c_encoding());
    parts.tm_hour = static_cast<int>(time.hours().count());
    parts.tm_min = static_cast<int>(time.minutes().count());
    parts.tm_sec = static_cast<int>(time.seconds().count());
    return parts;
}

// Whole seconds, rounded down, and the milliseconds past them.
std::pair<std::time_t, int> SplitMoment(std::chrono::system_clock::time_point moment) {
    auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    std::time_t seconds =
        static_cast<std::time_t>(milliseconds >= 0 ? milliseconds / 1000 : (milliseconds - 999) / 1000);
    return {seconds, static_cast<int>(milliseconds - static_cast<int64_t>(seconds) * 1000)};
}

LocalDateTime FromParts(const std::tm& parts, int milliseconds) {
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_wday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec,  milliseconds / 10};
}

}  // namespace

LocalDateTime ToLocal(std::chrono::system_clock::time_point moment) {
    auto [seconds, milliseconds] = SplitMoment(moment);
    return FromParts(RulesLocal(seconds), milliseconds);
}

LocalDateTime LocalTimeReader::ToLocal(std::chrono::system_clock::time_point moment) {
    auto [seconds, milliseconds] = SplitMoment(moment);
    std::time_t start = seconds - (seconds % kHour + kHour) % kHour;
    if (!known_ || start != hourStart_) {
        // No zone changes its clocks twice within an hour: the same offset at both ends holds
        // throughout.
        std::tm first = RulesLocal(start);
        std::tm last = RulesLocal(start + kHour - 1);
        if (first.tm_gmtoff != last.tm_gmtoff || first.tm_isdst != last.tm_isdst) {
            known_ = false;
            return FromParts(RulesLocal(seconds), milliseconds);
        }
        known_ = true;
        hourStart_ = start;
        offset_ = first.tm_gmtoff;
    }
    return FromParts(OffsetLocal(seconds, offset_), milliseconds);
}

std::chrono::system_clock::time_point FromLocal(const LocalDateTime& local) {
    std::tm parts{};
    parts.tm_year = local.year - 1900;
    parts.tm_mon = local.month - 1;
    parts.tm_mday = local.day;
    parts.tm_hour = local.hour;
    parts.tm_min = local.minute;
    parts.tm_sec = local.second;
    parts.tm_isdst = -1;
    std::time_t seconds = std::mktime(&parts);
    return std::chrono::system_clock::from_time_t(seconds) + std::chrono::milliseconds(local.hundredths * 10);
}

std::chrono::system_clock::time_point EndOfLastClockYear() {
    return FromLocal(LocalDateTime{kLastClockYear + 1, 1, 1, 0, 0, 0, 0, 0});
}

int64_t MillisecondsSinceLocalMidnight(std::chrono::system_clock::time_point moment) {
    LocalDateTime local = ToLocal(moment);
    LocalDateTime midnight{local.year, local.month, local.day, local.weekday, 0, 0, 0, 0};
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment - FromLocal(midnight)).count();
}

}  // namespace win16
