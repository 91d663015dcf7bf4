#include "vbhost/running/send_keys.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>

#include "vbhost/basic/run_time_error.h"
#include "vbhost/source_text.h"
#include "win16/user/keyboard.h"

namespace vbhost {

namespace {

using win16::BYTE;

struct NamedKey {
    std::string_view name;
    BYTE key;
};

constexpr std::array kNamedKeys{
    NamedKey{"BACKSPACE", win16::VK_BACK}, NamedKey{"BS", win16::VK_BACK},
    NamedKey{"BKSP", win16::VK_BACK},      NamedKey{"CAPSLOCK", win16::VK_CAPITAL},
    NamedKey{"DELETE", win16::VK_DELETE},  NamedKey{"DEL", win16::VK_DELETE},
    NamedKey{"DOWN", win16::VK_DOWN},      NamedKey{"END", win16::VK_END},
    NamedKey{"ENTER", win16::VK_RETURN},   NamedKey{"ESC", win16::VK_ESCAPE},
    NamedKey{"ESCAPE", win16::VK_ESCAPE},  NamedKey{"HOME", win16::VK_HOME},
    NamedKey{"INSERT", win16::VK_INSERT},  NamedKey{"INS", win16::VK_INSERT},
    NamedKey{"LEFT", win16::VK_LEFT},      NamedKey{"NUMLOCK", win16::VK_NUMLOCK},
    NamedKey{"PGDN", win16::VK_NEXT},      NamedKey{"PGUP", win16::VK_PRIOR},
    NamedKey{"RIGHT", win16::VK_RIGHT},    NamedKey{"SCROLLLOCK", win16::VK_SCROLL},
    NamedKey{"TAB", win16::VK_TAB},        NamedKey{"UP", win16::VK_UP},
};

[[noreturn]] void Refuse() { basic::Raise(basic::ErrorNumber::kIllegalFunctionCall); }

KeyStroke StrokeOfCharacter(char character) {
    const win16::INT16 scan = win16::VkKeyScan(static_cast<BYTE>(character));
    if (scan < 0) Refuse();
    return {static_cast<BYTE>(scan & 0xFF), (scan & 0x100) != 0, false, false};
}

KeyStroke StrokeInBraces(std::string_view name) {
    if (name.size() == 1) return StrokeOfCharacter(name[0]);
    for (const NamedKey& named : kNamedKeys)
        if (SameName(named.name, name)) return {named.key};
    int number = 0;
    if (name.size() >= 2 && std::toupper(static_cast<unsigned char>(name[0])) == 'F') {
        auto parsed = std::from_chars(name.data() + 1, name.data() + name.size(), number);
        if (parsed.ec == std::errc{} && parsed.ptr == name.data() + name.size() && number >= 1 && number <= 12)
            return {static_cast<BYTE>(win16::VK_F1 + number - 1)};
    }
    Refuse();
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::vector<KeyStroke> Parse() {
        while (at_ < text_.size()) Item({});
        return strokes_;
    }

private:
    // One key, a group in parentheses, or a key in braces, with the keys `held` over it.
    void Item(KeyStroke held) {
        while (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '^' || text_[at_] == '%')) {
            held.shift = held.shift || text_[at_] == '+';
            held.ctrl = held.ctrl || text_[at_] == '^';
            held.alt = held.alt || text_[at_] == '%';
            ++at_;
        }
        if (at_ >= text_.size()) Refuse();
        const char c = text_[at_++];
        if (c == '(') {
            while (at_ < text_.size() && text_[at_] != ')') Item(held);
            if (at_ >= text_.size()) Refuse();
            ++at_;
            return;
        }
        if (c == ')' || c == '}') Refuse();
        if (c == '{') {
            Braces(held);
            return;
        }
        Add(c == '~' ? KeyStroke{win16::VK_RETURN} : StrokeOfCharacter(c), held, 1);
    }

    // {KEY} or {KEY count}; a brace itself is {{} or {}}.
    void Braces(const KeyStroke& held) {
        size_t close = text_.find('}', at_ + 1);
        if (close == std::string_view::npos) Refuse();
        std::string_view inside = text_.substr(at_, close - at_);
        at_ = close + 1;
        int count = 1;
        if (size_t space = inside.find(' '); space != std::string_view::npos && space > 0) {
            std::string_view digits = inside.substr(space + 1);
            auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), count);
            if (parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size() || count < 0) Refuse();
            inside = inside.substr(0, space);
        }
        if (inside.empty()) Refuse();
        Add(StrokeInBraces(inside), held, count);
    }

    void Add(KeyStroke stroke, const KeyStroke& held, int count) {
        stroke.shift = stroke.shift || held.shift;
        stroke.ctrl = held.ctrl;
        stroke.alt = held.alt;
        for (int i = 0; i < count; ++i) strokes_.push_back(stroke);
    }

    std::string_view text_;
    size_t at_ = 0;
    std::vector<KeyStroke> strokes_;
};

}  // namespace

std::vector<KeyStroke> ParseSendKeys(std::string_view text) { return Parser(text).Parse(); }

void PressKeyStrokes(const std::vector<KeyStroke>& strokes) {
    for (const KeyStroke& stroke : strokes) {
        if (stroke.ctrl) win16::PressKey(win16::VK_CONTROL);
        if (stroke.alt) win16::PressKey(win16::VK_MENU);
        if (stroke.shift) win16::PressKey(win16::VK_SHIFT);
        win16::PressKey(stroke.key);
        win16::ReleaseKey(stroke.key);
        if (stroke.shift) win16::ReleaseKey(win16::VK_SHIFT);
        if (stroke.alt) win16::ReleaseKey(win16::VK_MENU);
        if (stroke.ctrl) win16::ReleaseKey(win16::VK_CONTROL);
    }
}

}  // namespace vbhost
