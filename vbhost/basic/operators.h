// Visual Basic's operators, and the kinds they take and give: results are of the most precise
// operand's type in the order Integer, Long, Single, Double, Currency (a Single with a Long gives a
// Double); / gives a Single from Integers and Singles, else a Double; \ and Mod and the logical
// operators work on Integers, or Longs when either side is wider; ^ gives a Double; & joins texts
// and writes numbers as Str$ does without the blank; comparisons give -1 or 0.
#pragma once
#include <cstdint>

#include "vbhost/basic/scalar.h"

namespace vbhost::basic {

enum class Operator : uint8_t {
    Power,
    Negate,
    Multiply,
    Divide,
    IntegerDivide,
    Modulo,
    Add,
    Subtract,
    Concatenate,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    Is,    // two objects the same
    Like,  // a text matching a pattern
    Not,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
};

// How texts compare: by their bytes, or (Option Compare Text) without regard to case.
enum class CompareMode : uint8_t { Binary, Text };

const char* OperatorText(Operator op);
bool IsComparison(Operator op);
bool IsLogical(Operator op);

// The kind both operands take before the operation; None when the kinds do not go together
// (Type mismatch). For a unary operator `right` is ignored.
ValueKind OperandKind(Operator op, ValueKind left, ValueKind right);
// The kind of the result.
ValueKind ResultKind(Operator op, ValueKind operands);

// The operation on values whose kinds show only at run time (error 13 when they do not fit).
Scalar ApplyBinary(Operator op, const Scalar& left, const Scalar& right, CompareMode mode = CompareMode::Binary);
Scalar ApplyUnary(Operator op, const Scalar& operand);

}  // namespace vbhost::basic
