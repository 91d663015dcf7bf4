// The parser's position in a module and the helpers its statement and expression halves share.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vbhost/basic/diagnostics.h"
#include "vbhost/basic/syntax.h"
#include "vbhost/basic/token.h"

namespace vbhost::basic {

// A statement that does not parse; the parser reports it and skips to the next statement.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Parser {
public:
    Parser(const std::vector<SourceLine>& lines, const std::string& file, Diagnostics& diagnostics)
        : lines_(lines), file_(file), diagnostics_(diagnostics) {}

    ModuleSyntax Run();

private:
    // Tokens of the current line.
    const Token& Peek(size_t ahead = 0) const;
    const Token& Next();
    bool IsSymbol(Symbol symbol, size_t ahead = 0) const;
    bool IsKeyword(Keyword keyword, size_t ahead = 0) const;
    bool IsWord(std::string_view word, size_t ahead = 0) const;  // a name without a type character
    bool AcceptSymbol(Symbol symbol);
    bool AcceptKeyword(Keyword keyword);
    bool AcceptWord(std::string_view word);
    void ExpectSymbol(Symbol symbol, std::string_view what);
    void ExpectKeyword(Keyword keyword);
    std::string ExpectName(std::string_view what, char* suffix = nullptr);
    std::string ExpectLabel();
    // A number with no type character and no point, as line numbers are written; `zero` only 0.
    static bool IsLineNumber(const Token& token, bool zero = false);
    bool AtStatementEnd() const;
    [[noreturn]] void Fail(const std::string& message) const;
    std::string Describe(const Token& token) const;

    // parse_statements.cpp
    void ParseLine();
    void ParseStatementsOf(std::vector<StatementPointer>& into);
    StatementPointer ParseStatement();
    StatementPointer Make(StatementKind kind) const;
    StatementPointer BrokenOpener(const Token& first) const;
    StatementPointer ParseKeywordStatement(Keyword keyword);
    StatementPointer ParseNameStatement();
    StatementPointer ParseIf();
    StatementPointer ParseCase();
    StatementPointer ParseFor();
    StatementPointer ParseLoopEnd(StatementKind kind);
    StatementPointer ParseOn();
    StatementPointer ParseResume();
    StatementPointer ParseEnd();
    StatementPointer ParseExit();
    StatementPointer ParseDeclarations(Keyword keyword);
    StatementPointer ParseConstants(bool global);
    StatementPointer ParseDeclare();
    StatementPointer ParseType();
    StatementPointer ParseDefType(Keyword keyword);
    StatementPointer ParseOption();
    StatementPointer ParseProcedure(bool isStatic);
    StatementPointer ParseCall();
    StatementPointer ParseAssignment(AssignForm form);
    VariableSyntax ParseVariable();
    ParameterSyntax ParseParameter();
    TypeSyntax ParseAsClause();

    // parse_files.cpp
    StatementPointer ParsePrint(ExpressionPointer target);
    StatementPointer ParseWrite();
    StatementPointer ParseInput();
    StatementPointer ParseLineInput();
    StatementPointer ParseOpen();
    StatementPointer ParseClose();
    StatementPointer ParseGetPut(bool put);
    StatementPointer ParseSeek();
    StatementPointer ParseName();
    ExpressionPointer ParseFileNumber();

    // parse_graphics.cpp
    bool IsGraphicsCall(const ExpressionSyntax& chain) const;
    StatementPointer ParseGraphicsCall(ExpressionPointer chain);
    StatementPointer ParseGraphics(GraphicsMethod method, ExpressionPointer object);
    PointSyntax ParsePoint();

    // parse_expressions.cpp
    ExpressionPointer ParseExpression();
    ExpressionPointer ParseBinary(int lowest);
    ExpressionPointer ParseOperand();
    ExpressionPointer ParsePrimary();
    ExpressionPointer ParsePostfix(ExpressionPointer node);
    std::vector<ArgumentSyntax> ParseParenthesisedArguments();
    std::vector<ArgumentSyntax> ParseBareArguments();
    // An argument, with ByVal before it when it is written so.
    ExpressionPointer ParseArgumentOrOmitted();
    ExpressionPointer ParseArgumentValue();
    ExpressionPointer MakeNode(ExpressionForm form) const;
    ExpressionPointer MakeBinary(Operator op, ExpressionPointer left, ExpressionPointer right) const;
    ExpressionPointer MakeUnary(Operator op, ExpressionPointer operand) const;
    ExpressionPointer MakeParenthesized(ExpressionPointer inner) const;

    const std::vector<SourceLine>& lines_;
    const std::string& file_;
    Diagnostics& diagnostics_;
    ModuleSyntax module_;
    size_t lineIndex_ = 0;
    const SourceLine* line_ = nullptr;
    size_t at_ = 0;
    int nesting_ = 0;          // expressions and one-line Ifs being parsed inside each other
    int lineIfs_ = 0;          // one-line Ifs open on this line: Else ends their statements
    size_t lastCallOpen_ = 0;  // the ( of the last call ParsePostfix read
};

}  // namespace vbhost::basic
