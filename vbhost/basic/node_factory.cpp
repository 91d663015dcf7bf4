#include "vbhost/basic/node_factory.h"

#include <stdexcept>

#include "vbhost/basic/value_nodes.h"

namespace vbhost::basic {

namespace {

// The node of `op` for whichever of the types T, Rest... has the operands' kind.
template <Operator op, typename T, typename... Rest>
ExpressionNode Pick(ValueKind kind, ExpressionNode& left, ExpressionNode& right) {
    if (KindOfNative<T>() == kind) return std::make_unique<Binary<op, T>>(std::move(left), std::move(right));
    if constexpr (sizeof...(Rest) > 0) return Pick<op, Rest...>(kind, left, right);
    else throw std::logic_error(std::string("no operator ") + OperatorText(op) + " for " + KindName(kind));
}

template <Operator op>
ExpressionNode Numeric(ValueKind kind, ExpressionNode& left, ExpressionNode& right) {
    return Pick<op, int16_t, int32_t, float, double, Currency>(kind, left, right);
}

template <Operator op>
ExpressionNode Comparison(ValueKind kind, ExpressionNode& left, ExpressionNode& right) {
    return Pick<op, int16_t, int32_t, float, double, Currency, std::string>(kind, left, right);
}

template <Operator op>
ExpressionNode Whole(ValueKind kind, ExpressionNode& left, ExpressionNode& right) {
    return Pick<op, int16_t, int32_t>(kind, left, right);
}

}  // namespace

ExpressionNode MakeBinaryNode(Operator op, ValueKind operands, ExpressionNode left, ExpressionNode right) {
    switch (op) {
    case Operator::Add:
        if (operands == ValueKind::String) return Pick<Operator::Add, std::string>(operands, left, right);
        return Numeric<Operator::Add>(operands, left, right);
    case Operator::Subtract: return Numeric<Operator::Subtract>(operands, left, right);
    case Operator::Multiply: return Numeric<Operator::Multiply>(operands, left, right);
    case Operator::Divide: return Pick<Operator::Divide, float, double>(operands, left, right);
    case Operator::Power: return Pick<Operator::Power, double>(operands, left, right);
    case Operator::IntegerDivide: return Whole<Operator::IntegerDivide>(operands, left, right);
    case Operator::Modulo: return Whole<Operator::Modulo>(operands, left, right);
    case Operator::And: return Whole<Operator::And>(operands, left, right);
    case Operator::Or: return Whole<Operator::Or>(operands, left, right);
    case Operator::Xor: return Whole<Operator::Xor>(operands, left, right);
    case Operator::Eqv: return Whole<Operator::Eqv>(operands, left, right);
    case Operator::Imp: return Whole<Operator::Imp>(operands, left, right);
    case Operator::Equal: return Comparison<Operator::Equal>(operands, left, right);
    case Operator::NotEqual: return Comparison<Operator::NotEqual>(operands, left, right);
    case Operator::Less: return Comparison<Operator::Less>(operands, left, right);
    case Operator::Greater: return Comparison<Operator::Greater>(operands, left, right);
    case Operator::LessOrEqual: return Comparison<Operator::LessOrEqual>(operands, left, right);
    case Operator::GreaterOrEqual: return Comparison<Operator::GreaterOrEqual>(operands, left, right);
    case Operator::Concatenate: return std::make_unique<Concatenation>(std::move(left), std::move(right));
    default: throw std::logic_error(std::string("not a binary operator: ") + OperatorText(op));
    }
}

ExpressionNode MakeUnaryNode(Operator op, ValueKind operand, ExpressionNode node) {
    if (op == Operator::Not) {
        if (operand == ValueKind::Integer) return std::make_unique<BitwiseNot<int16_t>>(std::move(node));
        return std::make_unique<BitwiseNot<int32_t>>(std::move(node));
    }
    switch (operand) {
    case ValueKind::Integer: return std::make_unique<Negation<int16_t>>(std::move(node));
    case ValueKind::Long: return std::make_unique<Negation<int32_t>>(std::move(node));
    case ValueKind::Single: return std::make_unique<Negation<float>>(std::move(node));
    case ValueKind::Double: return std::make_unique<Negation<double>>(std::move(node));
    case ValueKind::Currency: return std::make_unique<Negation<Currency>>(std::move(node));
    default: throw std::logic_error("no negation of a text");
    }
}

ExpressionNode MakeTextComparison(Operator op, ExpressionNode left, ExpressionNode right) {
    switch (op) {
    case Operator::Equal: return std::make_unique<TextComparison<Operator::Equal>>(std::move(left), std::move(right));
    case Operator::NotEqual:
        return std::make_unique<TextComparison<Operator::NotEqual>>(std::move(left), std::move(right));
    case Operator::Less: return std::make_unique<TextComparison<Operator::Less>>(std::move(left), std::move(right));
    case Operator::Greater:
        return std::make_unique<TextComparison<Operator::Greater>>(std::move(left), std::move(right));
    case Operator::LessOrEqual:
        return std::make_unique<TextComparison<Operator::LessOrEqual>>(std::move(left), std::move(right));
    case Operator::GreaterOrEqual:
        return std::make_unique<TextComparison<Operator::GreaterOrEqual>>(std::move(left), std::move(right));
    default: throw std::logic_error(std::string("not a comparison: ") + OperatorText(op));
    }
}

}  // namespace vbhost::basic
