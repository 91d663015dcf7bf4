#include "tools/vudazo/terminal_text.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "win16/code_page.h"

namespace cli {

namespace {

// The five codes that Windows-1252 leaves undefined stand for the control characters of the
// same number, so that every byte survives the round trip.
char32_t CharacterOf(unsigned char code) {
    char32_t character = win16::UnicodeOfAnsi(code);
    return character == 0 ? char32_t{code} : character;
}

std::optional<unsigned char> CodeOf(char32_t character) {
    if (character >= 0x80 && character < 0xA0 && win16::UnicodeOfAnsi(static_cast<unsigned char>(character)) == 0)
        return static_cast<unsigned char>(character);
    return win16::AnsiOfUnicode(character);
}

void AppendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

struct Decoded {
    char32_t character;
    size_t length;
};

// The character of a well-formed UTF-8 sequence at `at`; none for anything else.
std::optional<Decoded> DecodeUtf8(std::string_view text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    if (lead >= 0xC2 && lead < 0xE0) length = 2;
    else if (lead >= 0xE0 && lead < 0xF0) length = 3;
    else if (lead >= 0xF0 && lead < 0xF5) length = 4;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    char32_t character = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
        character = (character << 6) | (byte(at + i) & 0x3F);
    }
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < shortest[length] || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
        return std::nullopt;
    return Decoded{character, length};
}

}  // namespace

std::string FromTerminal(std::string_view utf8) {
    std::string text;
    for (size_t at = 0; at < utf8.size();) {
        std::optional<Decoded> decoded = DecodeUtf8(utf8, at);
        if (!decoded) {
            text += utf8[at++];
            continue;
        }
        std::optional<unsigned char> code = CodeOf(decoded->character);
        if (!code) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(decoded->character));
            throw std::invalid_argument(std::string("the character ") + name + " (" +
                                        std::string(utf8.substr(at, decoded->length)) + ") has no Windows-1252 code");
        }
        text += static_cast<char>(*code);
        at += decoded->length;
    }
    return text;
}

std::string PrintableText(std::string_view windows1252) {
    std::string text;
    for (char byte : windows1252) {
        auto code = static_cast<unsigned char>(byte);
        bool shown = code == '\t' || (code >= 0x20 && code != 0x7F && (code < 0x80 || win16::UnicodeOfAnsi(code) != 0));
        if (shown) {
            AppendUtf8(text, CharacterOf(code));
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", code);
        text += escape;
    }
    return text;
}

std::string ToTerminal(std::string_view windows1252) {
    std::string text;
    for (char byte : windows1252) AppendUtf8(text, CharacterOf(static_cast<unsigned char>(byte)));
    return text;
}

}  // namespace cli
