// Values of a Visual Basic program as the host reads them out of its variables.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vbhost {

// Visual Basic's Currency: a 64-bit count of ten-thousandths.
struct Currency {
    int64_t scaled = 0;
    bool operator==(const Currency&) const = default;
};

struct NamedValue;

struct Value {
    // Integer, Long, Single, Double, Currency, String (bytes), array elements, record fields.
    std::variant<int16_t, int32_t, float, double, Currency, std::string, std::vector<Value>, std::vector<NamedValue>>
        data;
};

struct NamedValue {
    std::string name;
    Value value;
};

// As Visual Basic's Print shows it: numbers in decimal, strings as their bytes.
std::string ToText(const Value& value);
// One JSON value: numbers as numbers, strings with one code point per byte, arrays as lists,
// records as objects.
std::string ToJson(const Value& value);
std::string JsonString(const std::string& bytes);

// Conveniences for callers that know what they hold.
int64_t AsInteger(const Value& value);
double AsDouble(const Value& value);
const std::string& AsString(const Value& value);
const std::vector<Value>& AsArray(const Value& value);
const Value& Field(const Value& record, const std::string& name);

std::string FormatCurrency(Currency value);
// The amount whose digits (only digits) stand before and after the point, exact to
// ten-thousandths, rounding half away from zero beyond the fourth place; none beyond the range.
// The magnitude is counted unsigned, so that the lowest, -922337203685477.5808, fits.
std::optional<Currency> CurrencyOfDecimal(std::string_view whole, std::string_view fraction, bool negative);

}  // namespace vbhost
