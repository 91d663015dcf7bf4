#include "vbhost/basic/lexer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "vbhost/source_text.h"
#include "win16/user/ansi_characters.h"

namespace vbhost::basic {

namespace {

struct KeywordEntry {
    const char* text;
    Keyword keyword;
};

constexpr KeywordEntry kKeywords[] = {
    {"And", Keyword::And},       {"As", Keyword::As},
    {"ByVal", Keyword::ByVal},   {"Call", Keyword::Call},
    {"Case", Keyword::Case},     {"Close", Keyword::Close},
    {"Const", Keyword::Const},   {"Declare", Keyword::Declare},
    {"DefCur", Keyword::DefCur}, {"DefDbl", Keyword::DefDbl},
    {"DefInt", Keyword::DefInt}, {"DefLng", Keyword::DefLng},
    {"DefSng", Keyword::DefSng}, {"DefStr", Keyword::DefStr},
    {"DefVar", Keyword::DefVar}, {"Dim", Keyword::Dim},
    {"Do", Keyword::Do},         {"Else", Keyword::Else},
    {"ElseIf", Keyword::ElseIf}, {"End", Keyword::End},
    {"Eqv", Keyword::Eqv},       {"Erase", Keyword::Erase},
    {"Error", Keyword::Error},   {"Exit", Keyword::Exit},
    {"For", Keyword::For},       {"Function", Keyword::Function},
    {"Get", Keyword::Get},       {"Global", Keyword::Global},
    {"GoSub", Keyword::GoSub},   {"GoTo", Keyword::GoTo},
    {"If", Keyword::If},         {"Imp", Keyword::Imp},
    {"Input", Keyword::Input},   {"Is", Keyword::Is},
    {"Let", Keyword::Let},       {"Line", Keyword::Line},
    {"Loop", Keyword::Loop},     {"LSet", Keyword::LSet},
    {"Me", Keyword::Me},         {"Mod", Keyword::Mod},
    {"Name", Keyword::Name},     {"Next", Keyword::Next},
    {"Not", Keyword::Not},       {"On", Keyword::On},
    {"Open", Keyword::Open},     {"Option", Keyword::Option},
    {"Or", Keyword::Or},         {"Print", Keyword::Print},
    {"Put", Keyword::Put},       {"ReDim", Keyword::ReDim},
    {"Rem", Keyword::Rem},       {"Resume", Keyword::Resume},
    {"Return", Keyword::Return}, {"RSet", Keyword::RSet},
    {"Select", Keyword::Select}, {"Static", Keyword::Static},
    {"Step", Keyword::Step},     {"Stop", Keyword::Stop},
    {"Sub", Keyword::Sub},       {"Then", Keyword::Then},
    {"To", Keyword::To},         {"Type", Keyword::Type},
    {"Until", Keyword::Until},   {"Wend", Keyword::Wend},
    {"While", Keyword::While},   {"Write", Keyword::Write},
    {"Xor", Keyword::Xor},
};

constexpr size_t kLongestKeyword = 8;

// The keyword a word is, found without making a string of it.
std::optional<Keyword> KeywordOf(std::string_view word) {
    static const std::unordered_map<std::string, Keyword> table = [] {
        std::unordered_map<std::string, Keyword> built;
        for (const KeywordEntry& entry : kKeywords) built.emplace(UpperCase(entry.text), entry.keyword);
        return built;
    }();
    if (word.size() > kLongestKeyword) return std::nullopt;
    char upper[kLongestKeyword];
    for (size_t i = 0; i < word.size(); ++i)
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[i])));
    static thread_local std::string key;
    key.assign(upper, word.size());
    auto found = table.find(key);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

// Letters of the ANSI set too: programs of the time named things NumPeças.
bool IsNameStart(char c) { return win16::IsCharAlpha(static_cast<win16::BYTE>(c)) != 0; }
bool IsNamePart(char c) { return win16::IsCharAlphaNumeric(static_cast<win16::BYTE>(c)) != 0 || c == '_'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }
bool IsTypeCharacter(char c) { return c == '%' || c == '&' || c == '!' || c == '#' || c == '@' || c == '$'; }

int RadixDigit(char c, int radix) {
    int value = 99;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < radix ? value : -1;
}

class LineLexer {
public:
    LineLexer(std::string_view text, SourceLine& line, const std::string& file, Diagnostics& diagnostics)
        : text_(text), line_(line), file_(file), diagnostics_(diagnostics) {}

    void Run() {
        line_.tokens.reserve(text_.size() / 4 + 2);
        while (true) {
            while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r')) ++at_;
            if (at_ >= text_.size() || text_[at_] == '\'') break;
            Token token;
            token.column = static_cast<uint16_t>(at_);
            char c = text_[at_];
            if (IsNameStart(c)) Word(token);
            else if (IsDigit(c) || (c == '.' && at_ + 1 < text_.size() && IsDigit(text_[at_ + 1]))) Decimal(token);
            else if (c == '&' && at_ + 1 < text_.size() && StartsRadix()) Radix(token);
            else if (c == '"') Text(token);
            else if (!Sign(token)) {
                Problem(std::string("unexpected character '") + c + "'");
                ++at_;
                continue;
            }
            if (token.kind == TokenKind::Keyword && token.keyword == Keyword::Rem && AtStatementStart()) break;
            line_.tokens.push_back(std::move(token));
        }
        Token end;  // where the statement text ends: the comment or the line's end
        end.column = static_cast<uint16_t>(std::min<size_t>(at_, 0xFFFF));
        line_.tokens.push_back(end);
    }

private:
    void Problem(const std::string& message) { diagnostics_.push_back({file_, line_.line, message}); }

    bool AtStatementStart() const {
        return line_.tokens.empty() ||
               (line_.tokens.back().kind == TokenKind::Symbol && line_.tokens.back().symbol == Symbol::Colon);
    }

    bool StartsRadix() const {
        char next = text_[at_ + 1];
        if (next == 'H' || next == 'h') return at_ + 2 < text_.size() && RadixDigit(text_[at_ + 2], 16) >= 0;
        if (next == 'O' || next == 'o') return at_ + 2 < text_.size() && RadixDigit(text_[at_ + 2], 8) >= 0;
        return RadixDigit(next, 8) >= 0;
    }

    void Word(Token& token) {
        size_t start = at_;
        while (at_ < text_.size() && IsNamePart(text_[at_])) ++at_;
        token.text = std::string(text_.substr(start, at_ - start));
        std::optional<Keyword> keyword = KeywordOf(token.text);
        bool isKeyword = keyword.has_value();
        // Only $ joins a keyword (Error$, Input$); "Print#1" is Print and #1.
        if (at_ < text_.size() && IsTypeCharacter(text_[at_]) && !FollowsAsOperator() && !StartsBang() &&
            (!isKeyword || text_[at_] == '$'))
            token.suffix = text_[at_++];
        token.kind = TokenKind::Name;
        if (isKeyword && token.suffix == 0) {
            token.kind = TokenKind::Keyword;
            token.keyword = *keyword;
        }
    }

    // Form1!Text1: a ! followed by a name names a control, it is not a Single's type character.
    bool StartsBang() const { return text_[at_] == '!' && at_ + 1 < text_.size() && IsNameStart(text_[at_ + 1]); }

    // "a&H10" and "a &b" are rare; a & followed by H and a hex digit is taken as a number.
    bool FollowsAsOperator() const { return text_[at_] == '&' && at_ + 1 < text_.size() && StartsRadix(); }

    void Decimal(Token& token) {
        size_t start = at_;
        bool floating = false;
        while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
        if (at_ < text_.size() && text_[at_] == '.') {
            floating = true;
            ++at_;
            while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
        }
        std::string digits(text_.substr(start, at_ - start));
        if (at_ < text_.size() && (text_[at_] == 'E' || text_[at_] == 'e' || text_[at_] == 'D' || text_[at_] == 'd')) {
            size_t exponent = at_ + 1;
            if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-')) ++exponent;
            if (exponent < text_.size() && IsDigit(text_[exponent])) {
                floating = true;
                while (exponent < text_.size() && IsDigit(text_[exponent])) ++exponent;
                digits += 'E';
                digits += text_.substr(at_ + 1, exponent - at_ - 1);
                at_ = exponent;
            }
        }
        double value = std::strtod(digits.c_str(), nullptr);
        char suffix = 0;
        if (at_ < text_.size() && IsTypeCharacter(text_[at_]) && text_[at_] != '$') suffix = text_[at_++];
        token.kind = TokenKind::Number;
        token.suffix = suffix;
        token.number = NumberOfKind(value, digits, floating, suffix);
    }

    Scalar NumberOfKind(double value, std::string_view digits, bool floating, char suffix) {
        switch (suffix) {
        case '%':
            if (floating || value > 32767) break;
            return static_cast<int16_t>(value);
        case '&':
            if (floating || value > 2147483647.0) break;
            return static_cast<int32_t>(value);
        case '!':
            if (!FitsSingle(value)) break;
            return static_cast<float>(value);
        case '#':
            if (!std::isfinite(value)) break;
            return value;
        case '@': {
            // Without an exponent the digits are exact: 922337203685477.5807@ is the largest.
            bool exponent = digits.find('E') != std::string_view::npos;
            size_t point = std::min(digits.find('.'), digits.size());
            std::optional<Currency> amount =
                exponent ? CurrencyIfFits(value)
                         : CurrencyOfDecimal(digits.substr(0, point), digits.substr(std::min(point + 1, digits.size())),
                                             false);
            if (!amount) break;
            return *amount;
        }
        default:
            if (!std::isfinite(value)) break;
            if (floating || value > 2147483647.0) return value;
            if (value > 32767) return static_cast<int32_t>(value);
            return static_cast<int16_t>(value);
        }
        Problem("Overflow: the number does not fit its type character");
        return int16_t{0};
    }

    void Radix(Token& token) {
        ++at_;
        int radix = 8;
        if (text_[at_] == 'H' || text_[at_] == 'h') {
            radix = 16;
            ++at_;
        } else if (text_[at_] == 'O' || text_[at_] == 'o') {
            ++at_;
        }
        uint64_t value = 0;
        while (at_ < text_.size() && RadixDigit(text_[at_], radix) >= 0) {
            value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(RadixDigit(text_[at_], radix));
            ++at_;
        }
        bool asLong = at_ < text_.size() && text_[at_] == '&';
        if (asLong) ++at_;
        token.kind = TokenKind::Number;
        if (value > 0xFFFFFFFF) {
            Problem("Overflow: the number has too many digits");
            value = 0;
        }
        if (asLong || value > 0xFFFF) token.number = static_cast<int32_t>(static_cast<uint32_t>(value));
        else token.number = static_cast<int16_t>(static_cast<uint16_t>(value));
    }

    void Text(Token& token) {
        ++at_;
        std::string characters;
        while (true) {
            if (at_ >= text_.size()) {
                Problem("the text has no closing quote");
                break;
            }
            if (text_[at_] == '"') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    characters += '"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                break;
            }
            characters += text_[at_++];
        }
        token.kind = TokenKind::Text;
        token.text = std::move(characters);
    }

    bool Sign(Token& token) {
        char c = text_[at_];
        char next = at_ + 1 < text_.size() ? text_[at_ + 1] : '\0';
        Symbol symbol = Symbol::None;
        size_t length = 1;
        switch (c) {
        case '<':
            symbol = next == '>' ? Symbol::NotEqual : next == '=' ? Symbol::LessOrEqual : Symbol::Less;
            length = symbol == Symbol::Less ? 1 : 2;
            break;
        case '>':
            symbol = next == '=' ? Symbol::GreaterOrEqual : Symbol::Greater;
            length = symbol == Symbol::Greater ? 1 : 2;
            break;
        case '+': symbol = Symbol::Plus; break;
        case '-': symbol = Symbol::Minus; break;
        case '*': symbol = Symbol::Star; break;
        case '/': symbol = Symbol::Slash; break;
        case '\\': symbol = Symbol::Backslash; break;
        case '^': symbol = Symbol::Caret; break;
        case '&': symbol = Symbol::Ampersand; break;
        case '=': symbol = Symbol::Equal; break;
        case '(': symbol = Symbol::LeftParenthesis; break;
        case ')': symbol = Symbol::RightParenthesis; break;
        case ',': symbol = Symbol::Comma; break;
        case ';': symbol = Symbol::Semicolon; break;
        case ':': symbol = Symbol::Colon; break;
        case '.': symbol = Symbol::Dot; break;
        case '!': symbol = Symbol::Bang; break;
        case '#': symbol = Symbol::Hash; break;
        default: return false;
        }
        token.kind = TokenKind::Symbol;
        token.symbol = symbol;
        token.text = std::string(text_.substr(at_, length));
        at_ += length;
        return true;
    }

    std::string_view text_;
    SourceLine& line_;
    const std::string& file_;
    Diagnostics& diagnostics_;
    size_t at_ = 0;
};

}  // namespace

const char* KeywordText(Keyword keyword) {
    for (const KeywordEntry& entry : kKeywords)
        if (entry.keyword == keyword) return entry.text;
    return "";
}

std::vector<SourceLine> Lex(std::string_view text, const std::string& file, int firstLine, Diagnostics& diagnostics) {
    std::vector<SourceLine> lines;
    lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t at = 0;
    int number = firstLine;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        SourceLine line;
        line.line = number++;
        line.text = std::string(text.substr(at, end - at));
        if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
        LineLexer(line.text, line, file, diagnostics).Run();
        lines.push_back(std::move(line));
        if (end == text.size()) break;
        at = end + 1;
    }
    return lines;
}

}  // namespace vbhost::basic
