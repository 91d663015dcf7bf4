// The bytes of a binary form around its records and properties, shared by its reader and writer.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vbhost::binary_layout {

// A version byte (FF for 3.0, 23 for 2.0), CC, then 2C and a flags byte (00, or 80 in some 3.0
// files for a reason not known; nothing else in them differs).
constexpr uint8_t kFormFamily = 0xCC;
constexpr uint8_t kVersion3 = 0xFF;
constexpr uint8_t kVersion2 = 0x23;
constexpr std::string_view kVersion3Header{"\xFF\xCC\x2C\x00", 4};
constexpr uint8_t kKnownHeaderFlags = 0x80;
// The header's control count, then a long: the bytes from the form's record to the code.
constexpr size_t kCountAt = 4;
constexpr size_t kFormRecordAt = 9;
// A record starts with a long: its length, counting the long, and in the top bit whether the
// control is an element of an array.
constexpr uint32_t kArrayElement = 0x80000000;
constexpr uint8_t kEndOfGroup = 0xFF;
// Where the next record goes.
constexpr uint8_t kFirstInside = 0x01;
constexpr uint8_t kNoMoreInside = 0x02;
constexpr uint8_t kBeside = 0x03;
constexpr uint8_t kEndOfControls = 0x04;
constexpr uint8_t kMenus = 0x05;
constexpr uint8_t kNextMenu = 0x02;
constexpr uint8_t kMenuLevelUp = 0x03;
// Menu properties that Visual Basic works out itself: a separator, an item with a submenu. Each
// is its number and FF.
constexpr uint8_t kMenuIsSeparator = 0x06;
constexpr uint8_t kMenuHasItems = 0x07;
constexpr uint8_t kMenuFlagSet = 0xFF;
constexpr int32_t kNoPicture = -1;
// A property's text longer than 254 characters: FF, then its length in a word.
constexpr uint8_t kLongText = 0xFF;
// The size a custom control that has no window at run time keeps for its icon, in twips.
constexpr uint16_t kIconSize = 480;
// A form's and a picture box's drawing flags: ScaleMode in the low three bits (1 to 7; a user's
// scale, 0, keeps its sizes elsewhere), bit 21 AutoRedraw, bits 17 and 22 always set.
constexpr uint32_t kDrawingBase = 0x00420000;
constexpr uint32_t kAutoRedraw = 0x00200000;
constexpr uint32_t kScaleModeBits = 0x00000007;
constexpr uint32_t kTwipScale = 1;
// The styles byte of a font: Bold, Italic, Strikethru, Underline from bit 0.
constexpr uint8_t kBold = 1;
constexpr uint8_t kItalic = 2;
constexpr uint8_t kStrikethru = 4;
constexpr uint8_t kUnderline = 8;

// A menu's shortcut as a form file writes it (^A, +{F2}), by its number in the menu designer's
// list; empty for a number not in it.
std::string ShortcutOfNumber(uint16_t number);
std::optional<uint16_t> NumberOfShortcut(std::string_view text);

}  // namespace vbhost::binary_layout
