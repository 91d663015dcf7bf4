// Calls in expressions: a program's own Function or Sub, a declared export of a library, a
// function of the run-time library.
#pragma once
#include <vector>

#include "vbhost/basic/builtins.h"
#include "vbhost/basic/interpreter_core.h"
#include "vbhost/basic/variant_values.h"

namespace vbhost::basic {

// A node whose value comes as a Scalar; it answers every kind by converting it (a Variant's by
// the Variant's rules).
class ScalarResult : public Expression {
public:
    using Expression::Expression;
    int16_t IntegerValue(Frame& frame) const override {
        return variant() ? VariantToInteger(Evaluate(frame)) : ToInteger(Evaluate(frame));
    }
    int32_t LongValue(Frame& frame) const override {
        return variant() ? VariantToLong(Evaluate(frame)) : ToLong(Evaluate(frame));
    }
    float SingleValue(Frame& frame) const override {
        return variant() ? VariantToSingle(Evaluate(frame)) : ToSingle(Evaluate(frame));
    }
    double DoubleValue(Frame& frame) const override {
        return variant() ? VariantToDouble(Evaluate(frame)) : ToDouble(Evaluate(frame));
    }
    Currency CurrencyValue(Frame& frame) const override {
        return variant() ? VariantToCurrency(Evaluate(frame)) : ToCurrency(Evaluate(frame));
    }
    std::string StringValue(Frame& frame) const override {
        return variant() ? VariantToText(Evaluate(frame)) : ToText(Evaluate(frame));
    }

private:
    bool variant() const { return kind() == ValueKind::Variant; }
};

class ProcedureCall : public ScalarResult {
public:
    ProcedureCall(ValueKind kind, const Procedure& procedure, std::vector<BoundArgument> arguments)
        : ScalarResult(kind), procedure_(procedure), arguments_(std::move(arguments)) {}
    Scalar Evaluate(Frame& frame) const override { return Invoke(frame, procedure_, arguments_); }

private:
    const Procedure& procedure_;
    std::vector<BoundArgument> arguments_;
};

// One argument of a declared export: the variable itself, a copy of a value in a variable of
// `type` (the expression's own kind when `type` is Any), or a control's handle.
struct DeclaredArgument {
    enum class Mode : uint8_t { Reference, Value, Object };
    Mode mode = Mode::Value;
    ExpressionNode expression;
    TypeRef type;
};

class DeclaredCall : public ScalarResult {
public:
    DeclaredCall(ValueKind kind, size_t declaration, std::vector<DeclaredArgument> arguments)
        : ScalarResult(kind), declaration_(declaration), arguments_(std::move(arguments)) {}
    Scalar Evaluate(Frame& frame) const override;

private:
    size_t declaration_;  // in the program's declarations
    std::vector<DeclaredArgument> arguments_;
};

class BuiltinCall : public ScalarResult {
public:
    BuiltinCall(ValueKind kind, const Builtin& builtin, std::vector<ExpressionNode> arguments)
        : ScalarResult(kind), builtin_(builtin), arguments_(std::move(arguments)) {}
    Scalar Evaluate(Frame& frame) const override;
    const Builtin& builtin() const { return builtin_; }
    const std::vector<ExpressionNode>& arguments() const { return arguments_; }

private:
    const Builtin& builtin_;
    std::vector<ExpressionNode> arguments_;
};

}  // namespace vbhost::basic
