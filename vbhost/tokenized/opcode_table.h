// The opcodes of tokenized code that stand for one word of the language with a fixed number of
// operands: functions, operators, constants and plain statements. The reader turns them into
// text and the writer finds them by that text, from this one list.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace vbhost::tokenized {

enum class Form : uint8_t {
    Function,   // Name(a, b); may be followed by the mark of the $ function
    Constant,   // Name, no operands
    Binary,     // a op b
    Prefix,     // op a
    Statement,  // Keyword a, b (a statement of its own)
};

struct SimpleOpcode {
    uint16_t code;
    Form form;
    std::string_view text;
    uint8_t operands;
};

const SimpleOpcode* FindSimpleOpcode(uint16_t code);
// By text (any case) and number of operands; none when the language has no such opcode.
const SimpleOpcode* FindSimpleOpcode(Form form, std::string_view text, uint8_t operands);

}  // namespace vbhost::tokenized

namespace vbhost::tokenized {

// Methods called by number (0x11B): AddItem, Move, Show...
std::optional<std::string_view> MethodName(uint16_t number);
std::optional<uint16_t> MethodNumber(std::string_view name);
// Functions of the run-time library called by number (0x11A): LoadPicture, Choose...
std::optional<std::string_view> LibraryFunctionName(uint16_t number);
std::optional<uint16_t> LibraryFunctionNumber(std::string_view name);

}  // namespace vbhost::tokenized

namespace vbhost::tokenized {

// Built-in types by their number in code: 1 Integer ... 5 Currency, 6 Variant, 7 String.
std::optional<std::string_view> BuiltInTypeName(uint16_t type);
std::optional<uint16_t> BuiltInTypeNumber(std::string_view name);
// The type character of a type number ("%" for 1); none for Variant and for none.
std::optional<char> TypeCharacter(uint16_t type);
std::optional<uint16_t> TypeOfCharacter(char character);

}  // namespace vbhost::tokenized
