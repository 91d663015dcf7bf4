#include "vbhost/basic/format_picture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "vbhost/basic/date_serial.h"
#include "vbhost/basic/number_text.h"
#include "vbhost/basic/variant_values.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

// The sections of a picture, split at the semicolons that are not literal.
std::vector<std::string_view> Sections(std::string_view picture) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < picture.size(); ++i) {
        char c = picture[i];
        if (c == '"') quoted = !quoted;
        else if (c == '\\' && !quoted) ++i;
        else if (c == ';' && !quoted) {
            sections.push_back(picture.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(picture.substr(start));
    return sections;
}

// Calls `visit(c, literal)` for each character of a section, with quotes and backslashes undone.
template <typename Visit>
void EachCharacter(std::string_view section, Visit visit) {
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '"') {
            size_t end = section.find('"', i + 1);
            if (end == std::string_view::npos) end = section.size();
            for (size_t j = i + 1; j < end; ++j) visit(j, section[j], true);
            i = end;
        } else if (c == '\\' && i + 1 < section.size()) {
            ++i;
            visit(i, section[i], true);
        } else {
            visit(i, c, false);
        }
    }
}

bool IsDatePicture(std::string_view section) {
    bool digits = false, dateLetters = false;
    EachCharacter(section, [&](size_t, char c, bool literal) {
        if (literal) return;
        if (c == '0' || c == '#') digits = true;
        if (std::string_view("dDwWmMqQyYhHnNsStTcC").find(c) != std::string_view::npos) dateLetters = true;
    });
    return dateLetters && !digits;
}

// ---- Numbers ------------------------------------------------------------------------------

struct NumericPicture {
    int integerPlaces = 0;   // 0 and # before the point
    int integerZeros = 0;    // places from the first 0 before the point
    int fractionPlaces = 0;  // 0 and # after the point
    int fractionZeros = 0;   // places up to the last 0 after the point
    bool point = false;
    bool thousands = false;
    int scales = 0;  // each , just before the point divides by 1000
    int percents = 0;
    int exponentZeros = 0;
    bool exponent = false;
};

NumericPicture Analyse(std::string_view section) {
    NumericPicture picture;
    bool afterExponent = false;
    int pendingCommas = 0;
    bool sawDigit = false;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '"') {
            size_t end = section.find('"', i + 1);
            i = end == std::string_view::npos ? section.size() : end;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if ((c == 'E' || c == 'e') && i + 1 < section.size() && (section[i + 1] == '+' || section[i + 1] == '-') &&
            !picture.exponent) {
            picture.exponent = true;
            afterExponent = true;
            ++i;
            continue;
        }
        if (c == '%') ++picture.percents;
        if (c == '0' || c == '#') {
            if (afterExponent) {
                if (c == '0') ++picture.exponentZeros;
            } else if (picture.point) {
                ++picture.fractionPlaces;
                if (c == '0') picture.fractionZeros = picture.fractionPlaces;
            } else {
                if (pendingCommas > 0 && sawDigit) picture.thousands = true;
                pendingCommas = 0;
                ++picture.integerPlaces;
                if (c == '0' && picture.integerZeros == 0) picture.integerZeros = -picture.integerPlaces;
                sawDigit = true;
            }
        } else if (c == ',' && !picture.point && !afterExponent) {
            ++pendingCommas;
        } else if (c == '.' && !picture.point && !afterExponent) {
            picture.point = true;
            picture.scales += sawDigit ? pendingCommas : 0;
            pendingCommas = 0;
        }
    }
    if (!picture.point) picture.scales += sawDigit ? pendingCommas : 0;
    // From the first 0 to the point.
    if (picture.integerZeros < 0) picture.integerZeros = picture.integerPlaces + picture.integerZeros + 1;
    return picture;
}

// Digits of a non-negative value rounded to `decimals` places: whole part and fraction.
void FixedDigits(double value, int decimals, std::string& whole, std::string& fraction) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    size_t point = text.find('.');
    whole = text.substr(0, point);
    fraction = point == std::string::npos ? "" : text.substr(point + 1);
    if (whole == "0") whole.clear();
}

std::string WithThousands(const std::string& digits) {
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string FormatNumeric(double value, std::string_view section, bool withSign) {
    NumericPicture picture = Analyse(section);
    double magnitude = std::fabs(value) * std::pow(100.0, picture.percents) / std::pow(1000.0, picture.scales);
    std::string whole, fraction, exponentText;
    if (picture.exponent) {
        int exponent = 0;
        int leading = std::max(picture.integerPlaces, 1);
        if (magnitude != 0) {
            exponent = static_cast<int>(std::floor(std::log10(magnitude))) - (leading - 1);
            double mantissa = magnitude / std::pow(10.0, exponent);
            FixedDigits(mantissa, picture.fractionPlaces, whole, fraction);
            if (static_cast<int>(whole.size()) > leading) {  // rounding carried a digit
                ++exponent;
                FixedDigits(magnitude / std::pow(10.0, exponent), picture.fractionPlaces, whole, fraction);
            }
        } else {
            FixedDigits(0, picture.fractionPlaces, whole, fraction);
        }
        char digits[16];
        std::snprintf(digits, sizeof digits, "%0*d", std::clamp(picture.exponentZeros, 1, 4),
                      std::abs(exponent) % 10000);
        exponentText = digits;
        if (exponent < 0) exponentText = "-" + exponentText;
        else exponentText = "+" + exponentText;
    } else {
        FixedDigits(magnitude, picture.fractionPlaces, whole, fraction);
    }
    if (static_cast<int>(whole.size()) < picture.integerZeros)
        whole.insert(0, static_cast<size_t>(picture.integerZeros) - whole.size(), '0');
    while (static_cast<int>(fraction.size()) > picture.fractionZeros && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (picture.thousands) whole = WithThousands(whole);

    // Fill the places: the whole part right-aligned to the places before the point (extra
    // digits at the first place), the fraction left-aligned after it.
    std::string result = withSign ? "-" : "";
    int integerSeen = 0;
    size_t fractionUsed = 0;
    bool inFraction = false, inExponent = false;
    auto wholeDigitsFor = [&](int place) -> std::string {
        int index = static_cast<int>(whole.size()) - 1 - (picture.integerPlaces - place);
        if (index < 0) return "";
        return place == 1 ? whole.substr(0, static_cast<size_t>(index) + 1)
                          : whole.substr(static_cast<size_t>(index), 1);
    };
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '"') {
            size_t end = section.find('"', i + 1);
            if (end == std::string_view::npos) end = section.size();
            result += section.substr(i + 1, end - i - 1);
            i = end;
        } else if (c == '\\') {
            if (i + 1 < section.size()) result += section[++i];
        } else if ((c == 'E' || c == 'e') && picture.exponent && !inExponent && i + 1 < section.size() &&
                   (section[i + 1] == '+' || section[i + 1] == '-')) {
            inExponent = true;
            bool showPlus = section[i + 1] == '+';
            result += c;
            result += exponentText[0] == '-' || showPlus ? exponentText : exponentText.substr(1);
            ++i;
            while (i + 1 < section.size() && (section[i + 1] == '0' || section[i + 1] == '#')) ++i;
        } else if (c == '0' || c == '#') {
            if (inFraction) {
                if (fractionUsed < fraction.size()) result += fraction[fractionUsed];
                ++fractionUsed;
            } else {
                ++integerSeen;
                result += wholeDigitsFor(integerSeen);
            }
        } else if (c == '.') {
            if (!inFraction) result += '.';
            inFraction = true;
        } else if (c == ',') {
            // Thousands separators come with the digits; a scaling comma shows nothing.
        } else {
            result += c;
        }
    }
    if (picture.integerPlaces == 0 && !whole.empty()) {
        // No place for the whole part: it goes where the point is, or at the end.
        size_t point = result.find('.');
        result.insert(point == std::string::npos ? result.size() : point, whole);
    }
    return result;
}

// ---- Dates --------------------------------------------------------------------------------

struct DateParts {
    CalendarDate date;
    ClockTime time;
    double serial;
};

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

int DayOfYear(const DateParts& parts) {
    return static_cast<int>(std::trunc(parts.serial) - DateSerial(parts.date.year, 1, 1)) + 1;
}

std::string FormatDate(double serial, std::string_view section);

std::string ShortDate(double serial) { return FormatDate(serial, "m/d/yy"); }
std::string LongDate(double serial) { return FormatDate(serial, "dddd, mmmm dd, yyyy"); }
std::string LongTime(double serial) { return FormatDate(serial, "h:mm:ss AM/PM"); }

size_t RunLength(std::string_view section, size_t at, char letter) {
    size_t end = at;
    while (end < section.size() && std::tolower(static_cast<unsigned char>(section[end])) == letter) ++end;
    return end - at;
}

// A twelve-hour marker at `at`: its length, and the two texts it writes.
size_t TwelveHourMarker(std::string_view section, size_t at, std::string& morning, std::string& evening) {
    std::string_view rest = section.substr(at);
    for (std::string_view marker : {"AM/PM", "A/P", "AMPM"}) {
        if (rest.size() >= marker.size() && SameName(rest.substr(0, marker.size()), marker)) {
            bool lower = std::islower(static_cast<unsigned char>(rest[0]));
            if (marker == "A/P") {
                morning = lower ? "a" : "A";
                evening = lower ? "p" : "P";
            } else {
                morning = lower && marker != "AMPM" ? "am" : "AM";
                evening = lower && marker != "AMPM" ? "pm" : "PM";
            }
            return marker.size();
        }
    }
    return 0;
}

bool HasTwelveHourMarker(std::string_view section) {
    std::string morning, evening;
    for (size_t i = 0; i < section.size(); ++i)
        if (TwelveHourMarker(section, i, morning, evening) > 0) return true;
    return false;
}

std::string FormatDate(double serial, std::string_view section) {
    DateParts parts{DateOf(serial), TimeOf(serial), serial};
    bool twelveHour = HasTwelveHourMarker(section);
    std::string result;
    bool lastWasHour = false;
    for (size_t i = 0; i < section.size();) {
        char c = section[i];
        char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string morning, evening;
        if (c == '"') {
            size_t end = section.find('"', i + 1);
            if (end == std::string_view::npos) end = section.size();
            result += section.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < section.size()) result += section[i + 1];
            i += 2;
            continue;
        }
        if (size_t marker = TwelveHourMarker(section, i, morning, evening)) {
            result += parts.time.hour < 12 ? morning : evening;
            i += marker;
            continue;
        }
        size_t run = RunLength(section, i, letter);
        bool wasHour = false;
        switch (letter) {
        case 'c': {
            bool date = std::trunc(serial) != 0, time = serial != std::trunc(serial);
            if (date) result += ShortDate(serial);
            if (date && time) result += ' ';
            if (time) result += LongTime(serial);
            run = 1;
            break;
        }
        case 'd':
            if (run == 1) result += std::to_string(parts.date.day);
            else if (run == 2) result += TwoDigits(parts.date.day);
            else if (run == 3) result += std::string(WeekdayName(WeekdayOf(serial))).substr(0, 3);
            else if (run == 4) result += WeekdayName(WeekdayOf(serial));
            else if (run == 5) result += ShortDate(serial);
            else {
                result += LongDate(serial);
                run = 6;
            }
            break;
        case 'w':
            if (run == 1) {
                result += std::to_string(WeekdayOf(serial));
            } else {
                int firstWeekday = WeekdayOf(DateSerial(parts.date.year, 1, 1));
                result += std::to_string((DayOfYear(parts) + firstWeekday - 2) / 7 + 1);
                run = 2;
            }
            break;
        case 'm':
            if (lastWasHour && run <= 2) {
                result += run == 1 ? std::to_string(parts.time.minute) : TwoDigits(parts.time.minute);
            } else if (run == 1) {
                result += std::to_string(parts.date.month);
            } else if (run == 2) {
                result += TwoDigits(parts.date.month);
            } else if (run == 3) {
                result += std::string(MonthName(parts.date.month)).substr(0, 3);
            } else {
                result += MonthName(parts.date.month);
                run = 4;
            }
            break;
        case 'q':
            result += std::to_string((parts.date.month - 1) / 3 + 1);
            run = 1;
            break;
        case 'y':
            if (run == 1) result += std::to_string(DayOfYear(parts));
            else if (run < 4) {
                result += TwoDigits(parts.date.year % 100);
                run = 2;
            } else {
                result += std::to_string(parts.date.year);
                run = 4;
            }
            break;
        case 'h': {
            int hour = parts.time.hour;
            if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
            result += run == 1 ? std::to_string(hour) : TwoDigits(hour);
            run = std::min<size_t>(run, 2);
            wasHour = true;
            break;
        }
        case 'n':
            result += run == 1 ? std::to_string(parts.time.minute) : TwoDigits(parts.time.minute);
            run = std::min<size_t>(run, 2);
            break;
        case 's':
            result += run == 1 ? std::to_string(parts.time.second) : TwoDigits(parts.time.second);
            run = std::min<size_t>(run, 2);
            break;
        case 't':
            if (run >= 5) {
                result += LongTime(serial);
                run = 5;
            } else {
                result.append(section.substr(i, run));
            }
            break;
        default:
            result += c;
            run = 1;
            break;
        }
        // A separator between the hour and the minutes keeps m a minute.
        if (!wasHour && (letter == ':' || letter == ' ')) wasHour = lastWasHour;
        lastWasHour = wasHour;
        i += run;
    }
    return result;
}

// ---- Texts --------------------------------------------------------------------------------

bool IsTextPicture(std::string_view section) {
    bool placeholder = false;
    EachCharacter(section, [&](size_t, char c, bool literal) {
        if (!literal && std::string_view("@&<>!").find(c) != std::string_view::npos) placeholder = true;
    });
    return placeholder;
}

// @ a character or a blank, & a character or nothing, < and > the case of it all, ! filling from
// the left (else from the right, the first place taking what does not fit).
std::string FormatText(std::string text, std::string_view section) {
    size_t places = 0;
    bool fromLeft = false;
    EachCharacter(section, [&](size_t, char c, bool literal) {
        if (literal) return;
        if (c == '@' || c == '&') ++places;
        else if (c == '<') text = LowerCase(text);
        else if (c == '>') text = UpperCase(text);
        else if (c == '!') fromLeft = true;
    });
    size_t missing = places > text.size() ? places - text.size() : 0;
    size_t used = 0;
    size_t place = 0;
    std::string result;
    EachCharacter(section, [&](size_t, char c, bool literal) {
        if (literal || (c != '@' && c != '&')) {
            if (literal || (c != '<' && c != '>' && c != '!')) result += c;
            return;
        }
        bool empty = fromLeft ? used >= text.size() : place < missing;
        if (empty) {
            if (c == '@') result += ' ';
        } else {
            size_t take = !fromLeft && place == missing && text.size() > places ? text.size() - places + 1 : 1;
            result += text.substr(used, take);
            used += take;
        }
        ++place;
    });
    // Without places the text follows the picture's own characters.
    if ((fromLeft || places == 0) && used < text.size()) result += text.substr(used);
    return result;
}

// ---- Named formats ------------------------------------------------------------------------

std::string Yes(double value, const char* yes, const char* no) { return value != 0 ? yes : no; }

std::optional<std::string> NamedFormat(double value, std::string_view name) {
    struct Named {
        const char* name;
        const char* picture;
    };
    static constexpr Named kNamed[] = {
        {"General Number", ""},
        {"Currency", "$#,##0.00;($#,##0.00)"},
        {"Fixed", "0.00"},
        {"Standard", "#,##0.00"},
        {"Percent", "0.00%"},
        {"Scientific", "0.00E+00"},
        {"General Date", "c"},
        {"Long Date", "dddddd"},
        {"Medium Date", "dd-mmm-yy"},
        {"Short Date", "ddddd"},
        {"Long Time", "ttttt"},
        {"Medium Time", "hh:mm AM/PM"},
        {"Short Time", "hh:mm"},
    };
    if (SameName(name, "Yes/No")) return Yes(value, "Yes", "No");
    if (SameName(name, "True/False")) return Yes(value, "True", "False");
    if (SameName(name, "On/Off")) return Yes(value, "On", "Off");
    for (const Named& named : kNamed) {
        if (!SameName(name, named.name)) continue;
        if (*named.picture == 0) return NumberText(value);
        return FormatDouble(value, named.picture);
    }
    return std::nullopt;
}

}  // namespace

std::string FormatDouble(double value, std::string_view picture) {
    std::vector<std::string_view> sections = Sections(picture);
    std::string_view section = sections[0];
    bool withSign = false;
    if (value < 0) {
        if (sections.size() >= 2) section = sections[1];
        else withSign = true;
    } else if (value == 0 && sections.size() >= 3) {
        section = sections[2];
    }
    if (IsDatePicture(section)) return FormatDate(value, section);
    return FormatNumeric(value, section, withSign);
}

std::string FormatValue(const Scalar& value, std::string_view picture) {
    switch (KindOf(value)) {
    case ValueKind::Empty:
    case ValueKind::Null: return "";
    case ValueKind::String: {
        const std::string& text = std::get<std::string>(value);
        if (picture.empty()) return text;
        if (IsTextPicture(Sections(picture)[0])) return FormatText(text, Sections(picture)[0]);
        // A text that reads as a number or a date is formatted as one; any other stays as it is.
        std::optional<double> number = NumberOfText(text);
        if (!number) number = DateOfText(text);
        return number ? FormatValue(*number, picture) : text;
    }
    case ValueKind::Date:
        if (picture.empty()) return FormatDate(std::get<Date>(value).serial, "c");
        break;
    default:
        if (picture.empty()) return NumberText(value);
        break;
    }
    double number = ToDouble(value);
    if (std::optional<std::string> named = NamedFormat(number, picture)) return *named;
    if (IsTextPicture(Sections(picture)[0])) return FormatText(NumberText(value), Sections(picture)[0]);
    return FormatDouble(number, picture);
}

}  // namespace vbhost::basic
