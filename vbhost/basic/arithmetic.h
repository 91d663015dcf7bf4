// The operations on each numeric type, with Visual Basic's errors: 6 when a result leaves its
// type's range, 11 for a division by zero (and 6 for zero by zero).
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "vbhost/basic/operators.h"
#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/scalar.h"

namespace vbhost::basic::arithmetic {

// Currency products need the width of two 64-bit counts.
__extension__ using WideInteger = __int128;

inline int16_t Checked16(int32_t value) {
    if (value < -32768 || value > 32767) Raise(ErrorNumber::kOverflow);
    return static_cast<int16_t>(value);
}
inline int32_t Checked32(int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) Raise(ErrorNumber::kOverflow);
    return static_cast<int32_t>(value);
}
inline float CheckedSingle(float value) {
    if (!std::isfinite(value)) Raise(ErrorNumber::kOverflow);
    return value;
}
inline double CheckedDouble(double value) {
    if (!std::isfinite(value)) Raise(ErrorNumber::kOverflow);
    return value;
}
Currency CheckedCurrency(WideInteger scaled);

inline int16_t Add(int16_t a, int16_t b) { return Checked16(int32_t{a} + b); }
inline int32_t Add(int32_t a, int32_t b) { return Checked32(int64_t{a} + b); }
inline float Add(float a, float b) { return CheckedSingle(a + b); }
inline double Add(double a, double b) { return CheckedDouble(a + b); }
inline Currency Add(Currency a, Currency b) { return CheckedCurrency(static_cast<WideInteger>(a.scaled) + b.scaled); }

inline int16_t Subtract(int16_t a, int16_t b) { return Checked16(int32_t{a} - b); }
inline int32_t Subtract(int32_t a, int32_t b) { return Checked32(int64_t{a} - b); }
inline float Subtract(float a, float b) { return CheckedSingle(a - b); }
inline double Subtract(double a, double b) { return CheckedDouble(a - b); }
inline Currency Subtract(Currency a, Currency b) {
    return CheckedCurrency(static_cast<WideInteger>(a.scaled) - b.scaled);
}

inline int16_t Multiply(int16_t a, int16_t b) { return Checked16(int32_t{a} * b); }
inline int32_t Multiply(int32_t a, int32_t b) { return Checked32(int64_t{a} * b); }
inline float Multiply(float a, float b) { return CheckedSingle(a * b); }
inline double Multiply(double a, double b) { return CheckedDouble(a * b); }
Currency Multiply(Currency a, Currency b);

template <typename T>
T Divide(T a, T b) {
    if (b == 0) Raise(a == 0 ? ErrorNumber::kOverflow : ErrorNumber::kDivisionByZero);
    T quotient = a / b;
    if (!std::isfinite(quotient)) Raise(ErrorNumber::kOverflow);
    return quotient;
}

template <typename T>
T IntegerDivide(T a, T b) {
    if (b == 0) Raise(ErrorNumber::kDivisionByZero);
    return static_cast<T>(Checked32(int64_t{a} / b));
}
inline int16_t IntegerDivide(int16_t a, int16_t b) {
    if (b == 0) Raise(ErrorNumber::kDivisionByZero);
    return Checked16(int32_t{a} / b);
}

template <typename T>
T Modulo(T a, T b) {
    if (b == 0) Raise(ErrorNumber::kDivisionByZero);
    return static_cast<T>(int64_t{a} % b);  // the sign of the dividend, as Visual Basic's
}

double Power(double base, double exponent);

inline int16_t Negate(int16_t a) { return Checked16(-int32_t{a}); }
inline int32_t Negate(int32_t a) { return Checked32(-int64_t{a}); }
inline float Negate(float a) { return -a; }
inline double Negate(double a) { return -a; }
inline Currency Negate(Currency a) { return CheckedCurrency(-static_cast<WideInteger>(a.scaled)); }

// -1, 0 or 1; strings by their bytes, unsigned.
template <typename T>
int Compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}
inline int Compare(Currency a, Currency b) { return Compare(a.scaled, b.scaled); }
int Compare(const std::string& a, const std::string& b);
// Option Compare Text: letters of either case (in the ANSI set) the same.
int CompareText(const std::string& a, const std::string& b);
int Compare(const std::string& a, const std::string& b, CompareMode mode);

// Two texts end to end; error 14 beyond the 65,535 characters a string holds.
std::string Joined(const std::string& a, const std::string& b);

template <typename T>
T Imp(T a, T b) {
    return static_cast<T>(~a | b);
}
template <typename T>
T Eqv(T a, T b) {
    return static_cast<T>(~(a ^ b));
}

}  // namespace vbhost::basic::arithmetic

namespace vbhost::basic {

// A comparison's result from the order of its operands (-1, 0, 1): -1 when it holds, else 0.
template <Operator op>
int16_t Holds(int order) {
    bool holds = op == Operator::Equal         ? order == 0
                 : op == Operator::NotEqual    ? order != 0
                 : op == Operator::Less        ? order < 0
                 : op == Operator::Greater     ? order > 0
                 : op == Operator::LessOrEqual ? order <= 0
                                               : order >= 0;
    return static_cast<int16_t>(holds ? -1 : 0);
}
int16_t Holds(Operator op, int order);

// One binary operator on operands already of its operand kind T; the typed tree nodes and the
// run-time path for property values both come here.
template <Operator op, typename T>
auto Operate(const T& a, const T& b) {
    namespace A = arithmetic;
    if constexpr (op == Operator::Add && std::is_same_v<T, std::string>) return A::Joined(a, b);
    else if constexpr (op == Operator::Add) return A::Add(a, b);
    else if constexpr (op == Operator::Subtract) return A::Subtract(a, b);
    else if constexpr (op == Operator::Multiply) return A::Multiply(a, b);
    else if constexpr (op == Operator::Divide) return A::Divide(a, b);
    else if constexpr (op == Operator::IntegerDivide) return A::IntegerDivide(a, b);
    else if constexpr (op == Operator::Modulo) return A::Modulo(a, b);
    else if constexpr (op == Operator::Power) return A::Power(a, b);
    else if constexpr (op == Operator::Concatenate) return A::Joined(a, b);
    else if constexpr (op == Operator::And) return static_cast<T>(a & b);
    else if constexpr (op == Operator::Or) return static_cast<T>(a | b);
    else if constexpr (op == Operator::Xor) return static_cast<T>(a ^ b);
    else if constexpr (op == Operator::Eqv) return A::Eqv(a, b);
    else if constexpr (op == Operator::Imp) return A::Imp(a, b);
    else return Holds<op>(A::Compare(a, b));
}

}  // namespace vbhost::basic
