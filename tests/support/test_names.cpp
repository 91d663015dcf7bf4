#include "tests/support/test_names.h"

#include <cctype>

std::string TestName(std::string_view text) {
    if (text.empty()) return "Empty";
    std::string name;
    for (char c : text) {
        auto byte = static_cast<uint8_t>(c);
        if (byte > 127) name += "x" + ByteInHex(byte);
        else if (std::isalnum(byte) != 0) name += c;
        else if (name.empty() || name.back() != '_') name += '_';
    }
    return name;
}

std::string TestName(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return TestName(text);
}

std::string ByteInHex(uint8_t byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 0x0F]};
}
