// The checked expressions the interpreter evaluates. Each node has its kind from the checker and
// gives its value through the method of that kind; asking a node for another kind converts, as
// Visual Basic converts (Dynamic and Variant nodes, whose kind shows only at run time, give a
// Scalar; a Variant's converts by the Variant's rules).
#pragma once
#include <cstring>
#include <memory>
#include <string>

#include "vbhost/basic/scalar.h"
#include "vbhost/basic/surroundings.h"
#include "vbhost/types.h"
#include "win16/types.h"

namespace vbhost::basic {

class Frame;
class Place;

class Expression {
public:
    explicit Expression(ValueKind kind) : kind_(kind) {}
    virtual ~Expression() = default;
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    ValueKind kind() const { return kind_; }

    virtual int16_t IntegerValue(Frame& frame) const;
    virtual int32_t LongValue(Frame& frame) const;
    virtual float SingleValue(Frame& frame) const;
    virtual double DoubleValue(Frame& frame) const;
    virtual Currency CurrencyValue(Frame& frame) const;
    virtual std::string StringValue(Frame& frame) const;
    virtual Scalar Evaluate(Frame& frame) const;
    virtual ObjectName ObjectValue(Frame& frame) const;
    // The object, or Nothing (an empty name) where ObjectValue would be error 91: for Set and Is.
    virtual ObjectName ObjectOrNothing(Frame& frame) const { return ObjectValue(frame); }

    // A variable, array element or record field: something with an address.
    virtual const Place* AsPlace() const { return nullptr; }

private:
    ValueKind kind_;
};

using ExpressionNode = std::unique_ptr<Expression>;

// Storage with a far address: numbers, fixed strings and records in the program's data
// segments; a String's address is its HostString.
class Place : public Expression {
public:
    explicit Place(const TypeRef& type);
    const TypeRef& type() const { return type_; }
    const Place* AsPlace() const override { return this; }

    virtual win16::SEGPTR Address(Frame& frame) const = 0;
    // The storage itself where the place knows it without the selector table (its own slot).
    virtual win16::BYTE* Storage(Frame&) const { return nullptr; }

    // A number of this place's own type.
    template <typename T>
    T LoadNumber(Frame& frame) const {
        T value;
        std::memcpy(&value, BytesOf(frame, sizeof value), sizeof value);
        return value;
    }
    template <typename T>
    void StoreNumber(Frame& frame, T value) const {
        std::memcpy(BytesOf(frame, sizeof value), &value, sizeof value);
    }
    // The number changed where it lies, found once; its new value.
    template <typename T, typename Change>
    T UpdateNumber(Frame& frame, Change change) const {
        win16::BYTE* bytes = BytesOf(frame, sizeof(T));
        T value;
        std::memcpy(&value, bytes, sizeof value);
        value = change(value);
        std::memcpy(bytes, &value, sizeof value);
        return value;
    }

    int16_t IntegerValue(Frame& frame) const override;
    int32_t LongValue(Frame& frame) const override;
    float SingleValue(Frame& frame) const override;
    double DoubleValue(Frame& frame) const override;
    Currency CurrencyValue(Frame& frame) const override;
    std::string StringValue(Frame& frame) const override;
    Scalar Evaluate(Frame& frame) const override;

    // Assignment of a value of this place's kind (String for fixed strings); records copy.
    void Store(Frame& frame, const Expression& value) const;
    void StoreScalar(Frame& frame, const Scalar& value) const;

private:
    win16::BYTE* BytesOf(Frame& frame, win16::DWORD size) const {
        if (win16::BYTE* storage = Storage(frame)) return storage;
        return AddressedBytes(frame, size);
    }
    win16::BYTE* AddressedBytes(Frame& frame, win16::DWORD size) const;
    TypeRef type_;
};

// The kind an expression of a variable of this type has.
ValueKind KindOfType(const TypeRef& type);

}  // namespace vbhost::basic
