#include "vbhost/basic/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "vbhost/basic/run_time_error.h"

namespace vbhost::basic {

namespace {

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

std::string CurrencyText(Currency value) {
    std::string text = FormatCurrency(value);
    // Visual Basic writes no zero before the point.
    if (text.starts_with("0.")) text.erase(0, 1);
    else if (text.starts_with("-0.")) text.erase(1, 1);
    return text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// The characters Val looks at: the text without blanks, tabs and line feeds.
std::string Compacted(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (!IsBlank(c)) compact += c;
    return compact;
}

// &H1F, &O17 or &17: read as an Integer when it fits four hex digits (or six octal) and no &
// follows, else as a Long.
double RadixNumber(std::string_view text) {
    size_t at = 1;
    int radix = 8;
    if (at < text.size() && (text[at] == 'H' || text[at] == 'h')) {
        radix = 16;
        ++at;
    } else if (at < text.size() && (text[at] == 'O' || text[at] == 'o')) {
        ++at;
    }
    uint32_t value = 0;
    size_t digits = 0;
    while (at < text.size() && DigitValue(text[at]) < radix) {
        value = value * static_cast<uint32_t>(radix) + static_cast<uint32_t>(DigitValue(text[at]));
        ++at;
        ++digits;
    }
    bool asLong = (at < text.size() && text[at] == '&') || value > 0xFFFF;
    if (digits == 0) return 0;
    if (asLong) return static_cast<int32_t>(value);
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}

// The longest prefix of `text` that is a decimal number: [sign] digits [. digits] [E|D [sign] digits].
size_t DecimalLength(std::string_view text) {
    size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    size_t mantissa = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at, ++mantissa;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at, ++mantissa;
    }
    if (mantissa == 0) return 0;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        size_t digits = exponent;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
        if (digits > exponent) at = digits;
    }
    return at;
}

double DecimalValue(std::string_view text) {
    std::string copy(text);
    for (char& c : copy)
        if (c == 'D' || c == 'd') c = 'E';
    double value = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(value)) Raise(ErrorNumber::kOverflow);
    return value;
}

}  // namespace

std::string FloatingText(double value, int significantDigits) {
    if (value == 0) return "0";
    if (!std::isfinite(value)) return value < 0 ? "-1.#INF" : "1.#INF";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
    // buffer: d.ddddde[+-]xx
    std::string text = buffer;
    size_t e = text.find('e');
    int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int count = static_cast<int>(digits.size());
    // Digits fixed point needs: the whole part, or the zeros after the point and the digits.
    int fixedDigits = exponent >= 0 ? std::max(exponent + 1, count) : -exponent - 1 + count;
    std::string result = value < 0 ? "-" : "";
    if (fixedDigits <= significantDigits) {
        if (exponent >= 0) {
            std::string whole = digits.substr(0, std::min<size_t>(digits.size(), static_cast<size_t>(exponent) + 1));
            whole.append(static_cast<size_t>(exponent) + 1 - whole.size(), '0');
            result += whole;
            if (count > exponent + 1) result += "." + digits.substr(static_cast<size_t>(exponent) + 1);
        } else {
            result += "." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        }
        return result;
    }
    result += digits.substr(0, 1);
    if (count > 1) result += "." + digits.substr(1);
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return result + exponentText;
}

std::string NumberText(const Scalar& number) {
    switch (KindOf(number)) {
    case ValueKind::Integer: return std::to_string(std::get<int16_t>(number));
    case ValueKind::Long: return std::to_string(std::get<int32_t>(number));
    case ValueKind::Single: return FloatingText(std::get<float>(number), kSingleDigits);
    case ValueKind::Double: return FloatingText(std::get<double>(number), kDoubleDigits);
    case ValueKind::Currency: return CurrencyText(std::get<Currency>(number));
    case ValueKind::Date: return FloatingText(std::get<Date>(number).serial, kDoubleDigits);
    case ValueKind::Empty: return "0";
    case ValueKind::Null: Raise(ErrorNumber::kInvalidUseOfNull);
    default: return std::get<std::string>(number);
    }
}

std::string StrText(const Scalar& number) {
    std::string text = NumberText(number);
    return text.starts_with('-') ? text : " " + text;
}

double ParseVal(std::string_view text) {
    std::string compact = Compacted(text);
    if (compact.starts_with('&')) return RadixNumber(compact);
    size_t length = DecimalLength(compact);
    return length == 0 ? 0 : DecimalValue(std::string_view(compact).substr(0, length));
}

std::optional<double> NumberOfText(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (text.starts_with('&')) {
        size_t at = text.size() > 1 && std::isalpha(static_cast<unsigned char>(text[1])) ? 2 : 1;
        int radix = at == 2 && (text[1] == 'H' || text[1] == 'h') ? 16 : 8;
        if (at == 2 && radix == 8 && text[1] != 'O' && text[1] != 'o') return std::nullopt;
        size_t end = text.ends_with('&') ? text.size() - 1 : text.size();
        if (end <= at) return std::nullopt;
        for (size_t i = at; i < end; ++i)
            if (DigitValue(text[i]) >= radix) return std::nullopt;
        return RadixNumber(text);
    }
    std::string plain;
    size_t at = 0;
    if (text[at] == '+' || text[at] == '-') plain += text[at++];
    if (at < text.size() && text[at] == '$') ++at;
    // Commas group the whole digits; they are dropped.
    while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == ',')) {
        if (text[at] != ',') plain += text[at];
        ++at;
    }
    plain += text.substr(at);
    size_t length = DecimalLength(plain);
    if (length == 0 || length != plain.size()) return std::nullopt;
    char last = plain.back();
    if (last == 'E' || last == 'e' || last == 'D' || last == 'd') return std::nullopt;
    return DecimalValue(plain);
}

}  // namespace vbhost::basic
