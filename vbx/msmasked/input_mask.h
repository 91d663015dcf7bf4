// A masked edit box's Mask: placeholders that each take one kind of character (# 9 digits, ? a
// letter, A a letter or digit, & C any character) and literals shown as they stand (. , : /
// and any other character; \ makes the next one literal), with > and < turning the letters that
// follow to upper or lower case.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vbx::msmasked {

class InputMask {
public:
    explicit InputMask(std::string_view mask);

    bool empty() const { return positions_.empty(); }
    size_t size() const { return positions_.size(); }
    bool IsInput(size_t position) const { return positions_[position].placeholder != 0; }
    // The first input position at or after `from`, at or before `from` going back; none past the ends.
    std::optional<size_t> InputAtOrAfter(size_t from) const;
    std::optional<size_t> InputBefore(size_t from) const;

    // What the box shows with nothing typed: the literals, and the prompt character elsewhere.
    std::string Blank(char prompt) const;
    // The character as the position takes it (in the case the mask asks), or none.
    std::optional<char> Accepts(size_t position, char typed) const;
    // The characters typed at input positions, the prompts left out as spaces; literals kept when
    // `withLiterals`.
    std::string Typed(std::string_view shown, char prompt, bool withLiterals) const;
    // A text the program assigns, laid into the mask: a character of it at each input position,
    // literals of it matched or skipped; what does not fit stays a prompt.
    std::string Laid(std::string_view text, char prompt) const;

private:
    enum class Case { AsTyped, Upper, Lower };
    struct Position {
        char placeholder;  // 0 for a literal
        char literal;
        Case letterCase;
    };
    std::vector<Position> positions_;
};

}  // namespace vbx::msmasked
