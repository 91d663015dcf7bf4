#include "vbhost/basic/date_serial.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "vbhost/basic/run_time_error.h"
#include "vbhost/source_text.h"
#include "win16/local_time.h"

namespace vbhost::basic {

namespace {

constexpr double kFirstSerial = -53688;  // 1 January 1753
constexpr double kLastSerial = 65380;    // 31 December 2078
constexpr int64_t kSecondsPerDay = 86400;

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Days from 1 January 1970 in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2;
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    int64_t yearOfEra = year - era * 400;
    int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate CivilFromDays(int64_t days) {
    days += 719468;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    int64_t dayOfEra = days - era * 146097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t shifted = (5 * dayOfYear + 2) / 153;
    int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2)), month, day};
}

const int64_t kSerialZero = DaysFromCivil(1899, 12, 30);

double Checked(double serial) {
    if (serial < kFirstSerial || serial >= kLastSerial + 1) Raise(ErrorNumber::kIllegalFunctionCall);
    return serial;
}

// The day part and the time of day: -1.25 is 29 December 1899 at 6:00.
int64_t DayPart(double serial) { return static_cast<int64_t>(std::trunc(serial)); }
int64_t SecondsPart(double serial) {
    double fraction = std::fabs(serial - std::trunc(serial));
    return std::min<int64_t>(std::llround(fraction * kSecondsPerDay), kSecondsPerDay - 1);
}

std::optional<int> MonthByName(std::string_view word) {
    if (word.size() < 3) return std::nullopt;
    for (int month = 1; month <= 12; ++month) {
        std::string_view name = kMonths[month - 1];
        if (word.size() <= name.size() && SameName(word, name.substr(0, word.size()))) return month;
    }
    return std::nullopt;
}

// Words and numbers of a date or time text; separators dropped.
std::vector<std::string> Pieces(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::string current;
    auto flush = [&] {
        if (!current.empty()) pieces.push_back(current);
        current.clear();
    };
    for (char c : text) {
        bool digit = std::isdigit(static_cast<unsigned char>(c));
        bool letter = std::isalpha(static_cast<unsigned char>(c));
        if (!digit && !letter) {
            if (c != ' ' && c != ',' && separators.find(c) == std::string_view::npos) Raise(ErrorNumber::kTypeMismatch);
            flush();
            continue;
        }
        if (!current.empty() && (std::isdigit(static_cast<unsigned char>(current.back())) != 0) != digit) flush();
        current += c;
    }
    flush();
    return pieces;
}

bool IsNumber(const std::string& piece) { return std::isdigit(static_cast<unsigned char>(piece[0])); }

}  // namespace

double DateSerial(int year, int month, int day) {
    if (year >= 0 && year <= 99) year += 1900;
    int64_t months = int64_t{year} * 12 + (month - 1);
    int64_t wholeYear = months >= 0 ? months / 12 : (months - 11) / 12;
    int64_t monthOfYear = months - wholeYear * 12 + 1;
    int64_t days = DaysFromCivil(wholeYear, monthOfYear, 1) + (day - 1);
    return Checked(static_cast<double>(days - kSerialZero));
}

double TimeSerial(int hour, int minute, int second) {
    int64_t seconds = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
    if (seconds < 0 || seconds >= kSecondsPerDay) Raise(ErrorNumber::kIllegalFunctionCall);
    return static_cast<double>(seconds) / kSecondsPerDay;
}

void CheckDateSerial(double serial) { Checked(serial); }

CalendarDate DateOf(double serial) { return CivilFromDays(DayPart(Checked(serial)) + kSerialZero); }

ClockTime TimeOf(double serial) {
    int64_t seconds = SecondsPart(Checked(serial));
    return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

int WeekdayOf(double serial) {
    int64_t days = DayPart(Checked(serial)) + kSerialZero;  // 1 January 1970 was a Thursday
    int64_t weekday = ((days + 4) % 7 + 7) % 7;
    return static_cast<int>(weekday + 1);
}

double DateValue(std::string_view text) {
    std::vector<std::string> pieces = Pieces(text, "/-.");
    if (pieces.size() != 3) Raise(ErrorNumber::kTypeMismatch);
    int month = 0, day = 0, year = 0;
    if (IsNumber(pieces[0]) && IsNumber(pieces[1])) {  // month, day, year
        month = std::stoi(pieces[0]);
        day = std::stoi(pieces[1]);
    } else if (!IsNumber(pieces[0]) && IsNumber(pieces[1])) {  // December 31, 1992
        month = MonthByName(pieces[0]).value_or(0);
        day = std::stoi(pieces[1]);
    } else if (IsNumber(pieces[0]) && !IsNumber(pieces[1])) {  // 31 Dec 1992
        day = std::stoi(pieces[0]);
        month = MonthByName(pieces[1]).value_or(0);
    }
    if (!IsNumber(pieces[2]) || pieces[2].size() > 4) Raise(ErrorNumber::kTypeMismatch);
    year = std::stoi(pieces[2]);
    if (month < 1 || month > 12 || day < 1 || day > 31) Raise(ErrorNumber::kTypeMismatch);
    double serial = DateSerial(year, month, day);
    if (DateOf(serial).day != day) Raise(ErrorNumber::kTypeMismatch);  // 31 April
    return serial;
}

double TimeValue(std::string_view text) {
    std::vector<std::string> pieces = Pieces(text, ":.");
    std::optional<bool> afternoon;
    if (!pieces.empty() && !IsNumber(pieces.back())) {
        std::string marker = UpperCase(pieces.back());
        if (marker == "PM" || marker == "P") afternoon = true;
        else if (marker == "AM" || marker == "A") afternoon = false;
        else Raise(ErrorNumber::kTypeMismatch);
        pieces.pop_back();
    }
    if (pieces.empty() || pieces.size() > 3) Raise(ErrorNumber::kTypeMismatch);
    int parts[3] = {0, 0, 0};
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!IsNumber(pieces[i]) || pieces[i].size() > 2) Raise(ErrorNumber::kTypeMismatch);
        parts[i] = std::stoi(pieces[i]);
    }
    if (afternoon) {
        if (parts[0] < 1 || parts[0] > 12) Raise(ErrorNumber::kTypeMismatch);
        parts[0] = parts[0] % 12 + (*afternoon ? 12 : 0);
    }
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) Raise(ErrorNumber::kTypeMismatch);
    return TimeSerial(parts[0], parts[1], parts[2]);
}

double SerialOfMoment(std::chrono::system_clock::time_point moment) {
    win16::LocalDateTime local = win16::ToLocal(moment);
    double day = DateSerial(local.year, local.month, local.day);
    return day + TimeSerial(local.hour, local.minute, local.second);
}

const char* MonthName(int month) { return kMonths[(month - 1) % 12]; }
const char* WeekdayName(int weekday) { return kWeekdays[(weekday - 1) % 7]; }

}  // namespace vbhost::basic
