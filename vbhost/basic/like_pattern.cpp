#include "vbhost/basic/like_pattern.h"

#include <vector>

#include "vbhost/basic/run_time_error.h"
#include "win16/user/ansi_characters.h"

namespace vbhost::basic {

namespace {

win16::BYTE Folded(char c, CompareMode mode) {
    auto byte = static_cast<win16::BYTE>(c);
    return mode == CompareMode::Text ? win16::AnsiUpperChar(byte) : byte;
}

// One [...] list at `at` (just after its [): whether the character is in it; `at` moves past the ].
bool InList(char c, std::string_view pattern, size_t& at, CompareMode mode) {
    bool negated = at < pattern.size() && pattern[at] == '!';
    if (negated) ++at;
    bool found = false;
    bool first = true;
    win16::BYTE wanted = Folded(c, mode);
    while (true) {
        if (at >= pattern.size()) Raise(ErrorNumber::kInvalidPatternString);
        if (pattern[at] == ']' && !first) break;
        win16::BYTE low = Folded(pattern[at], mode);
        win16::BYTE high = low;
        if (at + 2 < pattern.size() && pattern[at + 1] == '-' && pattern[at + 2] != ']') {
            high = Folded(pattern[at + 2], mode);
            at += 2;
        }
        if (wanted >= low && wanted <= high) found = true;
        ++at;
        first = false;
    }
    ++at;
    return found != negated;
}

// Checks the whole pattern even when the text ends early, so that a bad [ is always error 93.
void CheckBrackets(std::string_view pattern) {
    for (size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != '[') continue;
        size_t close = pattern.find(']', at + 2);
        if (close == std::string_view::npos) Raise(ErrorNumber::kInvalidPatternString);
        at = close;
    }
}

bool Match(std::string_view text, std::string_view pattern, CompareMode mode) {
    size_t t = 0;
    size_t p = 0;
    // Where the last * was, and the text position it has taken up to: a failed match tries one
    // more character for it.
    size_t starPattern = std::string_view::npos;
    size_t starText = 0;
    while (t < text.size()) {
        bool advanced = false;
        if (p < pattern.size()) {
            char c = pattern[p];
            if (c == '*') {
                starPattern = ++p;
                starText = t;
                continue;
            }
            size_t next = p + 1;
            bool matches = false;
            if (c == '?') matches = true;
            else if (c == '#') matches = text[t] >= '0' && text[t] <= '9';
            else if (c == '[') matches = InList(text[t], pattern, next, mode);
            else matches = Folded(c, mode) == Folded(text[t], mode);
            if (matches) {
                p = next;
                ++t;
                advanced = true;
            }
        }
        if (advanced) continue;
        if (starPattern == std::string_view::npos) return false;
        p = starPattern;
        t = ++starText;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool MatchesPattern(std::string_view text, std::string_view pattern, CompareMode mode) {
    CheckBrackets(pattern);
    return Match(text, pattern, mode);
}

}  // namespace vbhost::basic
