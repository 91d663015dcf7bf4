#include "vbx/msmasked/input_mask.h"

#include <cctype>

namespace vbx::msmasked {

namespace {

bool IsPlaceholder(char c) { return c == '#' || c == '9' || c == '?' || c == 'A' || c == 'a' || c == '&' || c == 'C'; }

bool Printable(unsigned char c) { return (c >= 32 && c != 127); }

}  // namespace

InputMask::InputMask(std::string_view mask) {
    Case letterCase = Case::AsTyped;
    for (size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        if (c == '>') letterCase = Case::Upper;
        else if (c == '<') letterCase = Case::Lower;
        else if (c == '\\' && i + 1 < mask.size()) positions_.push_back({0, mask[++i], letterCase});
        else if (IsPlaceholder(c)) positions_.push_back({c, 0, letterCase});
        else positions_.push_back({0, c, letterCase});
    }
}

std::optional<size_t> InputMask::InputAtOrAfter(size_t from) const {
    for (size_t at = from; at < positions_.size(); ++at)
        if (IsInput(at)) return at;
    return std::nullopt;
}

std::optional<size_t> InputMask::InputBefore(size_t from) const {
    for (size_t at = std::min(from, positions_.size()); at-- > 0;)
        if (IsInput(at)) return at;
    return std::nullopt;
}

std::string InputMask::Blank(char prompt) const {
    std::string shown;
    for (const Position& position : positions_) shown.push_back(position.placeholder != 0 ? prompt : position.literal);
    return shown;
}

std::optional<char> InputMask::Accepts(size_t position, char typed) const {
    if (position >= positions_.size() || !IsInput(position)) return std::nullopt;
    const auto c = static_cast<unsigned char>(typed);
    const Position& place = positions_[position];
    bool fits = false;
    switch (place.placeholder) {
    case '#':
    case '9': fits = std::isdigit(c) != 0; break;
    case '?': fits = std::isalpha(c) != 0; break;
    case 'A':
    case 'a': fits = std::isalnum(c) != 0; break;
    default: fits = Printable(c); break;
    }
    if (!fits) return std::nullopt;
    if (place.letterCase == Case::Upper) return static_cast<char>(std::toupper(c));
    if (place.letterCase == Case::Lower) return static_cast<char>(std::tolower(c));
    return typed;
}

std::string InputMask::Typed(std::string_view shown, char prompt, bool withLiterals) const {
    std::string typed;
    for (size_t i = 0; i < positions_.size() && i < shown.size(); ++i) {
        if (!IsInput(i)) {
            if (withLiterals) typed.push_back(shown[i]);
            continue;
        }
        typed.push_back(shown[i] == prompt ? ' ' : shown[i]);
    }
    return typed;
}

std::string InputMask::Laid(std::string_view text, char prompt) const {
    std::string shown = Blank(prompt);
    size_t next = 0;
    for (size_t i = 0; i < positions_.size() && next < text.size(); ++i) {
        if (!IsInput(i)) {
            if (text[next] == positions_[i].literal) ++next;
            continue;
        }
        if (std::optional<char> taken = Accepts(i, text[next])) shown[i] = *taken;
        ++next;
    }
    return shown;
}

}  // namespace vbx::msmasked
