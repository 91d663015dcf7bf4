// The properties of each class as a binary form keeps them: one byte, the property's number in the
// class's own list, then its value in one of a few encodings. Properties that shape a control's
// window (a form's BorderStyle, a list's Sorted) come first, before an FF; the rest after it. A
// property at its default value is not kept. A custom control's numbers are its control file's
// own, so each class has its table; only the numbers the study files establish are in them.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vbhost {

enum class BinaryEncoding : uint8_t {
    Text,           // a length byte and the characters; FF and a length word beyond 254
    NoText,         // no bytes: an empty text (a drop-down list's Text)
    Byte,           // a number from 0 to 255
    Boolean,        // 0 or FF
    Word,           // 16 bits, signed
    Long,           // 32 bits, signed
    Colour,         // 32 bits, written &H00BBGGRR&
    Position16,     // Left, Top, Width, Height as words
    Position32,     // Left, Top, Width, Height as longs
    IconPosition,   // Left and Top as words, then the words of the designer's icon size, not kept
    Font,           // the name as a text, the size as a single, a byte of Bold, Italic, Strikethru, Underline
    Picture,        // a size (-1: none) and the bytes of a picture or icon file, kept in the .FRX
    DrawingFlags,   // 32 bits: ScaleMode in bits 0 to 2, AutoRedraw in bit 21; bits 17 and 22 set
    RestoreBounds,  // a long that repeats one of the position's
};

struct BinaryProperty {
    uint8_t number;
    std::string_view name;  // for Position16 and 32 and Font, the first of theirs
    BinaryEncoding encoding;
    bool shapesWindow = false;  // kept before the FF
};

struct BinaryClass {
    uint8_t code;
    std::string_view name;
    std::span<const BinaryProperty> properties;
};

// A custom control's class code in a record; its name follows.
constexpr uint8_t kCustomClassCode = 0xFF;

const BinaryClass* BinaryClassOfCode(uint8_t code);
// An intrinsic class or a custom control's.
const BinaryClass* BinaryClassNamed(std::string_view name);
const BinaryClass* BinaryCustomClassNamed(std::string_view name);
const BinaryProperty* FindBinaryProperty(const BinaryClass& binaryClass, uint8_t number);

}  // namespace vbhost
