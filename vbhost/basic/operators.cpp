#include "vbhost/basic/operators.h"

#include "vbhost/basic/arithmetic.h"
#include "vbhost/basic/like_pattern.h"
#include "vbhost/basic/number_text.h"

namespace vbhost::basic {

namespace {

int Rank(ValueKind kind) { return static_cast<int>(kind); }

ValueKind Promoted(ValueKind left, ValueKind right) {
    if ((left == ValueKind::Single && right == ValueKind::Long) ||
        (left == ValueKind::Long && right == ValueKind::Single))
        return ValueKind::Double;
    return Rank(left) >= Rank(right) ? left : right;
}

ValueKind IntegerOrLong(ValueKind left, ValueKind right) {
    return left == ValueKind::Integer && right == ValueKind::Integer ? ValueKind::Integer : ValueKind::Long;
}

bool SingleWorthy(ValueKind kind) { return kind == ValueKind::Integer || kind == ValueKind::Single; }

template <typename T>
Scalar ApplyTyped(Operator op, const T& a, const T& b) {
    switch (op) {
    case Operator::Equal: return Operate<Operator::Equal>(a, b);
    case Operator::NotEqual: return Operate<Operator::NotEqual>(a, b);
    case Operator::Less: return Operate<Operator::Less>(a, b);
    case Operator::Greater: return Operate<Operator::Greater>(a, b);
    case Operator::LessOrEqual: return Operate<Operator::LessOrEqual>(a, b);
    case Operator::GreaterOrEqual: return Operate<Operator::GreaterOrEqual>(a, b);
    default: break;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return arithmetic::Joined(a, b);  // + and & of two texts
    } else {
        switch (op) {
        case Operator::Add: return Operate<Operator::Add>(a, b);
        case Operator::Subtract: return Operate<Operator::Subtract>(a, b);
        case Operator::Multiply: return Operate<Operator::Multiply>(a, b);
        default: break;
        }
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            if (op == Operator::Divide) return Operate<Operator::Divide>(a, b);
            if (op == Operator::Power) return Operate<Operator::Power>(a, b);
        }
        if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t>) {
            switch (op) {
            case Operator::IntegerDivide: return Operate<Operator::IntegerDivide>(a, b);
            case Operator::Modulo: return Operate<Operator::Modulo>(a, b);
            case Operator::And: return Operate<Operator::And>(a, b);
            case Operator::Or: return Operate<Operator::Or>(a, b);
            case Operator::Xor: return Operate<Operator::Xor>(a, b);
            case Operator::Eqv: return Operate<Operator::Eqv>(a, b);
            case Operator::Imp: return Operate<Operator::Imp>(a, b);
            default: break;
            }
        }
        Raise(ErrorNumber::kTypeMismatch);
    }
}

std::string ConcatenationText(const Scalar& value) {
    return KindOf(value) == ValueKind::String ? std::get<std::string>(value) : NumberText(value);
}

}  // namespace

const char* OperatorText(Operator op) {
    static const char* const kTexts[] = {"^", "-",  "*",  "/",  "\\",   "Mod", "+",   "-",  "&",   "=",   "<>", "<",
                                         ">", "<=", ">=", "Is", "Like", "Not", "And", "Or", "Xor", "Eqv", "Imp"};
    return kTexts[static_cast<int>(op)];
}

bool IsComparison(Operator op) { return op >= Operator::Equal && op <= Operator::GreaterOrEqual; }
bool IsLogical(Operator op) { return op >= Operator::Not; }

ValueKind OperandKind(Operator op, ValueKind left, ValueKind right) {
    if (op == Operator::Concatenate)
        return left <= ValueKind::String && right <= ValueKind::String ? ValueKind::String : ValueKind::None;
    if (op == Operator::Negate) return IsNumeric(left) ? left : ValueKind::None;
    if (op == Operator::Not) return IsNumeric(left) ? IntegerOrLong(left, left) : ValueKind::None;
    bool texts = left == ValueKind::String && right == ValueKind::String;
    if (texts && (op == Operator::Add || IsComparison(op))) return ValueKind::String;
    if (!IsNumeric(left) || !IsNumeric(right)) return ValueKind::None;
    switch (op) {
    case Operator::Divide: return SingleWorthy(left) && SingleWorthy(right) ? ValueKind::Single : ValueKind::Double;
    case Operator::Power: return ValueKind::Double;
    case Operator::IntegerDivide:
    case Operator::Modulo: return IntegerOrLong(left, right);
    default: return IsLogical(op) ? IntegerOrLong(left, right) : Promoted(left, right);
    }
}

ValueKind ResultKind(Operator op, ValueKind operands) {
    if (IsComparison(op)) return ValueKind::Integer;
    return operands;
}

Scalar ApplyBinary(Operator op, const Scalar& left, const Scalar& right, CompareMode mode) {
    if (op == Operator::Like) return static_cast<int16_t>(MatchesPattern(ToText(left), ToText(right), mode) ? -1 : 0);
    ValueKind kind = OperandKind(op, KindOf(left), KindOf(right));
    if (op == Operator::Concatenate) return arithmetic::Joined(ConcatenationText(left), ConcatenationText(right));
    switch (kind) {
    case ValueKind::Integer: return ApplyTyped(op, ToInteger(left), ToInteger(right));
    case ValueKind::Long: return ApplyTyped(op, ToLong(left), ToLong(right));
    case ValueKind::Single: return ApplyTyped(op, ToSingle(left), ToSingle(right));
    case ValueKind::Double: return ApplyTyped(op, ToDouble(left), ToDouble(right));
    case ValueKind::Currency: return ApplyTyped(op, ToCurrency(left), ToCurrency(right));
    case ValueKind::String:
        if (IsComparison(op)) return Holds(op, arithmetic::Compare(ToText(left), ToText(right), mode));
        return ApplyTyped(op, ToText(left), ToText(right));
    default: Raise(ErrorNumber::kTypeMismatch);
    }
}

Scalar ApplyUnary(Operator op, const Scalar& operand) {
    ValueKind kind = OperandKind(op, KindOf(operand), KindOf(operand));
    Scalar value = ConvertTo(operand, kind == ValueKind::None ? ValueKind::String : kind);
    return std::visit(
        [op](const auto& held) -> Scalar {
            using T = std::decay_t<decltype(held)>;
            if constexpr (!std::is_arithmetic_v<T> && !std::is_same_v<T, Currency>) {
                Raise(ErrorNumber::kTypeMismatch);
            } else {
                if (op == Operator::Negate) return arithmetic::Negate(held);
                if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t>) return static_cast<T>(~held);
                Raise(ErrorNumber::kTypeMismatch);
            }
        },
        value);
}

}  // namespace vbhost::basic
