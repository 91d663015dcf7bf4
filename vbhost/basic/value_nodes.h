// Expression nodes that compute: constants, the operators on each type, and the operators on
// values whose type shows only at run time.
#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "vbhost/basic/arithmetic.h"
#include "vbhost/basic/expression.h"

namespace vbhost::basic {

template <typename T>
constexpr ValueKind KindOfNative() {
    if constexpr (std::is_same_v<T, int16_t>) return ValueKind::Integer;
    else if constexpr (std::is_same_v<T, int32_t>) return ValueKind::Long;
    else if constexpr (std::is_same_v<T, float>) return ValueKind::Single;
    else if constexpr (std::is_same_v<T, double>) return ValueKind::Double;
    else if constexpr (std::is_same_v<T, Currency>) return ValueKind::Currency;
    else return ValueKind::String;
}

// The value of a node in the C++ type T.
template <typename T>
T ValueOf(const Expression& node, Frame& frame) {
    if constexpr (std::is_same_v<T, int16_t>) return node.IntegerValue(frame);
    else if constexpr (std::is_same_v<T, int32_t>) return node.LongValue(frame);
    else if constexpr (std::is_same_v<T, float>) return node.SingleValue(frame);
    else if constexpr (std::is_same_v<T, double>) return node.DoubleValue(frame);
    else if constexpr (std::is_same_v<T, Currency>) return node.CurrencyValue(frame);
    else return node.StringValue(frame);
}

// A node whose value is a T: it answers the method of T's kind with Compute.
template <typename T>
class Typed : public Expression {
public:
    Typed() : Expression(KindOfNative<T>()) {}
    virtual T Compute(Frame& frame) const = 0;

    int16_t IntegerValue(Frame& frame) const override {
        if constexpr (std::is_same_v<T, int16_t>) return Compute(frame);
        else return Expression::IntegerValue(frame);
    }
    int32_t LongValue(Frame& frame) const override {
        if constexpr (std::is_same_v<T, int32_t>) return Compute(frame);
        else return Expression::LongValue(frame);
    }
    float SingleValue(Frame& frame) const override {
        if constexpr (std::is_same_v<T, float>) return Compute(frame);
        else return Expression::SingleValue(frame);
    }
    double DoubleValue(Frame& frame) const override {
        if constexpr (std::is_same_v<T, double>) return Compute(frame);
        else return Expression::DoubleValue(frame);
    }
    Currency CurrencyValue(Frame& frame) const override {
        if constexpr (std::is_same_v<T, Currency>) return Compute(frame);
        else return Expression::CurrencyValue(frame);
    }
    std::string StringValue(Frame& frame) const override {
        if constexpr (std::is_same_v<T, std::string>) return Compute(frame);
        else return Expression::StringValue(frame);
    }
};

class Literal : public Expression {
public:
    // Null and Empty are Variants.
    explicit Literal(Scalar value)
        : Expression(KindOf(value) <= ValueKind::String ? KindOf(value) : ValueKind::Variant),
          value_(std::move(value)) {}
    const Scalar& value() const { return value_; }
    // A number of its own kind as it is; another converted.
    int16_t IntegerValue(Frame&) const override { return Own<int16_t>(ToInteger); }
    int32_t LongValue(Frame&) const override { return Own<int32_t>(ToLong); }
    float SingleValue(Frame&) const override { return Own<float>(ToSingle); }
    double DoubleValue(Frame&) const override { return Own<double>(ToDouble); }
    Currency CurrencyValue(Frame&) const override { return ToCurrency(value_); }
    std::string StringValue(Frame&) const override { return ToText(value_); }
    Scalar Evaluate(Frame&) const override { return value_; }

private:
    template <typename T>
    T Own(T (*convert)(const Scalar&)) const {
        if (const T* own = std::get_if<T>(&value_)) return *own;
        return convert(value_);
    }
    Scalar value_;
};

template <Operator op, typename T>
class Binary : public Typed<decltype(Operate<op, T>(std::declval<T>(), std::declval<T>()))> {
public:
    using Result = decltype(Operate<op, T>(std::declval<T>(), std::declval<T>()));
    Binary(ExpressionNode left, ExpressionNode right) : left_(std::move(left)), right_(std::move(right)) {}
    Result Compute(Frame& frame) const override {
        T left = ValueOf<T>(*left_, frame);
        T right = ValueOf<T>(*right_, frame);
        return Operate<op, T>(left, right);
    }

private:
    ExpressionNode left_;
    ExpressionNode right_;
};

template <typename T>
class Negation : public Typed<T> {
public:
    explicit Negation(ExpressionNode operand) : operand_(std::move(operand)) {}
    T Compute(Frame& frame) const override { return arithmetic::Negate(ValueOf<T>(*operand_, frame)); }

private:
    ExpressionNode operand_;
};

template <typename T>
class BitwiseNot : public Typed<T> {
public:
    explicit BitwiseNot(ExpressionNode operand) : operand_(std::move(operand)) {}
    T Compute(Frame& frame) const override { return static_cast<T>(~ValueOf<T>(*operand_, frame)); }

private:
    ExpressionNode operand_;
};

// A value as & joins it: numbers written as Str$ writes them, without the blank.
std::string TextForJoining(const Expression& node, Frame& frame);

// & of any two values.
class Concatenation : public Typed<std::string> {
public:
    Concatenation(ExpressionNode left, ExpressionNode right) : left_(std::move(left)), right_(std::move(right)) {}
    std::string Compute(Frame& frame) const override;
    const Expression& left() const { return *left_; }
    Expression& left() { return *left_; }
    const Expression& right() const { return *right_; }
    // The operands, for a builder that joins them its own way; the node is spent.
    std::pair<ExpressionNode, ExpressionNode> TakeOperands() { return {std::move(left_), std::move(right_)}; }

private:
    ExpressionNode left_;
    ExpressionNode right_;
};

// An operator whose operands' kinds are taken at run time: of kind Variant (a Variant on a side)
// by Visual Basic's Variant rules, of kind Dynamic (a property value on a side) by the typed ones.
class RunTimeBinary : public Expression {
public:
    RunTimeBinary(ValueKind kind, Operator op, ExpressionNode left, ExpressionNode right, CompareMode mode)
        : Expression(kind), op_(op), left_(std::move(left)), right_(std::move(right)), mode_(mode) {}
    Scalar Evaluate(Frame& frame) const override;

private:
    Operator op_;
    ExpressionNode left_;
    ExpressionNode right_;
    CompareMode mode_;
};

class RunTimeUnary : public Expression {
public:
    RunTimeUnary(ValueKind kind, Operator op, ExpressionNode operand)
        : Expression(kind), op_(op), operand_(std::move(operand)) {}
    Scalar Evaluate(Frame& frame) const override;

private:
    Operator op_;
    ExpressionNode operand_;
};

// Two texts compared without regard to case (Option Compare Text).
template <Operator op>
class TextComparison : public Typed<int16_t> {
public:
    TextComparison(ExpressionNode left, ExpressionNode right) : left_(std::move(left)), right_(std::move(right)) {}
    int16_t Compute(Frame& frame) const override {
        std::string left = left_->StringValue(frame);
        return Holds<op>(arithmetic::CompareText(left, right_->StringValue(frame)));
    }

private:
    ExpressionNode left_;
    ExpressionNode right_;
};

// A condition (If, While, Until): any number other than 0 is true.
bool IsTrue(const Expression& condition, Frame& frame);

}  // namespace vbhost::basic
