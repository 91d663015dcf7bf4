#include "vbx/msmasked/number_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <utility>
#include <vector>

namespace vbx::msmasked {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<double> NumberOf(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c != ',' && c != ' ' && c != '$') digits.push_back(c);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string Pattern(std::string_view format) {
    constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"Currency", "$#,##0.00;($#,##0.00)"}, {"Fixed", "0.00"}, {"Standard", "#,##0.00"}, {"Percent", "0.00%"}};
    for (const auto& [name, pattern] : kNamed)
        if (SameName(format, name)) return std::string(pattern);
    return std::string(format);
}

std::vector<std::string> Sections(const std::string& pattern) {
    std::vector<std::string> sections(1);
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) sections.emplace_back();
        else sections.back().push_back(c);
        if (c == '\\' && i + 1 < pattern.size()) sections.back().push_back(pattern[++i]);
    }
    return sections;
}

bool IsPlace(char c) { return c == '0' || c == '#'; }

// One section: the literals before the first digit place and after the last, and the places.
std::string FormatSection(double value, const std::string& section) {
    std::string before, after;
    int whole = 0, wholeZeros = 0, fractionZeros = 0, fractionPlaces = 0;
    bool inFraction = false, grouped = false, percent = false, placesSeen = false;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '"') {
            const size_t end = section.find('"', i + 1);
            (placesSeen ? after : before) += section.substr(i + 1, end - i - 1);
            i = end == std::string::npos ? section.size() : end;
        } else if (c == '\\' && i + 1 < section.size()) {
            (placesSeen ? after : before) += section[++i];
        } else if (IsPlace(c) && after.empty()) {
            placesSeen = true;
            if (inFraction) {
                ++fractionPlaces;
                if (c == '0') fractionZeros = fractionPlaces;
            } else {
                ++whole;
                if (c == '0' || wholeZeros > 0) ++wholeZeros;
            }
        } else if (c == '.' && placesSeen && after.empty()) {
            inFraction = true;
        } else if (c == ',' && placesSeen && after.empty() && !inFraction) {
            grouped = true;
        } else {
            if (c == '%') percent = true;
            (placesSeen ? after : before) += c;
        }
    }
    if (!placesSeen) return before;  // a section of literals alone: "nil"
    if (percent) value *= 100;
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", fractionPlaces, std::abs(value));
    std::string number(digits);
    const size_t point = number.find('.');
    std::string integer = number.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : number.substr(point + 1);
    while (static_cast<int>(fraction.size()) > fractionZeros && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (integer == "0" && wholeZeros == 0) integer.clear();
    while (static_cast<int>(integer.size()) < wholeZeros) integer.insert(0, "0");
    if (grouped)
        for (int at = static_cast<int>(integer.size()) - 3; at > 0; at -= 3)
            integer.insert(static_cast<size_t>(at), ",");
    return before + integer + (fraction.empty() ? "" : "." + fraction) + after;
}

}  // namespace

std::optional<std::string> FormatNumber(std::string_view text, std::string_view format) {
    const std::optional<double> value = NumberOf(text);
    if (!value) return std::nullopt;
    constexpr std::tuple<std::string_view, std::string_view, std::string_view> kWords[] = {
        {"Yes/No", "Yes", "No"}, {"True/False", "True", "False"}, {"On/Off", "On", "Off"}};
    for (const auto& [name, yes, no] : kWords)
        if (SameName(format, name)) return std::string(*value != 0 ? yes : no);
    if (SameName(format, "General Number")) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.15g", *value);
        return std::string(digits);
    }
    const std::vector<std::string> sections = Sections(Pattern(format));
    if (*value == 0 && sections.size() > 2) return FormatSection(0, sections[2]);
    if (*value < 0 && sections.size() > 1) return FormatSection(-*value, sections[1]);
    std::string formatted = FormatSection(*value, sections[0]);
    if (*value < 0) formatted.insert(0, "-");
    return formatted;
}

}  // namespace vbx::msmasked
