// Statements: each line's label, then its statements split by colons.
#include <algorithm>

#include "vbhost/basic/parser.h"
#include "vbhost/basic/parser_state.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {
constexpr int kMaximumLineIfs = 16;
}

void Parser::ParseLine() {
    if (Peek().kind == TokenKind::End) return;
    std::string label;
    const Token& first = Peek();
    if (IsLineNumber(first)) {
        label = std::to_string(ToLong(Next().number));
    } else if (first.kind == TokenKind::Name && first.suffix == 0 && IsSymbol(Symbol::Colon, 1)) {
        label = Next().text;
        Next();
    }
    std::vector<StatementPointer> statements;
    ParseStatementsOf(statements);
    if (statements.empty() && !label.empty()) statements.push_back(Make(StatementKind::Empty));
    if (!statements.empty()) statements.front()->label = label;
    for (auto& statement : statements) module_.statements.push_back(std::move(statement));
}

void Parser::ParseStatementsOf(std::vector<StatementPointer>& into) {
    while (Peek().kind != TokenKind::End) {
        if (AcceptSymbol(Symbol::Colon)) continue;
        size_t start = at_;
        try {
            StatementPointer statement = ParseStatement();
            // A block's Else may have the first statement of its part on its own line.
            const bool elseAndStatement = statement->kind == StatementKind::Else && lineIfs_ == 0;
            if (!elseAndStatement && !AtStatementEnd())
                Fail("expected the end of the statement but found " + Describe(Peek()));
            into.push_back(std::move(statement));
        } catch (const ParseError& error) {
            diagnostics_.push_back({file_, line_->line, error.what()});
            if (lineIfs_ == 0)
                if (StatementPointer opener = BrokenOpener(line_->tokens[start])) into.push_back(std::move(opener));
            // Inside a one-line If the rest of the line belongs to it.
            bool wholeLine = lineIfs_ > 0;
            lineIfs_ = 0;
            nesting_ = 0;
            while (Peek().kind != TokenKind::End && (wholeLine || !IsSymbol(Symbol::Colon))) Next();
        }
    }
}

// A block's head that does not parse still opens its block, without its expressions, so that its
// end is no second problem.
StatementPointer Parser::BrokenOpener(const Token& first) const {
    if (first.kind != TokenKind::Keyword) return nullptr;
    const auto& tokens = line_->tokens;
    bool endsInThen = tokens.size() >= 2 && tokens[tokens.size() - 2].kind == TokenKind::Keyword &&
                      tokens[tokens.size() - 2].keyword == Keyword::Then;
    switch (first.keyword) {
    case Keyword::If: return endsInThen ? Make(StatementKind::If) : nullptr;
    case Keyword::For: return Make(StatementKind::For);
    case Keyword::Do: return Make(StatementKind::Do);
    case Keyword::While: return Make(StatementKind::While);
    case Keyword::Select: return Make(StatementKind::Select);
    default: return nullptr;
    }
}

StatementPointer Parser::Make(StatementKind kind) const {
    auto statement = std::make_unique<StatementSyntax>();
    statement->kind = kind;
    statement->line = line_->line;
    return statement;
}

StatementPointer Parser::ParseStatement() {
    const Token& token = Peek();
    if (token.kind == TokenKind::Keyword && token.keyword != Keyword::Me) return ParseKeywordStatement(Next().keyword);
    if (token.kind == TokenKind::Name || token.kind == TokenKind::Keyword) return ParseNameStatement();
    Fail("expected a statement but found " + Describe(token));
}

StatementPointer Parser::ParseKeywordStatement(Keyword keyword) {
    switch (keyword) {
    case Keyword::Dim:
    case Keyword::ReDim: return ParseDeclarations(keyword);
    case Keyword::Static:
        if (IsKeyword(Keyword::Sub) || IsKeyword(Keyword::Function)) return ParseProcedure(true);
        return ParseDeclarations(keyword);
    case Keyword::Global:
        if (AcceptKeyword(Keyword::Const)) return ParseConstants(true);
        return ParseDeclarations(keyword);
    case Keyword::Const: return ParseConstants(false);
    case Keyword::Declare: return ParseDeclare();
    case Keyword::Type: return ParseType();
    case Keyword::DefInt:
    case Keyword::DefLng:
    case Keyword::DefSng:
    case Keyword::DefDbl:
    case Keyword::DefCur:
    case Keyword::DefStr:
    case Keyword::DefVar: return ParseDefType(keyword);
    case Keyword::Option: return ParseOption();
    case Keyword::Sub:
    case Keyword::Function: --at_; return ParseProcedure(false);
    case Keyword::End: return ParseEnd();
    case Keyword::If: return ParseIf();
    case Keyword::ElseIf: {
        auto statement = Make(StatementKind::ElseIf);
        statement->expressions.push_back(ParseExpression());
        ExpectKeyword(Keyword::Then);
        return statement;
    }
    case Keyword::Else: return Make(StatementKind::Else);
    case Keyword::Select: {
        ExpectKeyword(Keyword::Case);
        auto statement = Make(StatementKind::Select);
        statement->expressions.push_back(ParseExpression());
        return statement;
    }
    case Keyword::Case: return ParseCase();
    case Keyword::For: return ParseFor();
    case Keyword::Next: {
        auto statement = Make(StatementKind::Next);
        if (!AtStatementEnd()) {
            do statement->expressions.push_back(ParsePrimary());
            while (AcceptSymbol(Symbol::Comma));
        }
        return statement;
    }
    case Keyword::Do: return ParseLoopEnd(StatementKind::Do);
    case Keyword::Loop: return ParseLoopEnd(StatementKind::Loop);
    case Keyword::While: {
        auto statement = Make(StatementKind::While);
        statement->expressions.push_back(ParseExpression());
        return statement;
    }
    case Keyword::Wend: return Make(StatementKind::Wend);
    case Keyword::Exit: return ParseExit();
    case Keyword::GoTo:
    case Keyword::GoSub: {
        auto statement = Make(keyword == Keyword::GoTo ? StatementKind::GoTo : StatementKind::GoSub);
        statement->labels.push_back(ExpectLabel());
        return statement;
    }
    case Keyword::Return: return Make(StatementKind::Return);
    case Keyword::On: return ParseOn();
    case Keyword::Resume: return ParseResume();
    case Keyword::Error: {
        auto statement = Make(StatementKind::Error);
        statement->expressions.push_back(ParseExpression());
        return statement;
    }
    case Keyword::Stop: return Make(StatementKind::Stop);
    case Keyword::Call: return ParseCall();
    case Keyword::Let: return ParseAssignment(AssignForm::Let);
    case Keyword::LSet: return ParseAssignment(AssignForm::LSet);
    case Keyword::RSet: return ParseAssignment(AssignForm::RSet);
    case Keyword::Print: return ParsePrint(nullptr);
    case Keyword::Write: return ParseWrite();
    case Keyword::Input: return ParseInput();
    case Keyword::Line:
        return IsKeyword(Keyword::Input) ? ParseLineInput() : ParseGraphics(GraphicsMethod::Line, nullptr);
    case Keyword::Open: return ParseOpen();
    case Keyword::Close: return ParseClose();
    case Keyword::Get: return ParseGetPut(false);
    case Keyword::Put: return ParseGetPut(true);
    case Keyword::Name: return ParseName();
    case Keyword::Erase: {
        auto statement = Make(StatementKind::Erase);
        do {
            VariableSyntax variable;
            variable.line = line_->line;
            variable.name = ExpectName("an array name", &variable.suffix);
            statement->variables.push_back(std::move(variable));
        } while (AcceptSymbol(Symbol::Comma));
        return statement;
    }
    default: Fail(std::string("a statement cannot start with ") + KeywordText(keyword));
    }
}

// Assignments and calls: Text1.Text = "x", A(1) = 2, MySub 1, 2, List1.AddItem "x", Form1.Show.
StatementPointer Parser::ParseNameStatement() {
    if (IsWord("Seek")) {
        Next();
        return ParseSeek();
    }
    // Set x = object; a Sub of the program's named Set is called with no = after its argument.
    if (IsWord("Set") && (Peek(1).kind == TokenKind::Name || IsKeyword(Keyword::Me, 1))) {
        size_t start = at_;
        Next();
        ExpressionPointer target = ParsePrimary();
        if (AcceptSymbol(Symbol::Equal)) {
            auto statement = Make(StatementKind::SetObject);
            statement->expressions.push_back(std::move(target));
            statement->expressions.push_back(ParseExpression());
            return statement;
        }
        at_ = start;
    }
    ExpressionPointer chain = ParsePrimary();
    if (AcceptSymbol(Symbol::Equal)) {
        auto statement = Make(StatementKind::Assign);
        statement->expressions.push_back(std::move(chain));
        statement->expressions.push_back(ParseExpression());
        return statement;
    }
    if (chain->form == ExpressionForm::Member && SameName(chain->name, "Print"))
        return ParsePrint(std::move(chain->target));
    if (chain->form == ExpressionForm::Call && chain->target->form == ExpressionForm::Member &&
        SameName(chain->target->name, "Print")) {
        at_ = lastCallOpen_;  // Debug.Print (a + b) * 2: the parentheses belong to the first item
        return ParsePrint(std::move(chain->target->target));
    }
    if (IsGraphicsCall(*chain)) return ParseGraphicsCall(std::move(chain));
    auto statement = Make(StatementKind::Call);
    if (chain->form == ExpressionForm::Call && AtStatementEnd()) {
        // S (x) passes x as a value in parentheses, as Visual Basic reads it.
        statement->arguments = std::move(chain->arguments);
        if (statement->arguments.size() == 1 && !statement->arguments[0].fileNumber)
            statement->arguments[0].value = MakeParenthesized(std::move(statement->arguments[0].value));
        statement->expressions.push_back(std::move(chain->target));
    } else if (chain->form == ExpressionForm::Call) {
        at_ = lastCallOpen_;  // S (x) + 1, y: the parentheses belong to the first argument
        statement->expressions.push_back(std::move(chain->target));
        statement->arguments = ParseBareArguments();
    } else {
        statement->expressions.push_back(std::move(chain));
        statement->arguments = ParseBareArguments();
    }
    return statement;
}

StatementPointer Parser::ParseIf() {
    ExpressionPointer condition = ParseExpression();
    ExpectKeyword(Keyword::Then);
    if (Peek().kind == TokenKind::End) {
        auto statement = Make(StatementKind::If);
        statement->expressions.push_back(std::move(condition));
        return statement;
    }
    if (lineIfs_ >= kMaximumLineIfs) Fail("too many one-line Ifs inside each other");
    auto statement = Make(StatementKind::IfLine);
    statement->expressions.push_back(std::move(condition));
    ++lineIfs_;
    auto body = [&](std::vector<StatementPointer>& into) {
        if (Peek().kind == TokenKind::Number) {  // If X Then 100
            auto jump = Make(StatementKind::GoTo);
            jump->labels.push_back(ExpectLabel());
            into.push_back(std::move(jump));
            return;
        }
        while (Peek().kind != TokenKind::End && !IsKeyword(Keyword::Else)) {
            if (AcceptSymbol(Symbol::Colon)) continue;
            into.push_back(ParseStatement());
            if (!AtStatementEnd()) Fail("expected the end of the statement but found " + Describe(Peek()));
        }
    };
    body(statement->thenBody);
    if (AcceptKeyword(Keyword::Else)) body(statement->elseBody);
    --lineIfs_;
    return statement;
}

StatementPointer Parser::ParseCase() {
    auto statement = Make(StatementKind::Case);
    if (AcceptKeyword(Keyword::Else)) {
        statement->flag = true;
        return statement;
    }
    do {
        CaseClauseSyntax clause;
        if (AcceptKeyword(Keyword::Is)) {
            clause.form = CaseForm::Is;
            static constexpr std::pair<Symbol, Operator> kComparisons[] = {
                {Symbol::Equal, Operator::Equal},
                {Symbol::NotEqual, Operator::NotEqual},
                {Symbol::Less, Operator::Less},
                {Symbol::Greater, Operator::Greater},
                {Symbol::LessOrEqual, Operator::LessOrEqual},
                {Symbol::GreaterOrEqual, Operator::GreaterOrEqual},
            };
            auto found = std::ranges::find_if(kComparisons, [&](const auto& entry) { return IsSymbol(entry.first); });
            if (found == std::end(kComparisons)) Fail("expected a comparison after Is but found " + Describe(Peek()));
            Next();
            clause.comparison = found->second;
            clause.first = ParseExpression();
        } else {
            clause.first = ParseExpression();
            if (AcceptKeyword(Keyword::To)) {
                clause.form = CaseForm::Range;
                clause.second = ParseExpression();
            }
        }
        statement->caseClauses.push_back(std::move(clause));
    } while (AcceptSymbol(Symbol::Comma));
    return statement;
}

StatementPointer Parser::ParseFor() {
    auto statement = Make(StatementKind::For);
    statement->expressions.push_back(ParsePrimary());
    ExpectSymbol(Symbol::Equal, "=");
    statement->expressions.push_back(ParseExpression());
    ExpectKeyword(Keyword::To);
    statement->expressions.push_back(ParseExpression());
    if (AcceptKeyword(Keyword::Step)) statement->expressions.push_back(ParseExpression());
    return statement;
}

StatementPointer Parser::ParseLoopEnd(StatementKind kind) {
    auto statement = Make(kind);
    if (AcceptKeyword(Keyword::While)) statement->condition = LoopCondition::While;
    else if (AcceptKeyword(Keyword::Until)) statement->condition = LoopCondition::Until;
    if (statement->condition != LoopCondition::None) statement->expressions.push_back(ParseExpression());
    return statement;
}

StatementPointer Parser::ParseExit() {
    auto statement = Make(StatementKind::Exit);
    for (Keyword what : {Keyword::For, Keyword::Do, Keyword::Sub, Keyword::Function}) {
        if (AcceptKeyword(what)) {
            statement->keyword = what;
            return statement;
        }
    }
    Fail("expected For, Do, Sub or Function after Exit but found " + Describe(Peek()));
}

StatementPointer Parser::ParseOn() {
    if (AcceptKeyword(Keyword::Error)) {
        auto statement = Make(StatementKind::OnError);
        if (AcceptKeyword(Keyword::Resume)) {
            ExpectKeyword(Keyword::Next);
            statement->onError = OnErrorForm::ResumeNext;
        } else {
            ExpectKeyword(Keyword::GoTo);
            if (IsLineNumber(Peek(), true)) {
                Next();
                statement->onError = OnErrorForm::GoToZero;
            } else {
                statement->labels.push_back(ExpectLabel());
            }
        }
        return statement;
    }
    auto statement = Make(StatementKind::OnJump);
    statement->expressions.push_back(ParseExpression());
    if (AcceptKeyword(Keyword::GoSub)) statement->flag = true;
    else ExpectKeyword(Keyword::GoTo);
    do statement->labels.push_back(ExpectLabel());
    while (AcceptSymbol(Symbol::Comma));
    return statement;
}

StatementPointer Parser::ParseResume() {
    auto statement = Make(StatementKind::Resume);
    if (AcceptKeyword(Keyword::Next)) {
        statement->resume = ResumeForm::Next;
    } else if (!AtStatementEnd()) {
        if (IsLineNumber(Peek(), true)) {
            Next();
        } else {
            statement->resume = ResumeForm::Label;
            statement->labels.push_back(ExpectLabel());
        }
    }
    return statement;
}

StatementPointer Parser::ParseEnd() {
    if (AcceptKeyword(Keyword::If)) return Make(StatementKind::EndIf);
    if (AcceptKeyword(Keyword::Select)) return Make(StatementKind::EndSelect);
    for (Keyword what : {Keyword::Sub, Keyword::Function}) {
        if (AcceptKeyword(what)) {
            auto statement = Make(StatementKind::EndProcedure);
            statement->keyword = what;
            return statement;
        }
    }
    if (IsKeyword(Keyword::Type)) Fail("End Type without Type");
    return Make(StatementKind::End);
}

StatementPointer Parser::ParseDeclarations(Keyword keyword) {
    auto statement = Make(StatementKind::Dim);
    statement->keyword = keyword;
    if (keyword == Keyword::ReDim && AcceptWord("Preserve")) statement->flag = true;
    do statement->variables.push_back(ParseVariable());
    while (AcceptSymbol(Symbol::Comma));
    return statement;
}

VariableSyntax Parser::ParseVariable() {
    VariableSyntax variable;
    variable.line = line_->line;
    variable.name = ExpectName("a variable name", &variable.suffix);
    if (AcceptSymbol(Symbol::LeftParenthesis)) {
        variable.parentheses = true;
        if (!AcceptSymbol(Symbol::RightParenthesis)) {
            do {
                BoundSyntax bound;
                bound.upper = ParseExpression();
                if (AcceptKeyword(Keyword::To)) {
                    bound.lower = std::move(bound.upper);
                    bound.upper = ParseExpression();
                }
                variable.bounds.push_back(std::move(bound));
            } while (AcceptSymbol(Symbol::Comma));
            ExpectSymbol(Symbol::RightParenthesis, ")");
        }
    }
    variable.type = ParseAsClause();
    return variable;
}

TypeSyntax Parser::ParseAsClause() {
    TypeSyntax type;
    if (!AcceptKeyword(Keyword::As)) return type;
    type.isNew = IsWord("New") && Peek(1).kind == TokenKind::Name && AcceptWord("New");
    type.name = ExpectName("a type name");
    if (SameName(type.name, "String") && AcceptSymbol(Symbol::Star)) type.fixedLength = ParsePrimary();
    return type;
}

StatementPointer Parser::ParseConstants(bool global) {
    auto statement = Make(StatementKind::Const);
    statement->flag = global;
    do {
        ConstantSyntax constant;
        constant.name = ExpectName("a constant name", &constant.suffix);
        ExpectSymbol(Symbol::Equal, "=");
        constant.value = ParseExpression();
        statement->constants.push_back(std::move(constant));
    } while (AcceptSymbol(Symbol::Comma));
    return statement;
}

// The declaration's own text goes to the host's Declare parser.
StatementPointer Parser::ParseDeclare() {
    auto statement = Make(StatementKind::Declare);
    size_t start = line_->tokens[at_ - 1].column;
    while (!AtStatementEnd()) Next();
    size_t end = Peek().column;
    statement->text = std::string(Trim(std::string_view(line_->text).substr(start, end - start)));
    return statement;
}

// Type NAME, its fields one a line, End Type: the block's text goes to the host's Type parser.
StatementPointer Parser::ParseType() {
    auto statement = Make(StatementKind::Type);
    std::string name = ExpectName("a type name");
    std::string text = "Type " + name + "\n";
    for (size_t index = lineIndex_ + 1; index < lines_.size(); ++index) {
        const SourceLine& field = lines_[index];
        const Token& first = field.tokens.front();
        if (first.kind == TokenKind::Keyword && first.keyword == Keyword::End && field.tokens.size() > 1 &&
            field.tokens[1].kind == TokenKind::Keyword && field.tokens[1].keyword == Keyword::Type) {
            statement->text = text + "End Type";
            lineIndex_ = index;
            line_ = &field;
            at_ = field.tokens.size() - 1;
            return statement;
        }
        text += std::string_view(field.text).substr(0, field.tokens.back().column);
        text += '\n';
    }
    Fail("Type " + name + " has no End Type");
}

StatementPointer Parser::ParseDefType(Keyword keyword) {
    auto statement = Make(StatementKind::DefType);
    statement->keyword = keyword;
    auto letter = [&] {
        std::string name = ExpectName("a letter");
        const char upper = name.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))) : 0;
        if (upper < 'A' || upper > 'Z') Fail("expected a letter from A to Z but found '" + name + "'");
        return upper;
    };
    do {
        char first = letter();
        char last = AcceptSymbol(Symbol::Minus) ? letter() : first;
        if (last < first) Fail("the letter range is backwards");
        statement->letterRanges.emplace_back(first, last);
    } while (AcceptSymbol(Symbol::Comma));
    return statement;
}

StatementPointer Parser::ParseOption() {
    if (AcceptWord("Explicit")) return Make(StatementKind::OptionExplicit);
    if (AcceptWord("Compare")) {
        auto statement = Make(StatementKind::OptionCompare);
        if (AcceptWord("Text")) statement->flag = true;
        else if (!AcceptWord("Binary"))
            Fail("expected Text or Binary after Option Compare but found " + Describe(Peek()));
        return statement;
    }
    if (!AcceptWord("Base")) Fail("expected Base, Explicit or Compare after Option but found " + Describe(Peek()));
    const Token& value = Peek();
    if (value.kind != TokenKind::Number || KindOf(value.number) != ValueKind::Integer ||
        (ToInteger(value.number) != 0 && ToInteger(value.number) != 1))
        Fail("Option Base is 0 or 1");
    auto statement = Make(StatementKind::OptionBase);
    statement->number = ToInteger(Next().number);
    return statement;
}

StatementPointer Parser::ParseProcedure(bool isStatic) {
    auto statement = Make(StatementKind::Procedure);
    ProcedureSyntax& procedure = statement->procedure;
    procedure.isStatic = isStatic;
    if (AcceptKeyword(Keyword::Function)) procedure.isFunction = true;
    else ExpectKeyword(Keyword::Sub);
    procedure.name = ExpectName("a procedure name", &procedure.suffix);
    if (procedure.suffix != 0 && !procedure.isFunction) Fail("a Sub has no type character");
    if (AcceptSymbol(Symbol::LeftParenthesis) && !AcceptSymbol(Symbol::RightParenthesis)) {
        do procedure.parameters.push_back(ParseParameter());
        while (AcceptSymbol(Symbol::Comma));
        ExpectSymbol(Symbol::RightParenthesis, ")");
    }
    if (procedure.isFunction) procedure.result = ParseAsClause();
    if (AcceptKeyword(Keyword::Static)) procedure.isStatic = true;
    return statement;
}

ParameterSyntax Parser::ParseParameter() {
    ParameterSyntax parameter;
    if (AcceptKeyword(Keyword::ByVal)) parameter.byValue = true;
    else AcceptWord("ByRef");
    parameter.name = ExpectName("a parameter name", &parameter.suffix);
    if (AcceptSymbol(Symbol::LeftParenthesis)) {
        ExpectSymbol(Symbol::RightParenthesis, ")");
        parameter.array = true;
    }
    parameter.type = ParseAsClause();
    return parameter;
}

StatementPointer Parser::ParseCall() {
    auto statement = Make(StatementKind::Call);
    statement->flag = true;
    ExpressionPointer chain = ParsePrimary();
    if (chain->form == ExpressionForm::Call) {
        statement->arguments = std::move(chain->arguments);
        statement->expressions.push_back(std::move(chain->target));
    } else {
        statement->expressions.push_back(std::move(chain));
    }
    return statement;
}

StatementPointer Parser::ParseAssignment(AssignForm form) {
    auto statement = Make(StatementKind::Assign);
    statement->assign = form;
    statement->expressions.push_back(ParsePrimary());
    ExpectSymbol(Symbol::Equal, "=");
    statement->expressions.push_back(ParseExpression());
    return statement;
}

}  // namespace vbhost::basic
