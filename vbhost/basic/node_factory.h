// Operator nodes for the kind the checker found their operands to have.
#pragma once
#include "vbhost/basic/expression.h"
#include "vbhost/basic/operators.h"

namespace vbhost::basic {

ExpressionNode MakeBinaryNode(Operator op, ValueKind operands, ExpressionNode left, ExpressionNode right);
ExpressionNode MakeUnaryNode(Operator op, ValueKind operand, ExpressionNode node);
// A comparison of two texts without regard to case.
ExpressionNode MakeTextComparison(Operator op, ExpressionNode left, ExpressionNode right);

}  // namespace vbhost::basic
