// One value of a running program where its type is known only at run time (a property, an event
// argument, a Print item, what a Variant holds): a number of one of Visual Basic's five numeric
// types, a string, or one of the values only a Variant holds: Empty, Null and a date. The
// conversions here are the strict ones of typed values: floating values round half to even, a
// value beyond the target's range is error 6, a string where a number belongs (or the other way
// round) is error 13, Null where a value is needed error 94; Empty is 0 or "". A Variant's own,
// looser conversions (a text that reads as a number is one) are in variant_values.h.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "vbhost/value.h"

namespace vbhost::basic {

// The first nine are the kinds a Scalar holds, in the order of its alternatives; the others are
// what an expression can be besides a value.
enum class ValueKind : uint8_t {
    Integer,
    Long,
    Single,
    Double,
    Currency,
    String,
    Empty,
    Null,
    Date,
    Variant,  // a Variant: its kind shows at run time, and Visual Basic's Variant rules apply
    Dynamic,  // a value whose kind shows only at run time (a property)
    Object,   // a form or control
    Record,   // a variable of a user-defined type
    None,     // a procedure's missing result
};

// A Variant that was never given a value.
struct Empty {
    bool operator==(const Empty&) const = default;
};

// A Variant that holds no valid data.
struct Null {
    bool operator==(const Null&) const = default;
};

// A date and time as a serial: days since 30 December 1899, the time of day as the fraction.
struct Date {
    double serial = 0;
    bool operator==(const Date&) const = default;
};

using Scalar = std::variant<int16_t, int32_t, float, double, Currency, std::string, Empty, Null, Date>;

constexpr ValueKind KindOf(const Scalar& value) { return static_cast<ValueKind>(value.index()); }
constexpr bool IsNumeric(ValueKind kind) { return kind <= ValueKind::Currency; }
// Kinds known only when the program runs: a Variant's or a property's.
constexpr bool IsRunTimeKind(ValueKind kind) { return kind == ValueKind::Variant || kind == ValueKind::Dynamic; }
const char* KindName(ValueKind kind);

// Whether a Double lies within the range of a Single; the Currency it makes, if any.
bool FitsSingle(double value);
std::optional<Currency> CurrencyIfFits(double value);

// From a floating value (error 6 when it does not fit).
int16_t IntegerFrom(double value);
int32_t LongFrom(double value);
float SingleFrom(double value);
Currency CurrencyFrom(double value);
int16_t IntegerFrom(int32_t value);
int16_t IntegerFrom(Currency value);
int32_t LongFrom(Currency value);
Currency CurrencyFrom(int32_t value);
double DoubleFrom(Currency value);

int16_t ToInteger(const Scalar& value);
int32_t ToLong(const Scalar& value);
float ToSingle(const Scalar& value);
double ToDouble(const Scalar& value);
Currency ToCurrency(const Scalar& value);
// The string itself ("" for Empty); error 13 for a number or a date.
const std::string& ToText(const Scalar& value);
Scalar ConvertTo(const Scalar& value, ValueKind kind);

// The host's Value of a scalar kind, and back (error 13 for arrays and records; Empty is 0, a
// date its serial, Null error 94).
Scalar FromHostValue(const Value& value);
Value ToHostValue(const Scalar& value);

}  // namespace vbhost::basic
