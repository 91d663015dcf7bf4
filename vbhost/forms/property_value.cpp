#include "vbhost/forms/property_value.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "vbhost/forms/property_error.h"
#include "vbhost/source_text.h"

namespace vbhost {

namespace {

// Positions and sizes must come out as 16-bit pixel counts at 15 twips a pixel.
constexpr int64_t kTwipsLimit = 32767 * 15;

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string ParseQuotedText(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        throw PropertyError(kInvalidPropertyValue, "a text is written in double quotes, not " + Quoted(text));
    std::string characters;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '"') {
            if (i + 2 >= text.size() || text[i + 1] != '"')
                throw PropertyError(kInvalidPropertyValue, "a quote inside a text is written twice: " + Quoted(text));
            ++i;
        }
        characters.push_back(text[i]);
    }
    return characters;
}

// Decimal, or &H hex whose bits are taken as they stand in `bits` (so &HFFFF is -1 in 16 bits).
int64_t ParseNumber(std::string_view text, int bits) {
    if (text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
        std::string_view digits = text.substr(2);
        if (digits.ends_with('&')) digits.remove_suffix(1);
        uint64_t value = 0;
        auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size() || value >> bits != 0)
            throw PropertyError(kInvalidPropertyValue,
                                Quoted(text) + " is not a " + std::to_string(bits) + "-bit hex number");
        uint64_t sign = uint64_t{1} << (bits - 1);
        return (value & sign) != 0 ? static_cast<int64_t>(value) - static_cast<int64_t>(sign << 1)
                                   : static_cast<int64_t>(value);
    }
    if (text.ends_with('&')) text.remove_suffix(1);
    int64_t value = 0;
    auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size() || text.empty())
        throw PropertyError(kInvalidPropertyValue, Quoted(text) + " is not a number");
    return value;
}

int64_t ParseNumberFor(PropertyKind kind, std::string_view text) {
    if (kind == PropertyKind::Boolean) {
        if (SameName(text, "True")) return -1;
        if (SameName(text, "False")) return 0;
    }
    return ParseNumber(text, ValueWidth(kind));
}

void CheckRange(const PropertyEntry& property, int64_t value, int64_t lowest, int64_t highest) {
    if (value < lowest || value > highest)
        throw PropertyError(kInvalidPropertyValue, std::to_string(value) + " does not fit " +
                                                       std::string(property.Name()) + ", which takes " +
                                                       std::to_string(lowest) + " to " + std::to_string(highest));
}

int32_t ParseSingle(std::string_view text) {
    double value = 0;
    auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size() || text.empty() ||
        std::abs(value) > std::numeric_limits<float>::max())
        throw PropertyError(kInvalidPropertyValue, Quoted(text) + " is not a number");
    return std::bit_cast<int32_t>(static_cast<float>(value));
}

// A class record of the first version takes its FontSize in whole points, which the later
// versions' files give in fractions: the nearest whole point.
bool IsWholePointSize(const PropertyEntry& property, std::string_view text) {
    return property.Kind() == PropertyKind::Integer && property.Name() == "FontSize" &&
           text.find_first_of(".Ee") != std::string_view::npos;
}

// A form file names a picture by where it lies in the form's .FRX file ("FORM1.FRX":002C); the
// file is read with the form, so here it stands for no picture yet.
int32_t ParsePicture(std::string_view text, ValueSyntax syntax) {
    if (syntax == ValueSyntax::FormFile && text.starts_with('"')) return 0;
    return static_cast<int32_t>(ParseNumber(text, 16));
}

}  // namespace

int32_t SingleBits(float value) { return std::bit_cast<int32_t>(value); }
float SingleOf(int32_t bits) { return std::bit_cast<float>(bits); }

PropertyValue ParsePropertyValue(const PropertyEntry& property, std::string_view text, ValueSyntax syntax) {
    PropertyValue value;
    const bool bare = property.standard != nullptr && property.standard->bare;
    if (property.Kind() == PropertyKind::Text)
        value = syntax == ValueSyntax::FormFile && !bare ? ParseQuotedText(text) : std::string(text);
    else if (property.Kind() == PropertyKind::Single) value = ParseSingle(text);
    else if (IsWholePointSize(property, text)) value = static_cast<int32_t>(std::lround(SingleOf(ParseSingle(text))));
    else if (property.Kind() == PropertyKind::Picture) value = ParsePicture(text, syntax);
    else {
        int64_t number = ParseNumberFor(property.Kind(), text);
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
            throw PropertyError(kInvalidPropertyValue, Quoted(text) + " does not fit in 32 bits");
        value = static_cast<int32_t>(number);
    }
    CheckValueFits(property, value);
    return value;
}

void CheckValueFits(const PropertyEntry& property, const PropertyValue& value) {
    // A picture from the form's stash comes as its file's bytes.
    if (property.Kind() == PropertyKind::Picture && std::holds_alternative<std::string>(value)) return;
    const bool isText = property.Kind() == PropertyKind::Text;
    if (isText != std::holds_alternative<std::string>(value))
        throw PropertyError(kInvalidPropertyValue,
                            std::string(property.Name()) + (isText ? " takes a text" : " takes a number"));
    if (isText) return;
    int32_t number = std::get<int32_t>(value);
    if (property.standard != nullptr)
        CheckRange(property, number, property.standard->lowest, property.standard->highest);
    switch (property.Kind()) {
    case PropertyKind::Integer:
    case PropertyKind::Boolean: CheckRange(property, number, -32768, 32767); break;
    case PropertyKind::Enumerated: CheckRange(property, number, 0, property.HighestValue()); break;
    case PropertyKind::Twips: CheckRange(property, number, -kTwipsLimit, kTwipsLimit); break;
    default: break;
    }
}

}  // namespace vbhost
