#include "vbhost/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace vbhost {

namespace {

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// Visual Basic prints 7 significant digits of a Single and 15 of a Double; JSON gets the shortest
// text that reads back as the very same value, so that nothing is lost on the way out.
template <typename Floating>
std::string FormatFloating(Floating value, int digits, bool json) {
    // JSON has no words for these.
    if (json && !std::isfinite(value)) return "null";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char text[64];
    if (json) return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    return text;
}

std::string ListText(const std::vector<Value>& elements, bool json) {
    std::string text = "[";
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) text += json ? ", " : ",";
        text += json ? ToJson(elements[i]) : ToText(elements[i]);
    }
    return text + "]";
}

std::string RecordText(const std::vector<NamedValue>& fields, bool json) {
    std::string text = "{";
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += json ? ", " : ",";
        text += json ? JsonString(fields[i].name) + ": " + ToJson(fields[i].value)
                     : fields[i].name + "=" + ToText(fields[i].value);
    }
    return text + "}";
}

std::string Format(const Value& value, bool json) {
    return std::visit(Overloaded{
                          [](int16_t number) { return std::to_string(number); },
                          [](int32_t number) { return std::to_string(number); },
                          [json](float number) { return FormatFloating(number, 7, json); },
                          [json](double number) { return FormatFloating(number, 15, json); },
                          [](Currency number) { return FormatCurrency(number); },
                          [json](const std::string& bytes) { return json ? JsonString(bytes) : bytes; },
                          [json](const std::vector<Value>& elements) { return ListText(elements, json); },
                          [json](const std::vector<NamedValue>& fields) { return RecordText(fields, json); },
                      },
                      value.data);
}

}  // namespace

std::string ToText(const Value& value) { return Format(value, false); }
std::string ToJson(const Value& value) { return Format(value, true); }

std::string JsonString(const std::string& bytes) {
    std::string text = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            text += '\\';
            text += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            text += escape;
        } else if (c < 0x80) {
            text += static_cast<char>(c);
        } else {  // the code point equal to the byte, in UTF-8
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text + "\"";
}

std::string FormatCurrency(Currency value) {
    int64_t scaled = value.scaled;
    bool negative = scaled < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    std::string text = std::to_string(magnitude / 10000);
    uint64_t fraction = magnitude % 10000;
    if (fraction != 0) {
        char digits[8];
        std::snprintf(digits, sizeof digits, ".%04u", static_cast<unsigned>(fraction));
        std::string tail = digits;
        while (tail.back() == '0') tail.pop_back();
        text += tail;
    }
    return negative ? "-" + text : text;
}

std::optional<Currency> CurrencyOfDecimal(std::string_view whole, std::string_view fraction, bool negative) {
    const uint64_t most = negative ? uint64_t{1} << 63 : uint64_t{INT64_MAX};
    uint64_t scaled = 0;
    for (char c : whole) {
        const auto digit = static_cast<uint64_t>(c - '0');
        if (scaled > (most - digit) / 10) return std::nullopt;
        scaled = scaled * 10 + digit;
    }
    if (scaled > most / 10000) return std::nullopt;
    scaled *= 10000;
    uint64_t unit = 1000;
    for (size_t i = 0; i < fraction.size(); ++i) {
        char c = fraction[i];
        uint64_t added = i < 4 ? static_cast<uint64_t>(c - '0') * unit : i == 4 && c >= '5' ? 1 : 0;
        if (added > most - scaled) return std::nullopt;
        scaled += added;
        unit /= 10;
    }
    return Currency{static_cast<int64_t>(negative ? 0 - scaled : scaled)};
}

int64_t AsInteger(const Value& value) {
    if (auto* number = std::get_if<int16_t>(&value.data)) return *number;
    if (auto* number = std::get_if<int32_t>(&value.data)) return *number;
    throw std::invalid_argument("not an Integer or Long: " + ToText(value));
}

double AsDouble(const Value& value) {
    if (auto* number = std::get_if<float>(&value.data)) return *number;
    if (auto* number = std::get_if<double>(&value.data)) return *number;
    if (auto* number = std::get_if<Currency>(&value.data)) return static_cast<double>(number->scaled) / 10000.0;
    return static_cast<double>(AsInteger(value));
}

const std::string& AsString(const Value& value) {
    if (auto* bytes = std::get_if<std::string>(&value.data)) return *bytes;
    throw std::invalid_argument("not a String: " + ToText(value));
}

const std::vector<Value>& AsArray(const Value& value) {
    if (auto* elements = std::get_if<std::vector<Value>>(&value.data)) return *elements;
    throw std::invalid_argument("not an array: " + ToText(value));
}

const Value& Field(const Value& record, const std::string& name) {
    if (auto* fields = std::get_if<std::vector<NamedValue>>(&record.data))
        for (const NamedValue& field : *fields)
            if (field.name == name) return field.value;
    throw std::invalid_argument("no field " + name + " in " + ToText(record));
}

}  // namespace vbhost
