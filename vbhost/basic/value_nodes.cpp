#include "vbhost/basic/value_nodes.h"

#include "vbhost/basic/number_text.h"
#include "vbhost/basic/variant_operators.h"
#include "vbhost/basic/variant_values.h"

namespace vbhost::basic {

std::string TextForJoining(const Expression& node, Frame& frame) {
    if (node.kind() == ValueKind::String) return node.StringValue(frame);
    Scalar value = node.Evaluate(frame);
    return KindOf(value) == ValueKind::String ? std::get<std::string>(value) : NumberText(value);
}

std::string Concatenation::Compute(Frame& frame) const {
    std::string left = TextForJoining(*left_, frame);
    return arithmetic::Joined(left, TextForJoining(*right_, frame));
}

Scalar RunTimeBinary::Evaluate(Frame& frame) const {
    VariantOperand left{left_->Evaluate(frame), left_->kind() == ValueKind::Variant};
    VariantOperand right{right_->Evaluate(frame), right_->kind() == ValueKind::Variant};
    if (kind() == ValueKind::Variant) return VariantBinary(op_, left, right, mode_);
    return ApplyBinary(op_, left.value, right.value, mode_);
}

Scalar RunTimeUnary::Evaluate(Frame& frame) const {
    Scalar operand = operand_->Evaluate(frame);
    return kind() == ValueKind::Variant ? VariantUnary(op_, operand) : ApplyUnary(op_, operand);
}

bool IsTrue(const Expression& condition, Frame& frame) {
    switch (condition.kind()) {
    case ValueKind::Integer: return condition.IntegerValue(frame) != 0;
    case ValueKind::Long: return condition.LongValue(frame) != 0;
    case ValueKind::Single: return condition.SingleValue(frame) != 0;
    case ValueKind::Double: return condition.DoubleValue(frame) != 0;
    case ValueKind::Currency: return condition.CurrencyValue(frame).scaled != 0;
    case ValueKind::Variant: return VariantTruth(condition.Evaluate(frame));
    default: return ToDouble(condition.Evaluate(frame)) != 0;
    }
}

}  // namespace vbhost::basic
