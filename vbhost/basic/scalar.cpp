#include "vbhost/basic/scalar.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "vbhost/basic/run_time_error.h"

namespace vbhost::basic {

namespace {

constexpr double kCurrencyScale = 10000.0;
// No whole part of 10^15 or more fits: the largest Currency is 922337203685477.5807.
constexpr double kCurrencyWholeLimit = 1e15;

double Rounded(double value) {
    if (std::isnan(value)) Raise(ErrorNumber::kOverflow);
    return std::nearbyint(value);  // the default rounding mode: half to even
}

// Half to even at the fourth decimal, as Visual Basic rounds a Currency to a whole number.
int64_t RoundedWhole(Currency value) {
    int64_t whole = value.scaled / 10000;
    int64_t rest = value.scaled % 10000;
    if (rest > 5000 || (rest == 5000 && (whole & 1) != 0)) ++whole;
    if (rest < -5000 || (rest == -5000 && (whole & 1) != 0)) --whole;
    return whole;
}

}  // namespace

const char* KindName(ValueKind kind) {
    switch (kind) {
    case ValueKind::Integer: return "Integer";
    case ValueKind::Long: return "Long";
    case ValueKind::Single: return "Single";
    case ValueKind::Double: return "Double";
    case ValueKind::Currency: return "Currency";
    case ValueKind::String: return "String";
    case ValueKind::Empty: return "Empty";
    case ValueKind::Null: return "Null";
    case ValueKind::Date: return "date";
    case ValueKind::Variant: return "Variant";
    case ValueKind::Dynamic: return "property value";
    case ValueKind::Object: return "object";
    case ValueKind::Record: return "record";
    case ValueKind::None: return "no value";
    }
    return "";
}

int16_t IntegerFrom(double value) {
    double rounded = Rounded(value);
    if (rounded < -32768.0 || rounded > 32767.0) Raise(ErrorNumber::kOverflow);
    return static_cast<int16_t>(rounded);
}

int32_t LongFrom(double value) {
    double rounded = Rounded(value);
    if (rounded < -2147483648.0 || rounded > 2147483647.0) Raise(ErrorNumber::kOverflow);
    return static_cast<int32_t>(rounded);
}

bool FitsSingle(double value) { return !std::isnan(value) && std::fabs(value) <= static_cast<double>(FLT_MAX); }

// The whole part and the fraction are scaled apart: their product with 10,000 in one double
// would lose the last digits of a large amount.
std::optional<Currency> CurrencyIfFits(double value) {
    if (std::isnan(value) || std::fabs(value) >= kCurrencyWholeLimit) return std::nullopt;
    double whole = std::trunc(value);
    auto fraction = static_cast<int64_t>(std::nearbyint((value - whole) * kCurrencyScale));
    __extension__ __int128 scaled = static_cast<__int128>(static_cast<int64_t>(whole)) * 10000 + fraction;
    if (scaled < INT64_MIN || scaled > INT64_MAX) return std::nullopt;
    return Currency{static_cast<int64_t>(scaled)};
}

float SingleFrom(double value) {
    if (!FitsSingle(value)) Raise(ErrorNumber::kOverflow);
    return static_cast<float>(value);
}

Currency CurrencyFrom(double value) {
    std::optional<Currency> fitting = CurrencyIfFits(value);
    if (!fitting) Raise(ErrorNumber::kOverflow);
    return *fitting;
}

int16_t IntegerFrom(int32_t value) {
    if (value < -32768 || value > 32767) Raise(ErrorNumber::kOverflow);
    return static_cast<int16_t>(value);
}

int16_t IntegerFrom(Currency value) {
    int64_t whole = RoundedWhole(value);
    if (whole < -32768 || whole > 32767) Raise(ErrorNumber::kOverflow);
    return static_cast<int16_t>(whole);
}

int32_t LongFrom(Currency value) {
    int64_t whole = RoundedWhole(value);
    if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max())
        Raise(ErrorNumber::kOverflow);
    return static_cast<int32_t>(whole);
}

Currency CurrencyFrom(int32_t value) { return Currency{static_cast<int64_t>(value) * 10000}; }

double DoubleFrom(Currency value) { return static_cast<double>(value.scaled) / kCurrencyScale; }

int16_t ToInteger(const Scalar& value) {
    switch (KindOf(value)) {
    case ValueKind::Integer: return std::get<int16_t>(value);
    case ValueKind::Long: return IntegerFrom(std::get<int32_t>(value));
    case ValueKind::Currency: return IntegerFrom(std::get<Currency>(value));
    case ValueKind::String: Raise(ErrorNumber::kTypeMismatch);
    default: return IntegerFrom(ToDouble(value));
    }
}

int32_t ToLong(const Scalar& value) {
    switch (KindOf(value)) {
    case ValueKind::Integer: return std::get<int16_t>(value);
    case ValueKind::Long: return std::get<int32_t>(value);
    case ValueKind::Currency: return LongFrom(std::get<Currency>(value));
    case ValueKind::String: Raise(ErrorNumber::kTypeMismatch);
    default: return LongFrom(ToDouble(value));
    }
}

float ToSingle(const Scalar& value) {
    if (KindOf(value) == ValueKind::Single) return std::get<float>(value);
    return SingleFrom(ToDouble(value));
}

double ToDouble(const Scalar& value) {
    switch (KindOf(value)) {
    case ValueKind::Integer: return std::get<int16_t>(value);
    case ValueKind::Long: return std::get<int32_t>(value);
    case ValueKind::Single: return std::get<float>(value);
    case ValueKind::Double: return std::get<double>(value);
    case ValueKind::Currency: return DoubleFrom(std::get<Currency>(value));
    case ValueKind::Empty: return 0;
    case ValueKind::Null: Raise(ErrorNumber::kInvalidUseOfNull);
    case ValueKind::Date: return std::get<Date>(value).serial;
    default: Raise(ErrorNumber::kTypeMismatch);
    }
}

Currency ToCurrency(const Scalar& value) {
    switch (KindOf(value)) {
    case ValueKind::Integer: return CurrencyFrom(int32_t{std::get<int16_t>(value)});
    case ValueKind::Long: return CurrencyFrom(std::get<int32_t>(value));
    case ValueKind::Currency: return std::get<Currency>(value);
    default: return CurrencyFrom(ToDouble(value));
    }
}

const std::string& ToText(const Scalar& value) {
    static const std::string kNothing;
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (KindOf(value) == ValueKind::Empty) return kNothing;
    Raise(KindOf(value) == ValueKind::Null ? ErrorNumber::kInvalidUseOfNull : ErrorNumber::kTypeMismatch);
}

Scalar ConvertTo(const Scalar& value, ValueKind kind) {
    switch (kind) {
    case ValueKind::Integer: return ToInteger(value);
    case ValueKind::Long: return ToLong(value);
    case ValueKind::Single: return ToSingle(value);
    case ValueKind::Double: return ToDouble(value);
    case ValueKind::Currency: return ToCurrency(value);
    case ValueKind::String: return ToText(value);
    default: return value;
    }
}

Scalar FromHostValue(const Value& value) {
    return std::visit(
        [](const auto& held) -> Scalar {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::vector<Value>> || std::is_same_v<Held, std::vector<NamedValue>>)
                Raise(ErrorNumber::kTypeMismatch);
            else return held;
        },
        value.data);
}

Value ToHostValue(const Scalar& value) {
    return std::visit(
        [](const auto& held) -> Value {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, Empty>) return Value{int16_t{0}};
            else if constexpr (std::is_same_v<Held, Null>) Raise(ErrorNumber::kInvalidUseOfNull);
            else if constexpr (std::is_same_v<Held, Date>) return Value{held.serial};
            else return Value{held};
        },
        value);
}

}  // namespace vbhost::basic
