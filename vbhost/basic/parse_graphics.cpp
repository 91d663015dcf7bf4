// The graphics methods, whose points are no ordinary arguments:
//   Line [[Step] (x1, y1)] - [Step] (x2, y2) [, [colour] [, B[F]]]
//   Circle [Step] (x, y), radius [, [colour] [, [start] [, [end] [, aspect]]]]
//   PSet [Step] (x, y) [, colour]
//   Scale [(x1, y1) - (x2, y2)]
#include "vbhost/basic/parser.h"
#include "vbhost/basic/parser_state.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

constexpr size_t kCircleValues = 5;  // radius, colour, start, end, aspect

std::optional<GraphicsMethod> MethodNamed(const ExpressionSyntax& name) {
    if (name.form != ExpressionForm::Name && name.form != ExpressionForm::Member) return std::nullopt;
    if (name.suffix != 0) return std::nullopt;
    static constexpr std::pair<std::string_view, GraphicsMethod> kMethods[] = {
        {"Line", GraphicsMethod::Line},
        {"Circle", GraphicsMethod::Circle},
        {"PSet", GraphicsMethod::PSet},
        {"Scale", GraphicsMethod::Scale},
    };
    for (const auto& [word, method] : kMethods)
        if (SameName(name.name, word)) return method;
    return std::nullopt;
}

}  // namespace

bool Parser::IsGraphicsCall(const ExpressionSyntax& chain) const {
    const ExpressionSyntax& named = chain.form == ExpressionForm::Call ? *chain.target : chain;
    return MethodNamed(named).has_value();
}

// `chain` was read as an ordinary call: Picture1.Circle (x, y) and what follows are read again.
StatementPointer Parser::ParseGraphicsCall(ExpressionPointer chain) {
    if (chain->form == ExpressionForm::Call) {
        at_ = lastCallOpen_;
        chain = std::move(chain->target);
    }
    const GraphicsMethod method = *MethodNamed(*chain);
    return ParseGraphics(method, chain->form == ExpressionForm::Member ? std::move(chain->target) : nullptr);
}

StatementPointer Parser::ParseGraphics(GraphicsMethod method, ExpressionPointer object) {
    auto statement = Make(StatementKind::Graphics);
    statement->objectTarget = std::move(object);
    auto graphics = std::make_unique<GraphicsSyntax>();
    graphics->method = method;
    auto optionalValue = [&] { return IsSymbol(Symbol::Comma) || AtStatementEnd() ? nullptr : ParseExpression(); };
    switch (method) {
    case GraphicsMethod::Line:
        if (!IsSymbol(Symbol::Minus)) graphics->first = ParsePoint();
        ExpectSymbol(Symbol::Minus, "-");
        graphics->second = ParsePoint();
        if (!AcceptSymbol(Symbol::Comma)) break;
        graphics->values.push_back(optionalValue());
        if (AcceptSymbol(Symbol::Comma)) {
            const std::string flags = ExpectName("B or BF");
            graphics->box = SameName(flags, "B") || SameName(flags, "BF");
            graphics->filled = SameName(flags, "BF");
            if (!graphics->box) Fail("expected B or BF but found '" + flags + "'");
        }
        break;
    case GraphicsMethod::Circle:
        graphics->first = ParsePoint();
        ExpectSymbol(Symbol::Comma, ",");
        graphics->values.push_back(ParseExpression());
        while (graphics->values.size() < kCircleValues && AcceptSymbol(Symbol::Comma))
            graphics->values.push_back(optionalValue());
        break;
    case GraphicsMethod::PSet:
        graphics->first = ParsePoint();
        if (AcceptSymbol(Symbol::Comma)) graphics->values.push_back(ParseExpression());
        break;
    case GraphicsMethod::Scale:
        if (AtStatementEnd()) break;
        graphics->first = ParsePoint();
        ExpectSymbol(Symbol::Minus, "-");
        graphics->second = ParsePoint();
        if (graphics->first->step || graphics->second->step) Fail("Scale takes no Step");
        break;
    }
    statement->graphics = std::move(graphics);
    return statement;
}

PointSyntax Parser::ParsePoint() {
    PointSyntax point;
    point.step = AcceptKeyword(Keyword::Step);
    ExpectSymbol(Symbol::LeftParenthesis, "(");
    point.x = ParseExpression();
    ExpectSymbol(Symbol::Comma, ",");
    point.y = ParseExpression();
    ExpectSymbol(Symbol::RightParenthesis, ")");
    return point;
}

}  // namespace vbhost::basic
