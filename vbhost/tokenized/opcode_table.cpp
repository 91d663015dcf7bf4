#include "vbhost/tokenized/opcode_table.h"

#include <algorithm>

#include "vbhost/source_text.h"

namespace vbhost::tokenized {

namespace {

constexpr SimpleOpcode kOpcodes[] = {
    {0x0A3, Form::Binary, "+", 2},
    {0x0A4, Form::Binary, "And", 2},
    {0x0A5, Form::Binary, "/", 2},
    {0x0A6, Form::Binary, "=", 2},
    {0x0A8, Form::Function, "Abs", 1},
    {0x0A9, Form::Function, "Asc", 1},
    {0x0AC, Form::Function, "Chr", 1},
    {0x0AE, Form::Function, "Cos", 1},
    {0x0B1, Form::Function, "EOF", 1},
    {0x0B3, Form::Constant, "Err", 0},
    {0x0B4, Form::Function, "Exp", 1},
    {0x0B8, Form::Function, "Hex", 1},
    {0x0BA, Form::Function, "InStr", 2},
    {0x0BC, Form::Function, "Int", 1},
    {0x0BF, Form::Function, "LCase", 1},
    {0x0C0, Form::Function, "LTrim", 1},
    {0x0C1, Form::Function, "Left", 2},
    {0x0C4, Form::Function, "LOF", 1},
    {0x0C6, Form::Function, "Mid", 2},
    {0x0C7, Form::Function, "Mid", 3},
    {0x0CA, Form::Function, "QBColor", 1},
    {0x0CB, Form::Function, "RGB", 3},
    {0x0CC, Form::Function, "Right", 2},
    {0x0CD, Form::Constant, "Rnd", 0},
    {0x0CF, Form::Function, "RTrim", 1},
    {0x0D2, Form::Function, "Sin", 1},
    {0x0D3, Form::Function, "Space", 1},
    {0x0D4, Form::Function, "Sqr", 1},
    {0x0D5, Form::Function, "Str", 1},
    {0x0D6, Form::Function, "String", 2},
    {0x0DC, Form::Function, "UCase", 1},
    {0x0DD, Form::Function, "Val", 1},
    {0x0DE, Form::Binary, ">=", 2},
    {0x0DF, Form::Binary, ">", 2},
    {0x0E0, Form::Binary, "\\", 2},
    {0x0E2, Form::Binary, "<=", 2},
    {0x0E3, Form::Binary, "<", 2},
    {0x0EF, Form::Binary, "Mod", 2},
    {0x0F0, Form::Binary, "*", 2},
    {0x0F1, Form::Binary, "<>", 2},
    {0x0F4, Form::Prefix, "Not ", 1},
    {0x0F5, Form::Binary, "Or", 2},
    {0x0F6, Form::Binary, "^", 2},
    {0x0F7, Form::Binary, "-", 2},
    {0x0F9, Form::Prefix, "-", 1},
    {0x101, Form::Constant, "Command", 0},
    {0x105, Form::Function, "Format", 1},
    {0x106, Form::Function, "Format", 2},
    {0x115, Form::Constant, "Time", 0},
    {0x121, Form::Function, "Shell", 2},
    {0x124, Form::Function, "InputBox", 3},
    {0x12B, Form::Constant, "False", 0},
    {0x12C, Form::Constant, "True", 0},
    {0x132, Form::Binary, "&", 2},
    {0x134, Form::Function, "Trim", 1},
    {0x147, Form::Constant, "Me", 0},
    {0x14F, Form::Function, "FileLen", 1},
    {0x025, Form::Statement, "Case Else", 0},
    {0x02F, Form::Statement, "Do", 0},
    {0x037, Form::Statement, "End", 0},
    {0x038, Form::Statement, "End If", 0},
    {0x03A, Form::Statement, "End Select", 0},
    {0x052, Form::Statement, "Resume", 0},
    {0x054, Form::Statement, "Resume Next", 0},
    {0x055, Form::Statement, "Return", 0},
    {0x07E, Form::Statement, "Erase", 1},
    {0x07F, Form::Statement, "Error", 1},
    {0x083, Form::Statement, "Kill", 1},
    {0x096, Form::Statement, "Randomize", 0},
    {0x0FD, Form::Statement, "ChDrive", 1},
    {0x0FF, Form::Statement, "Load", 1},
    {0x100, Form::Statement, "Unload", 1},
    {0x11F, Form::Statement, "Beep", 0},
    {0x122, Form::Statement, "SendKeys", 2},
    {0x123, Form::Statement, "AppActivate", 1},
    {0x129, Form::Statement, "DoEvents", 0},
    {0x13B, Form::Statement, "Option Explicit", 0},
};

}  // namespace

const SimpleOpcode* FindSimpleOpcode(uint16_t code) {
    auto found = std::ranges::find(kOpcodes, code, &SimpleOpcode::code);
    return found == std::end(kOpcodes) ? nullptr : &*found;
}

const SimpleOpcode* FindSimpleOpcode(Form form, std::string_view text, uint8_t operands) {
    auto found = std::ranges::find_if(kOpcodes, [&](const SimpleOpcode& opcode) {
        return opcode.form == form && opcode.operands == operands && SameName(Trim(opcode.text), text);
    });
    return found == std::end(kOpcodes) ? nullptr : &*found;
}

}  // namespace vbhost::tokenized

namespace vbhost::tokenized {

namespace {

struct NumberedName {
    uint16_t number;
    std::string_view name;
};

constexpr NumberedName kMethods[] = {
    {0x02, "AddItem"},  {0x03, "RemoveItem"}, {0x04, "Refresh"}, {0x09, "GetData"},   {0x0B, "SetData"},
    {0x0C, "Clear"},    {0x0E, "Arrange"},    {0x0F, "Show"},    {0x10, "Hide"},      {0x11, "EndDoc"},
    {0x13, "SetFocus"}, {0x15, "Move"},       {0x16, "Drag"},    {0x2A, "PopupMenu"},
};

constexpr NumberedName kLibraryFunctions[] = {{0x43, "LoadPicture"}, {0x44, "SavePicture"}, {0x50, "Choose"}};

template <size_t N>
std::optional<std::string_view> NameOf(const NumberedName (&list)[N], uint16_t number) {
    auto found = std::ranges::find(list, number, &NumberedName::number);
    if (found == std::end(list)) return std::nullopt;
    return found->name;
}

template <size_t N>
std::optional<uint16_t> NumberOf(const NumberedName (&list)[N], std::string_view name) {
    auto found = std::ranges::find_if(list, [&](const NumberedName& entry) { return SameName(entry.name, name); });
    if (found == std::end(list)) return std::nullopt;
    return found->number;
}

}  // namespace

std::optional<std::string_view> MethodName(uint16_t number) { return NameOf(kMethods, number); }
std::optional<uint16_t> MethodNumber(std::string_view name) { return NumberOf(kMethods, name); }
std::optional<std::string_view> LibraryFunctionName(uint16_t number) { return NameOf(kLibraryFunctions, number); }
std::optional<uint16_t> LibraryFunctionNumber(std::string_view name) { return NumberOf(kLibraryFunctions, name); }

}  // namespace vbhost::tokenized

namespace vbhost::tokenized {

namespace {

constexpr std::string_view kTypeNames[] = {"", "Integer", "Long", "Single", "Double", "Currency", "Variant", "String"};
constexpr std::string_view kTypeCharacters = " %&!#@ $";

}  // namespace

std::optional<std::string_view> BuiltInTypeName(uint16_t type) {
    if (type == 0 || type >= std::size(kTypeNames)) return std::nullopt;
    return kTypeNames[type];
}

std::optional<uint16_t> BuiltInTypeNumber(std::string_view name) {
    for (uint16_t type = 1; type < std::size(kTypeNames); ++type)
        if (SameName(kTypeNames[type], name)) return type;
    return std::nullopt;
}

std::optional<char> TypeCharacter(uint16_t type) {
    if (type == 0 || type >= kTypeCharacters.size() || kTypeCharacters[type] == ' ') return std::nullopt;
    return kTypeCharacters[type];
}

std::optional<uint16_t> TypeOfCharacter(char character) {
    const size_t at = kTypeCharacters.find(character);
    if (character == ' ' || at == std::string_view::npos) return std::nullopt;
    return static_cast<uint16_t>(at);
}

}  // namespace vbhost::tokenized
