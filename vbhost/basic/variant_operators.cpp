#include "vbhost/basic/variant_operators.h"

#include "vbhost/basic/arithmetic.h"
#include "vbhost/basic/date_serial.h"
#include "vbhost/basic/number_text.h"
#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/variant_values.h"

namespace vbhost::basic {

namespace {

bool IsNull(const Scalar& value) { return KindOf(value) == ValueKind::Null; }
bool IsEmpty(const Scalar& value) { return KindOf(value) == ValueKind::Empty; }
bool IsText(const Scalar& value) { return KindOf(value) == ValueKind::String; }
bool IsDate(const Scalar& value) { return KindOf(value) == ValueKind::Date; }

// A date takes part in arithmetic as its serial.
Scalar Number(const Scalar& value) {
    Scalar number = NumericOfVariant(value);
    if (IsDate(number)) return std::get<Date>(number).serial;
    return number;
}

bool Widens(Operator op) { return op == Operator::Add || op == Operator::Subtract || op == Operator::Multiply; }

// The typed operation; an Integer result that overflows is taken again as a Long, a Long's as a
// Double.
Scalar Arithmetic(Operator op, const Scalar& left, const Scalar& right) {
    Scalar a = Number(left);
    Scalar b = Number(right);
    while (true) {
        ValueKind kind = OperandKind(op, KindOf(a), KindOf(b));
        try {
            return ApplyBinary(op, a, b);
        } catch (const RuntimeError& error) {
            if (error.number() != ErrorNumber::kOverflow || !Widens(op)) throw;
            if (kind != ValueKind::Integer && kind != ValueKind::Long) throw;
            ValueKind wider = kind == ValueKind::Integer ? ValueKind::Long : ValueKind::Double;
            a = ConvertTo(a, wider);
            b = ConvertTo(b, wider);
        }
    }
}

Scalar AsDate(const Scalar& number) {
    double serial = ToDouble(number);
    CheckDateSerial(serial);
    return Date{serial};
}

Scalar Add(const VariantOperand& left, const VariantOperand& right) {
    const Scalar& a = left.value;
    const Scalar& b = right.value;
    if (IsEmpty(a) && IsEmpty(b)) return int16_t{0};
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    if (IsText(a) && IsText(b)) return arithmetic::Joined(std::get<std::string>(a), std::get<std::string>(b));
    // A typed String beside a Variant's number joins it as its text.
    if ((IsText(a) && !left.variant) || (IsText(b) && !right.variant))
        return arithmetic::Joined(VariantToText(a), VariantToText(b));
    Scalar sum = Arithmetic(Operator::Add, a, b);
    return IsDate(a) || IsDate(b) ? AsDate(sum) : sum;
}

Scalar Subtract(const Scalar& a, const Scalar& b) {
    Scalar difference = Arithmetic(Operator::Subtract, a, b);
    return IsDate(a) != IsDate(b) ? AsDate(difference) : difference;
}

// -1, 0 or 1, or none for Null.
int Order(const VariantOperand& left, const VariantOperand& right, CompareMode mode) {
    const Scalar& a = left.value;
    const Scalar& b = right.value;
    if (IsEmpty(a) && IsEmpty(b)) return 0;
    bool textA = IsText(a) || (IsEmpty(a) && IsText(b));
    bool textB = IsText(b) || (IsEmpty(b) && IsText(a));
    if (textA && textB) return arithmetic::Compare(VariantToText(a), VariantToText(b), mode);
    if (textA != textB) {
        const VariantOperand& text = textA ? left : right;
        const VariantOperand& number = textA ? right : left;
        int sign = textA ? 1 : -1;
        // A typed String beside a Variant compares as texts; two Variants: the number is smaller.
        if (!text.variant) return arithmetic::Compare(VariantToText(a), VariantToText(b), mode);
        if (number.variant) return sign;
    }
    Scalar numberA = Number(a);
    Scalar numberB = Number(b);
    if (ToInteger(ApplyBinary(Operator::Less, numberA, numberB)) != 0) return -1;
    return ToInteger(ApplyBinary(Operator::Equal, numberA, numberB)) != 0 ? 0 : 1;
}

bool IsAllOnes(const Scalar& value) { return VariantToLong(value) == -1; }
bool IsZero(const Scalar& value) { return VariantToLong(value) == 0; }

// And, Or, Xor, Eqv and Imp with Null on a side: a value where the other side decides it.
Scalar LogicWithNull(Operator op, const Scalar& a, const Scalar& b) {
    bool nullA = IsNull(a), nullB = IsNull(b);
    const Scalar& other = nullA ? b : a;
    bool known = !(nullA && nullB);
    switch (op) {
    case Operator::And:
        if (known && IsZero(other)) return Arithmetic(Operator::And, other, int16_t{0});
        return Null{};
    case Operator::Or:
        if (known && IsAllOnes(other)) return int16_t{-1};
        return Null{};
    case Operator::Imp:
        if (nullA && !nullB && IsAllOnes(b)) return int16_t{-1};
        if (nullB && !nullA && IsZero(a)) return int16_t{-1};
        return Null{};
    default: return Null{};
    }
}

std::string JoiningText(const Scalar& value) { return IsNull(value) ? std::string() : VariantToText(value); }

}  // namespace

Scalar VariantBinary(Operator op, const VariantOperand& left, const VariantOperand& right, CompareMode mode) {
    const Scalar& a = left.value;
    const Scalar& b = right.value;
    if (op == Operator::Concatenate) {
        if (IsNull(a) && IsNull(b)) return Null{};
        return arithmetic::Joined(JoiningText(a), JoiningText(b));
    }
    if (IsNull(a) || IsNull(b)) return IsLogical(op) ? LogicWithNull(op, a, b) : Null{};
    if (IsComparison(op)) return Holds(op, Order(left, right, mode));
    if (op == Operator::Like) return ApplyBinary(op, VariantToText(a), VariantToText(b), mode);
    switch (op) {
    case Operator::Add: return Add(left, right);
    case Operator::Subtract: return Subtract(a, b);
    default: return Arithmetic(op, a, b);
    }
}

Scalar VariantUnary(Operator op, const Scalar& operand) {
    if (IsNull(operand)) return Null{};
    if (op == Operator::Negate && IsDate(operand)) return AsDate(-std::get<Date>(operand).serial);
    return ApplyUnary(op, Number(operand));
}

bool VariantTruth(const Scalar& value) {
    if (IsNull(value) || IsEmpty(value)) return false;
    return VariantToDouble(value) != 0;
}

}  // namespace vbhost::basic
