// Line, Circle, PSet and Scale: on the object named before them, or in a form's code on the form.
#include "vbhost/basic/checker_state.h"

namespace vbhost::basic {

namespace {

GraphicsCall::Method MethodOf(GraphicsMethod method) {
    switch (method) {
    case GraphicsMethod::Line: return GraphicsCall::Method::Line;
    case GraphicsMethod::Circle: return GraphicsCall::Method::Circle;
    case GraphicsMethod::PSet: return GraphicsCall::Method::PSet;
    case GraphicsMethod::Scale: return GraphicsCall::Method::Scale;
    }
    return GraphicsCall::Method::Line;
}

}  // namespace

void ProcedureCompiler::Graphics(const StatementSyntax& statement) {
    const GraphicsSyntax& graphics = *statement.graphics;
    if (!statement.objectTarget && module_.form == nullptr)
        Fail("a graphics method needs its object outside a form's code: Form1.Line, Picture1.Circle");
    ExpressionNode object = statement.objectTarget ? ObjectOf(*statement.objectTarget) : Me();
    auto point = [&](const std::optional<PointSyntax>& syntax) -> std::optional<CheckedPoint> {
        if (!syntax) return std::nullopt;
        return CheckedPoint{syntax->step, CheckValueOfKind(*syntax->x, false, "a coordinate"),
                            CheckValueOfKind(*syntax->y, false, "a coordinate")};
    };
    std::optional<CheckedPoint> first = point(graphics.first);
    std::optional<CheckedPoint> second = point(graphics.second);
    std::vector<ExpressionNode> values;
    for (const ExpressionPointer& value : graphics.values)
        values.push_back(value ? CheckValueOfKind(*value, false, "a number") : nullptr);
    builder_.Graphics(std::move(object), MethodOf(graphics.method), std::move(first), std::move(second),
                      std::move(values), graphics.box, graphics.filled);
}

}  // namespace vbhost::basic
