// Dates and times as Visual Basic numbers them: a Double whose whole part counts days from
// 30 December 1899 (before it negative) and whose fraction is the time of day. The years it
// knows are 1753 to 2078; a date outside them is error 5.
#pragma once
#include <chrono>
#include <string_view>

namespace vbhost::basic {

struct CalendarDate {
    int year = 1899;
    int month = 12;
    int day = 30;
};

struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Months and days beyond their range count on (month 13 is January of the next year, day 0 the
// last day of the month before); years 0 to 99 are 1900 to 1999.
double DateSerial(int year, int month, int day);
// Whole seconds of a day; error 5 outside one day.
double TimeSerial(int hour, int minute, int second);

// Error 5 for a serial outside the years known.
void CheckDateSerial(double serial);

CalendarDate DateOf(double serial);
ClockTime TimeOf(double serial);
// 1 for Sunday to 7 for Saturday.
int WeekdayOf(double serial);

// "12/31/1992", "12-31-92", "December 31, 1992", "31 Dec 1992"; error 13 for what is no date.
double DateValue(std::string_view text);
// "13:05", "1:05:30 PM"; error 13 for what is no time.
double TimeValue(std::string_view text);

// The machine's clock as Now gives it: local date and time.
double SerialOfMoment(std::chrono::system_clock::time_point moment);

const char* MonthName(int month);      // "January"
const char* WeekdayName(int weekday);  // 1 = "Sunday"

}  // namespace vbhost::basic
