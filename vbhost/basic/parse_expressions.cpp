// Expressions, by Visual Basic's precedence from the loosest: Imp, Eqv, Xor, Or, And, Not, the
// comparisons, &, + and -, Mod, \, * and /, negation, ^ (left to right within each).
#include <algorithm>
#include <optional>

#include "vbhost/basic/parser.h"
#include "vbhost/basic/parser_state.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

constexpr int kMaximumNesting = 100;

// Binding strength, loosest first; Not and negation are the unary ones.
constexpr int kNotLevel = 5;
constexpr int kNegationLevel = 12;

struct BinaryOperator {
    int level;
    Operator op;
};

std::optional<BinaryOperator> BinaryOperatorOf(const Token& token) {
    if (token.kind == TokenKind::Name && token.suffix == 0 && SameName(token.text, "Like"))
        return BinaryOperator{6, Operator::Like};
    if (token.kind == TokenKind::Keyword) {
        switch (token.keyword) {
        case Keyword::Imp: return BinaryOperator{0, Operator::Imp};
        case Keyword::Eqv: return BinaryOperator{1, Operator::Eqv};
        case Keyword::Xor: return BinaryOperator{2, Operator::Xor};
        case Keyword::Or: return BinaryOperator{3, Operator::Or};
        case Keyword::And: return BinaryOperator{4, Operator::And};
        case Keyword::Mod: return BinaryOperator{9, Operator::Modulo};
        case Keyword::Is: return BinaryOperator{6, Operator::Is};
        default: return std::nullopt;
        }
    }
    if (token.kind != TokenKind::Symbol) return std::nullopt;
    switch (token.symbol) {
    case Symbol::Equal: return BinaryOperator{6, Operator::Equal};
    case Symbol::NotEqual: return BinaryOperator{6, Operator::NotEqual};
    case Symbol::Less: return BinaryOperator{6, Operator::Less};
    case Symbol::Greater: return BinaryOperator{6, Operator::Greater};
    case Symbol::LessOrEqual: return BinaryOperator{6, Operator::LessOrEqual};
    case Symbol::GreaterOrEqual: return BinaryOperator{6, Operator::GreaterOrEqual};
    case Symbol::Ampersand: return BinaryOperator{7, Operator::Concatenate};
    case Symbol::Plus: return BinaryOperator{8, Operator::Add};
    case Symbol::Minus: return BinaryOperator{8, Operator::Subtract};
    case Symbol::Backslash: return BinaryOperator{10, Operator::IntegerDivide};
    case Symbol::Star: return BinaryOperator{11, Operator::Multiply};
    case Symbol::Slash: return BinaryOperator{11, Operator::Divide};
    case Symbol::Caret: return BinaryOperator{13, Operator::Power};
    default: return std::nullopt;
    }
}

// Counts how deeply the parser has gone into an expression, and refuses what is too deep.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    bool TooDeep() const { return depth_ > kMaximumNesting; }

private:
    int& depth_;
};

int DepthOf(const ExpressionPointer& node) { return node ? node->depth : 0; }

}  // namespace

ExpressionPointer Parser::MakeNode(ExpressionForm form) const {
    auto node = std::make_unique<ExpressionSyntax>();
    node->form = form;
    node->line = line_->line;
    return node;
}

ExpressionPointer Parser::MakeBinary(Operator op, ExpressionPointer left, ExpressionPointer right) const {
    auto node = MakeNode(ExpressionForm::Binary);
    node->op = op;
    node->depth = std::max(DepthOf(left), DepthOf(right)) + 1;
    if (node->depth > kMaximumExpressionDepth) Fail("the expression is too complex");
    node->target = std::move(left);
    node->right = std::move(right);
    return node;
}

ExpressionPointer Parser::MakeUnary(Operator op, ExpressionPointer operand) const {
    auto node = MakeNode(ExpressionForm::Unary);
    node->op = op;
    node->depth = DepthOf(operand) + 1;
    node->target = std::move(operand);
    return node;
}

ExpressionPointer Parser::MakeParenthesized(ExpressionPointer inner) const {
    auto node = MakeNode(ExpressionForm::Parenthesized);
    node->depth = DepthOf(inner) + 1;
    node->target = std::move(inner);
    return node;
}

ExpressionPointer Parser::ParseExpression() { return ParseBinary(0); }

// Operators at `lowest` or tighter, left to right within a level.
ExpressionPointer Parser::ParseBinary(int lowest) {
    Nesting nesting(nesting_);
    if (nesting.TooDeep()) Fail("the expression is too complex");
    ExpressionPointer left = ParseOperand();
    while (true) {
        std::optional<BinaryOperator> op = BinaryOperatorOf(Peek());
        if (!op || op->level < lowest) return left;
        Next();
        left = MakeBinary(op->op, std::move(left), ParseBinary(op->level + 1));
    }
}

// An operand, with its own Not or sign: Not binds below the comparisons, a sign above * and /
// and below ^ (-2 ^ 2 is -4, 2 ^ -1 is .5).
ExpressionPointer Parser::ParseOperand() {
    if (AcceptKeyword(Keyword::Not)) return MakeUnary(Operator::Not, ParseBinary(kNotLevel + 1));
    if (IsWord("TypeOf") && Peek(1).kind != TokenKind::Symbol) {  // TypeOf x Is TextBox
        Next();
        auto test = MakeNode(ExpressionForm::TypeOf);
        test->target = ParsePrimary();
        ExpectKeyword(Keyword::Is);
        test->name = ExpectName("a form or control class");
        test->depth = DepthOf(test->target) + 1;
        return test;
    }
    if (IsWord("New") && Peek(1).kind == TokenKind::Name) {  // Set F = New Form1
        Next();
        auto node = MakeNode(ExpressionForm::New);
        node->name = ExpectName("a form");
        return node;
    }
    if (IsSymbol(Symbol::Minus) || IsSymbol(Symbol::Plus)) {
        bool negate = Next().symbol == Symbol::Minus;
        ExpressionPointer operand = ParseBinary(kNegationLevel + 1);
        return negate ? MakeUnary(Operator::Negate, std::move(operand)) : std::move(operand);
    }
    return ParsePrimary();
}

ExpressionPointer Parser::ParsePrimary() {
    const Token& token = Peek();
    switch (token.kind) {
    case TokenKind::Number: {
        auto node = MakeNode(ExpressionForm::Literal);
        node->literal = Next().number;
        return node;
    }
    case TokenKind::Text: {
        auto node = MakeNode(ExpressionForm::Literal);
        node->literal = Next().text;
        return node;
    }
    case TokenKind::Name: {
        auto node = MakeNode(ExpressionForm::Name);
        node->name = token.text;
        node->suffix = token.suffix;
        Next();
        return ParsePostfix(std::move(node));
    }
    case TokenKind::Keyword:
        if (token.keyword == Keyword::Me) {
            Next();
            return ParsePostfix(MakeNode(ExpressionForm::Me));
        }
        if (token.keyword == Keyword::Error || token.keyword == Keyword::Input) {  // the functions
            auto node = MakeNode(ExpressionForm::Name);
            node->name = Next().text;
            return ParsePostfix(std::move(node));
        }
        break;
    case TokenKind::Symbol:
        if (token.symbol == Symbol::LeftParenthesis) {
            Next();
            ExpressionPointer inner = ParseExpression();
            ExpectSymbol(Symbol::RightParenthesis, ")");
            return MakeParenthesized(std::move(inner));
        }
        break;
    case TokenKind::End: break;
    }
    Fail("expected an expression but found " + Describe(token));
}

// Calls, indexes and members after a name: A(1), Text1.Text, List1.List(i), Form2.Text1.Text.
ExpressionPointer Parser::ParsePostfix(ExpressionPointer node) {
    while (true) {
        if (IsSymbol(Symbol::LeftParenthesis)) {
            size_t open = at_;
            auto call = MakeNode(ExpressionForm::Call);
            call->arguments = ParseParenthesisedArguments();
            lastCallOpen_ = open;  // after the arguments, whose own calls set it too
            int depth = DepthOf(node);
            for (const ArgumentSyntax& argument : call->arguments) depth = std::max(depth, DepthOf(argument.value));
            call->depth = depth + 1;
            call->target = std::move(node);
            node = std::move(call);
        } else if (IsSymbol(Symbol::Dot) || IsSymbol(Symbol::Bang)) {
            bool bang = Next().symbol == Symbol::Bang;
            const Token& member = Peek();
            if (bang && member.kind != TokenKind::Name)
                Fail("expected a control's name after ! but found " + Describe(member));
            if (member.kind != TokenKind::Name && member.kind != TokenKind::Keyword)
                Fail("expected a property or method name after . but found " + Describe(member));
            auto access = MakeNode(bang ? ExpressionForm::Bang : ExpressionForm::Member);
            access->name = member.text;
            access->suffix = member.suffix;
            access->depth = DepthOf(node) + 1;
            access->target = std::move(node);
            Next();
            node = std::move(access);
        } else {
            return node;
        }
    }
}

std::vector<ArgumentSyntax> Parser::ParseParenthesisedArguments() {
    ExpectSymbol(Symbol::LeftParenthesis, "(");
    std::vector<ArgumentSyntax> arguments;
    if (AcceptSymbol(Symbol::RightParenthesis)) return arguments;
    do {
        ArgumentSyntax argument;
        argument.fileNumber = AcceptSymbol(Symbol::Hash);
        argument.value = ParseArgumentOrOmitted();
        arguments.push_back(std::move(argument));
    } while (AcceptSymbol(Symbol::Comma));
    ExpectSymbol(Symbol::RightParenthesis, ")");
    return arguments;
}

std::vector<ArgumentSyntax> Parser::ParseBareArguments() {
    std::vector<ArgumentSyntax> arguments;
    if (AtStatementEnd()) return arguments;
    do {
        ArgumentSyntax argument;
        argument.value = ParseArgumentOrOmitted();
        arguments.push_back(std::move(argument));
    } while (AcceptSymbol(Symbol::Comma));
    return arguments;
}

ExpressionPointer Parser::ParseArgumentOrOmitted() {
    if (IsSymbol(Symbol::Comma)) return MakeNode(ExpressionForm::Omitted);
    return ParseArgumentValue();
}

ExpressionPointer Parser::ParseArgumentValue() {
    if (!AcceptKeyword(Keyword::ByVal)) return ParseExpression();
    auto node = MakeNode(ExpressionForm::ByValue);
    node->target = ParseExpression();
    node->depth = DepthOf(node->target) + 1;
    return node;
}

}  // namespace vbhost::basic
