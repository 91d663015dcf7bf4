// Visual Basic 3.0's operators where a Variant takes part (any back end calls these):
// - Null in arithmetic or a comparison gives Null; & takes Null as "" (Null & Null is Null); And,
//   Or and Imp give a value where the other side decides it (Null And 0 is 0, Null Or -1 is -1).
// - Empty is 0 beside a number and "" beside a text; Empty + x is x.
// - A text in a Variant counts as the number it reads as (a Double; error 13 when it is none),
//   except beside a typed String: + then joins, and a comparison compares texts. Two Variants, a
//   number and a text, add; compared, the number is the smaller.
// - Integer results that overflow become Long, and Long results Double.
// - A date and a number add to a date; two dates subtract to a Double.
#pragma once
#include "vbhost/basic/operators.h"
#include "vbhost/basic/scalar.h"

namespace vbhost::basic {

struct VariantOperand {
    Scalar value;
    bool variant = true;  // a Variant's value, not one of a typed expression
};

Scalar VariantBinary(Operator op, const VariantOperand& left, const VariantOperand& right,
                     CompareMode mode = CompareMode::Binary);
Scalar VariantUnary(Operator op, const Scalar& operand);
// A condition: a number other than 0 is true; Null and Empty are false.
bool VariantTruth(const Scalar& value);

}  // namespace vbhost::basic
