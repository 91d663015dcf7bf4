// Print and the file statements: Print, Write #, Input #, Line Input #, Open, Close, Get, Put,
// Seek, Name.
#include "vbhost/basic/parser.h"
#include "vbhost/basic/parser_state.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {
// MS-DOS sharing modes of function 3Dh.
constexpr int16_t kDenyReadWrite = 0x10;
constexpr int16_t kDenyWrite = 0x20;
constexpr int16_t kDenyRead = 0x30;
constexpr int16_t kDenyNone = 0x40;
}  // namespace

ExpressionPointer Parser::ParseFileNumber() {
    AcceptSymbol(Symbol::Hash);
    return ParseExpression();
}

// Print [#n,] items: values, Tab(n) and Spc(n), each followed by ; or , or nothing.
StatementPointer Parser::ParsePrint(ExpressionPointer target) {
    auto statement = Make(StatementKind::Print);
    statement->objectTarget = std::move(target);
    if (!statement->objectTarget && AcceptSymbol(Symbol::Hash)) {
        statement->fileNumber = ParseExpression();
        if (!AtStatementEnd()) ExpectSymbol(Symbol::Comma, ",");
    }
    while (!AtStatementEnd()) {
        PrintItemSyntax item;
        if (!IsSymbol(Symbol::Semicolon) && !IsSymbol(Symbol::Comma)) {
            if ((IsWord("Tab") || IsWord("Spc")) && IsSymbol(Symbol::LeftParenthesis, 1)) {
                item.function = IsWord("Tab") ? PrintFunction::Tab : PrintFunction::Spc;
                Next();
                ExpectSymbol(Symbol::LeftParenthesis, "(");
                item.value = ParseExpression();
                ExpectSymbol(Symbol::RightParenthesis, ")");
            } else {
                item.value = ParseExpression();
            }
        }
        if (AcceptSymbol(Symbol::Semicolon)) item.after = PrintSpacing::Semicolon;
        else if (AcceptSymbol(Symbol::Comma)) item.after = PrintSpacing::Comma;
        else if (!AtStatementEnd()) item.after = PrintSpacing::Semicolon;  // Print "a" "b"
        statement->printItems.push_back(std::move(item));
    }
    return statement;
}

StatementPointer Parser::ParseWrite() {
    auto statement = Make(StatementKind::WriteFile);
    statement->fileNumber = ParseFileNumber();
    if (AcceptSymbol(Symbol::Comma)) {
        do statement->expressions.push_back(ParseExpression());
        while (AcceptSymbol(Symbol::Comma));
    }
    return statement;
}

StatementPointer Parser::ParseInput() {
    auto statement = Make(StatementKind::InputFile);
    if (!IsSymbol(Symbol::Hash)) Fail("Input reads from a file: Input #n, variables");
    statement->fileNumber = ParseFileNumber();
    ExpectSymbol(Symbol::Comma, ",");
    do statement->expressions.push_back(ParsePrimary());
    while (AcceptSymbol(Symbol::Comma));
    return statement;
}

StatementPointer Parser::ParseLineInput() {
    ExpectKeyword(Keyword::Input);
    auto statement = Make(StatementKind::LineInputFile);
    if (!IsSymbol(Symbol::Hash)) Fail("Line Input reads from a file: Line Input #n, variable");
    statement->fileNumber = ParseFileNumber();
    ExpectSymbol(Symbol::Comma, ",");
    statement->expressions.push_back(ParsePrimary());
    return statement;
}

// Open path [For mode] [Access access] [Shared | Lock ...] As [#]n [Len = length]
StatementPointer Parser::ParseOpen() {
    auto statement = Make(StatementKind::Open);
    statement->expressions.push_back(ParseExpression());
    if (AcceptKeyword(Keyword::For)) {
        if (AcceptKeyword(Keyword::Input)) statement->mode = OpenMode::Input;
        else if (AcceptWord("Output")) statement->mode = OpenMode::Output;
        else if (AcceptWord("Append")) statement->mode = OpenMode::Append;
        else if (AcceptWord("Random")) statement->mode = OpenMode::Random;
        else if (AcceptWord("Binary")) statement->mode = OpenMode::Binary;
        else Fail("expected Input, Output, Append, Random or Binary but found " + Describe(Peek()));
    }
    if (AcceptWord("Access")) {
        if (AcceptWord("Read")) statement->access = AcceptKeyword(Keyword::Write) ? 3 : 1;
        else if (AcceptKeyword(Keyword::Write)) statement->access = 2;
        else Fail("expected Read, Write or Read Write after Access");
    }
    if (AcceptWord("Shared")) {
        statement->number = kDenyNone;
    } else if (AcceptWord("Lock")) {
        if (AcceptWord("Read")) statement->number = AcceptKeyword(Keyword::Write) ? kDenyReadWrite : kDenyRead;
        else if (AcceptKeyword(Keyword::Write)) statement->number = kDenyWrite;
        else Fail("expected Read, Write or Read Write after Lock");
    }
    ExpectKeyword(Keyword::As);
    statement->fileNumber = ParseFileNumber();
    if (AcceptWord("Len")) {
        ExpectSymbol(Symbol::Equal, "=");
        statement->expressions.push_back(ParseExpression());
    }
    return statement;
}

StatementPointer Parser::ParseClose() {
    auto statement = Make(StatementKind::Close);
    if (!AtStatementEnd()) {
        do statement->expressions.push_back(ParseFileNumber());
        while (AcceptSymbol(Symbol::Comma));
    }
    return statement;
}

// Get [#]n, [position], variable
StatementPointer Parser::ParseGetPut(bool put) {
    auto statement = Make(StatementKind::GetPut);
    statement->flag = put;
    statement->fileNumber = ParseFileNumber();
    ExpectSymbol(Symbol::Comma, ",");
    statement->expressions.push_back(IsSymbol(Symbol::Comma) ? nullptr : ParseExpression());
    ExpectSymbol(Symbol::Comma, ",");
    statement->expressions.push_back(ParsePrimary());
    return statement;
}

StatementPointer Parser::ParseSeek() {
    auto statement = Make(StatementKind::Seek);
    statement->fileNumber = ParseFileNumber();
    ExpectSymbol(Symbol::Comma, ",");
    statement->expressions.push_back(ParseExpression());
    return statement;
}

StatementPointer Parser::ParseName() {
    auto statement = Make(StatementKind::NameFile);
    statement->expressions.push_back(ParseExpression());
    ExpectKeyword(Keyword::As);
    statement->expressions.push_back(ParseExpression());
    return statement;
}

}  // namespace vbhost::basic
