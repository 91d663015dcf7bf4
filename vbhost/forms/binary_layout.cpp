#include "vbhost/forms/binary_layout.h"

#include "vbhost/source_text.h"

namespace vbhost::binary_layout {

namespace {

// After Ctrl+A to Ctrl+Z: F1 to F12 with each of these, then the keys of kOthers.
constexpr uint16_t kFirstFunctionKey = 27;
constexpr const char* kPrefixes[] = {"", "^", "+", "+^"};
constexpr uint16_t kFirstOther = kFirstFunctionKey + 4 * 12;
constexpr const char* kOthers[] = {"^{INSERT}", "+{INSERT}", "{DEL}", "+{DEL}", "%{BKSP}"};

}  // namespace

std::string ShortcutOfNumber(uint16_t number) {
    if (number >= 1 && number < kFirstFunctionKey) return std::string("^") + static_cast<char>('A' + number - 1);
    if (number >= kFirstFunctionKey && number < kFirstOther) {
        const int key = (number - kFirstFunctionKey) % 12 + 1;
        return std::string(kPrefixes[(number - kFirstFunctionKey) / 12]) + "{F" + std::to_string(key) + "}";
    }
    if (number >= kFirstOther && number < kFirstOther + std::size(kOthers)) return kOthers[number - kFirstOther];
    return {};
}

std::optional<uint16_t> NumberOfShortcut(std::string_view text) {
    for (uint16_t number = 1; number < kFirstOther + std::size(kOthers); ++number)
        if (SameName(ShortcutOfNumber(number), text)) return number;
    return std::nullopt;
}

}  // namespace vbhost::binary_layout
