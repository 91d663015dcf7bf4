#include "vbhost/basic/variant_values.h"

#include "vbhost/basic/date_serial.h"
#include "vbhost/basic/format_picture.h"
#include "vbhost/basic/number_text.h"
#include "vbhost/basic/run_time_error.h"

namespace vbhost::basic {

namespace {

double NumberOfTextOrMismatch(const std::string& text) {
    std::optional<double> number = NumberOfText(text);
    if (!number) Raise(ErrorNumber::kTypeMismatch);
    return *number;
}

// A typed number the strict conversions take: a text read as its number.
Scalar Numeric(const Scalar& value) {
    if (KindOf(value) == ValueKind::String) return NumberOfTextOrMismatch(std::get<std::string>(value));
    return value;
}

bool HasTimeMarker(std::string_view text) {
    return text.find(':') != std::string_view::npos || text.find_first_of("aApP") != std::string_view::npos;
}

std::optional<double> Attempt(double (*read)(std::string_view), std::string_view text) {
    try {
        return read(text);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace

int16_t VarTypeOf(const Scalar& value) {
    switch (KindOf(value)) {
    case ValueKind::Empty: return 0;
    case ValueKind::Null: return 1;
    case ValueKind::Integer: return 2;
    case ValueKind::Long: return 3;
    case ValueKind::Single: return 4;
    case ValueKind::Double: return 5;
    case ValueKind::Currency: return 6;
    case ValueKind::Date: return 7;
    default: return 8;
    }
}

std::optional<double> DateOfText(std::string_view text) {
    if (std::optional<double> date = Attempt(DateValue, text)) return date;
    // A time alone must show it is one: "12" is no date.
    if (HasTimeMarker(text))
        if (std::optional<double> time = Attempt(TimeValue, text)) return time;
    // A date, then a time after a blank.
    for (size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ', blank + 1)) {
        std::optional<double> date = Attempt(DateValue, text.substr(0, blank));
        std::string_view rest = text.substr(blank + 1);
        std::optional<double> time = date && HasTimeMarker(rest) ? Attempt(TimeValue, rest) : std::nullopt;
        if (time) return *date + (*date < 0 ? -*time : *time);
    }
    return std::nullopt;
}

int16_t VariantToInteger(const Scalar& value) { return ToInteger(Numeric(value)); }
int32_t VariantToLong(const Scalar& value) { return ToLong(Numeric(value)); }
float VariantToSingle(const Scalar& value) { return ToSingle(Numeric(value)); }
double VariantToDouble(const Scalar& value) { return ToDouble(Numeric(value)); }
Currency VariantToCurrency(const Scalar& value) { return ToCurrency(Numeric(value)); }

std::string VariantToText(const Scalar& value) {
    switch (KindOf(value)) {
    case ValueKind::String: return std::get<std::string>(value);
    case ValueKind::Empty: return "";
    case ValueKind::Null: Raise(ErrorNumber::kInvalidUseOfNull);
    case ValueKind::Date: return FormatValue(value, "");
    default: return NumberText(value);
    }
}

Date VariantToDate(const Scalar& value) {
    switch (KindOf(value)) {
    case ValueKind::Date: return std::get<Date>(value);
    case ValueKind::String: {
        std::optional<double> serial = DateOfText(std::get<std::string>(value));
        if (!serial) Raise(ErrorNumber::kTypeMismatch);
        return Date{*serial};
    }
    default: {
        double serial = ToDouble(value);
        CheckDateSerial(serial);
        return Date{serial};
    }
    }
}

Scalar VariantConvertTo(const Scalar& value, ValueKind kind) {
    switch (kind) {
    case ValueKind::String: return VariantToText(value);
    case ValueKind::Date: return VariantToDate(value);
    case ValueKind::Empty:
    case ValueKind::Null:
    case ValueKind::Variant: return value;
    default: return ConvertTo(Numeric(value), kind);
    }
}

Scalar NumericOfVariant(const Scalar& value) {
    if (KindOf(value) == ValueKind::Empty) return int16_t{0};
    return Numeric(value);
}

}  // namespace vbhost::basic
