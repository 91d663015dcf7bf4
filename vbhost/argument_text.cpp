#include "vbhost/argument_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "vbhost/source_text.h"

namespace vbhost {

namespace {

std::invalid_argument Unparsable(std::string_view text, const TypeRef& type) {
    return std::invalid_argument("'" + std::string(text) + "' is not a valid " + TypeName(type));
}

// Visual Basic's integer literals: decimal, or &H with up to four hex digits for an Integer
// (&HFFFF is -1) and up to eight for a Long; a trailing & makes a hex literal a Long.
bool ParseIntegerLiteral(std::string_view text, int64_t& value) {
    text = Trim(text);
    if (text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
        std::string_view digits = text.substr(2);
        bool forceLong = !digits.empty() && digits.back() == '&';
        if (forceLong) digits.remove_suffix(1);
        uint64_t raw = 0;
        auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), raw, 16);
        if (parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size() || digits.size() > 8) return false;
        if (digits.size() <= 4 && !forceLong) value = static_cast<int16_t>(static_cast<uint16_t>(raw));
        else value = static_cast<int32_t>(static_cast<uint32_t>(raw));
        return true;
    }
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    return parsed.ec == std::errc{} && parsed.ptr == text.data() + text.size() && !text.empty();
}

Value ParseInteger(std::string_view text, const TypeRef& type, int64_t lowest, int64_t highest) {
    int64_t value;
    if (!ParseIntegerLiteral(text, value)) throw Unparsable(text, type);
    if (value < lowest || value > highest)
        throw std::invalid_argument("Overflow: " + std::string(text) + " does not fit the type " + TypeName(type));
    if (type.base == BaseType::Integer) return Value{static_cast<int16_t>(value)};
    return Value{static_cast<int32_t>(value)};
}

double ParseReal(std::string_view text, const TypeRef& type) {
    std::string copy(Trim(text));
    char* end = nullptr;
    double value = std::strtod(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size()) throw Unparsable(text, type);
    return value;
}

Currency ParseCurrency(std::string_view text, const TypeRef& type) {
    std::string_view body = Trim(text);
    bool negative = !body.empty() && body[0] == '-';
    if (!body.empty() && (body[0] == '-' || body[0] == '+')) body.remove_prefix(1);
    size_t point = body.find('.');
    std::string_view whole = body.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);
    auto digitsOnly = [](std::string_view digits) {
        return std::ranges::all_of(digits, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    };
    if ((whole.empty() && fraction.empty()) || !digitsOnly(whole) || !digitsOnly(fraction))
        throw Unparsable(text, type);
    std::optional<Currency> amount = CurrencyOfDecimal(whole, fraction, negative);
    if (!amount) throw std::invalid_argument("Overflow: " + std::string(text));
    return *amount;
}

Value ParseRecord(std::string_view text, const TypeRef& type) {
    text = Trim(text);
    if (text.size() < 2 || text.front() != '{' || text.back() != '}')
        throw std::invalid_argument("'" + std::string(text) + "' is not a " + type.record->name +
                                    " record: write {} or {Field=value,...}");
    std::vector<NamedValue> fields;
    std::string_view inside = text.substr(1, text.size() - 2);
    if (Trim(inside).empty()) return Value{std::move(fields)};
    for (const std::string& item : SplitList("[" + std::string(inside) + "]")) {
        size_t equals = item.find('=');
        if (equals == std::string::npos) throw std::invalid_argument("'" + item + "' is not Field=value");
        std::string name(Trim(std::string_view(item).substr(0, equals)));
        const RecordField* field = nullptr;
        for (const RecordField& candidate : type.record->fields)
            if (SameName(candidate.name, name)) field = &candidate;
        if (field == nullptr) throw std::invalid_argument("no field " + name + " in " + type.record->name);
        fields.push_back({field->name, ParseValueText(std::string_view(item).substr(equals + 1), field->type)});
    }
    return Value{std::move(fields)};
}

}  // namespace

bool IsListText(std::string_view text) {
    text = Trim(text);
    return text.size() >= 2 && text.front() == '[' && text.back() == ']';
}

bool IsIntegerText(std::string_view text) {
    int64_t ignored;
    return ParseIntegerLiteral(text, ignored);
}

std::vector<std::string> SplitList(std::string_view text) {
    text = Trim(text);
    if (!IsListText(text)) throw std::invalid_argument("'" + std::string(text) + "' is not a list [a,b,...]");
    std::string_view inside = text.substr(1, text.size() - 2);
    std::vector<std::string> items;
    if (Trim(inside).empty()) return items;
    int depth = 0;
    std::string current;
    for (char c : inside) {
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
        if (c == ',' && depth == 0) {
            items.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    items.push_back(current);
    return items;
}

std::string DecodeStringText(std::string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            bytes += '\\';
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
            bytes += static_cast<char>(std::stoi(std::string(text.substr(i + 2, 2)), nullptr, 16));
            i += 3;
        } else {
            bytes += text[i];  // a backslash before anything else stands for itself
        }
    }
    return bytes;
}

Value ParseValueText(std::string_view text, const TypeRef& type) {
    switch (type.base) {
    case BaseType::Integer:
    case BaseType::Any: return ParseInteger(text, {BaseType::Integer}, -32768, 32767);
    case BaseType::Long:
    case BaseType::Control: return ParseInteger(text, {BaseType::Long}, INT32_MIN, INT32_MAX);
    case BaseType::Single: return Value{static_cast<float>(ParseReal(text, type))};
    case BaseType::Double: return Value{ParseReal(text, type)};
    case BaseType::Currency: return Value{ParseCurrency(text, type)};
    case BaseType::String:
    case BaseType::FixedString: return Value{DecodeStringText(text)};
    case BaseType::Record: return ParseRecord(text, type);
    case BaseType::Variant: break;  // no declaration takes one
    }
    throw Unparsable(text, type);
}

}  // namespace vbhost
