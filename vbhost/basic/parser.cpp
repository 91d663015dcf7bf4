// The parser's walk over lines and its token helpers; statements and expressions have files of
// their own.
#include "vbhost/basic/parser.h"

#include "vbhost/basic/parser_state.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

ModuleSyntax Parse(const std::vector<SourceLine>& lines, const std::string& file, Diagnostics& diagnostics) {
    return Parser(lines, file, diagnostics).Run();
}

ModuleSyntax Parser::Run() {
    module_.file = file_;
    for (lineIndex_ = 0; lineIndex_ < lines_.size(); ++lineIndex_) {
        line_ = &lines_[lineIndex_];
        at_ = 0;
        ParseLine();
    }
    return std::move(module_);
}

const Token& Parser::Peek(size_t ahead) const {
    size_t index = std::min(at_ + ahead, line_->tokens.size() - 1);
    return line_->tokens[index];
}

const Token& Parser::Next() {
    const Token& token = Peek();
    if (at_ + 1 < line_->tokens.size()) ++at_;
    return token;
}

bool Parser::IsSymbol(Symbol symbol, size_t ahead) const {
    const Token& token = Peek(ahead);
    return token.kind == TokenKind::Symbol && token.symbol == symbol;
}

bool Parser::IsKeyword(Keyword keyword, size_t ahead) const {
    const Token& token = Peek(ahead);
    return token.kind == TokenKind::Keyword && token.keyword == keyword;
}

bool Parser::IsWord(std::string_view word, size_t ahead) const {
    const Token& token = Peek(ahead);
    return token.kind == TokenKind::Name && token.suffix == 0 && SameName(token.text, word);
}

bool Parser::AcceptSymbol(Symbol symbol) {
    if (!IsSymbol(symbol)) return false;
    Next();
    return true;
}

bool Parser::AcceptKeyword(Keyword keyword) {
    if (!IsKeyword(keyword)) return false;
    Next();
    return true;
}

bool Parser::AcceptWord(std::string_view word) {
    if (!IsWord(word)) return false;
    Next();
    return true;
}

void Parser::ExpectSymbol(Symbol symbol, std::string_view what) {
    if (!AcceptSymbol(symbol)) Fail("expected " + std::string(what) + " but found " + Describe(Peek()));
}

void Parser::ExpectKeyword(Keyword keyword) {
    if (!AcceptKeyword(keyword))
        Fail(std::string("expected ") + KeywordText(keyword) + " but found " + Describe(Peek()));
}

std::string Parser::ExpectName(std::string_view what, char* suffix) {
    const Token& token = Peek();
    if (token.kind != TokenKind::Name) Fail("expected " + std::string(what) + " but found " + Describe(token));
    if (suffix != nullptr) *suffix = token.suffix;
    else if (token.suffix != 0) Fail("'" + token.text + token.suffix + "' cannot have a type character here");
    return Next().text;
}

bool Parser::IsLineNumber(const Token& token, bool zero) {
    bool number = token.kind == TokenKind::Number && KindOf(token.number) <= ValueKind::Long && token.suffix == 0;
    return number && (!zero || ToLong(token.number) == 0);
}

// A label or a line number.
std::string Parser::ExpectLabel() {
    const Token& token = Peek();
    if (IsLineNumber(token)) return std::to_string(ToLong(Next().number));
    return ExpectName("a label or line number");
}

bool Parser::AtStatementEnd() const {
    const Token& token = Peek();
    if (token.kind == TokenKind::End) return true;
    if (token.kind == TokenKind::Symbol && token.symbol == Symbol::Colon) return true;
    return lineIfs_ > 0 && token.kind == TokenKind::Keyword && token.keyword == Keyword::Else;
}

void Parser::Fail(const std::string& message) const { throw ParseError(message); }

std::string Parser::Describe(const Token& token) const {
    switch (token.kind) {
    case TokenKind::End: return "the end of the statement";
    case TokenKind::Text: return "a text";
    case TokenKind::Number: return "a number";
    default: return "'" + token.text + (token.suffix ? std::string(1, token.suffix) : "") + "'";
    }
}

}  // namespace vbhost::basic
