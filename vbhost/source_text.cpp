#include "vbhost/source_text.h"

#include <algorithm>
#include <cctype>

#include "win16/user/ansi_characters.h"

namespace vbhost {

// Names are Windows-1252: NumPeças is NUMPEÇAS.
bool SameName(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second, [](char a, char b) {
        return win16::AnsiUpperChar(static_cast<win16::BYTE>(a)) == win16::AnsiUpperChar(static_cast<win16::BYTE>(b));
    });
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(),
                           [](unsigned char c) { return static_cast<char>(win16::AnsiUpperChar(c)); });
    return upper;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(win16::AnsiLowerChar(c)); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::string QuotedText(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

}  // namespace vbhost
