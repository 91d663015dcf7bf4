// Dates and times from the machine's clock: Date$ Time$ Date Time Now Timer Day Month Year Weekday
// Hour Minute Second DateSerial DateValue TimeSerial TimeValue.
#include <cmath>
#include <cstdio>

#include "vbhost/basic/builtins.h"
#include "vbhost/basic/date_serial.h"
#include "vbhost/basic/runtime.h"
#include "vbhost/basic/variant_values.h"
#include "win16/local_time.h"

namespace vbhost::basic {

namespace {

using Arguments = std::span<Scalar>;

win16::LocalDateTime Clock(Runtime& runtime) { return win16::ToLocal(runtime.host.machine().time().Now()); }

Scalar DateText(Runtime& runtime, Arguments) {
    win16::LocalDateTime now = Clock(runtime);
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.month, now.day, now.year);
    return std::string(text);
}

Scalar TimeText(Runtime& runtime, Arguments) {
    win16::LocalDateTime now = Clock(runtime);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    return std::string(text);
}

Scalar Now(Runtime& runtime, Arguments) { return SerialOfMoment(runtime.host.machine().time().Now()); }

Scalar Timer(Runtime& runtime, Arguments) {
    int64_t milliseconds = win16::MillisecondsSinceLocalMidnight(runtime.host.machine().time().Now());
    return static_cast<float>(static_cast<double>(milliseconds) / 1000.0);
}

// A date argument: a number, a date, or a text that reads as one.
double Serial(Arguments arguments) { return VariantToDate(arguments[0]).serial; }

Scalar Today(Runtime& runtime, Arguments) {
    return Date{std::trunc(SerialOfMoment(runtime.host.machine().time().Now()))};
}

Scalar TimeOfDay(Runtime& runtime, Arguments) {
    double now = SerialOfMoment(runtime.host.machine().time().Now());
    return Date{now - std::trunc(now)};
}

Scalar Day(Runtime&, Arguments arguments) { return static_cast<int16_t>(DateOf(Serial(arguments)).day); }
Scalar Month(Runtime&, Arguments arguments) { return static_cast<int16_t>(DateOf(Serial(arguments)).month); }
Scalar Year(Runtime&, Arguments arguments) { return static_cast<int16_t>(DateOf(Serial(arguments)).year); }
Scalar Weekday(Runtime&, Arguments arguments) { return static_cast<int16_t>(WeekdayOf(Serial(arguments))); }
Scalar Hour(Runtime&, Arguments arguments) { return static_cast<int16_t>(TimeOf(Serial(arguments)).hour); }
Scalar Minute(Runtime&, Arguments arguments) { return static_cast<int16_t>(TimeOf(Serial(arguments)).minute); }
Scalar Second(Runtime&, Arguments arguments) { return static_cast<int16_t>(TimeOf(Serial(arguments)).second); }

int16_t Part(Arguments arguments, size_t index) { return std::get<int16_t>(arguments[index]); }

Scalar DateSerialOf(Runtime&, Arguments arguments) {
    return DateSerial(Part(arguments, 0), Part(arguments, 1), Part(arguments, 2));
}
Scalar TimeSerialOf(Runtime&, Arguments arguments) {
    return TimeSerial(Part(arguments, 0), Part(arguments, 1), Part(arguments, 2));
}
Scalar DateValueOf(Runtime&, Arguments arguments) { return DateValue(std::get<std::string>(arguments[0])); }
Scalar TimeValueOf(Runtime&, Arguments arguments) { return TimeValue(std::get<std::string>(arguments[0])); }

constexpr ValueKind I = ValueKind::Integer, D = ValueKind::Double, S = ValueKind::String;

constexpr bool kGivesDate = true;

const Builtin kDates[] = {
    {"Date$", S, false, "", DateText},
    {"Time$", S, false, "", TimeText},
    {"Date", ValueKind::Variant, false, "", Today},
    {"Time", ValueKind::Variant, false, "", TimeOfDay},
    {"Now", D, false, "", Now, false, false, kGivesDate},
    {"Timer", ValueKind::Single, false, "", Timer},
    {"Day", I, false, "V", Day},
    {"Month", I, false, "V", Month},
    {"Year", I, false, "V", Year},
    {"Weekday", I, false, "V", Weekday},
    {"Hour", I, false, "V", Hour},
    {"Minute", I, false, "V", Minute},
    {"Second", I, false, "V", Second},
    {"DateSerial", D, false, "III", DateSerialOf, false, false, kGivesDate},
    {"TimeSerial", D, false, "III", TimeSerialOf, false, false, kGivesDate},
    {"DateValue", D, false, "T", DateValueOf, false, false, kGivesDate},
    {"TimeValue", D, false, "T", TimeValueOf, false, false, kGivesDate},
};

}  // namespace

std::span<const Builtin> DateBuiltins() { return kDates; }

}  // namespace vbhost::basic
