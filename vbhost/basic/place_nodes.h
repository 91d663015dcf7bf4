// Expression nodes with storage: variables of a frame or of the program, array elements, record
// fields; and the arrays themselves, for LBound, UBound, ReDim, Erase and A() arguments.
#pragma once
#include <cstring>
#include <vector>

#include "vbhost/basic/expression.h"
#include "vbhost/basic/runtime.h"
#include "win16/memory/far_memory.h"

namespace vbhost::basic {

class LocalVariable : public Place {
public:
    LocalVariable(const TypeRef& type, uint16_t slot) : Place(type), slot_(slot) {}
    uint16_t slot() const { return slot_; }
    win16::SEGPTR Address(Frame& frame) const override { return frame.slots[slot_].address; }
    win16::BYTE* Storage(Frame& frame) const override { return frame.slots[slot_].bytes; }

    // A number of the variable's own type straight from its storage; another through Place's
    // conversions.
    int16_t IntegerValue(Frame& frame) const override {
        if (const win16::BYTE* bytes = Own(frame, BaseType::Integer)) return Read<int16_t>(bytes);
        return Place::IntegerValue(frame);
    }
    int32_t LongValue(Frame& frame) const override {
        if (const win16::BYTE* bytes = Own(frame, BaseType::Long)) return Read<int32_t>(bytes);
        return Place::LongValue(frame);
    }
    float SingleValue(Frame& frame) const override {
        if (const win16::BYTE* bytes = Own(frame, BaseType::Single)) return Read<float>(bytes);
        return Place::SingleValue(frame);
    }
    double DoubleValue(Frame& frame) const override {
        if (const win16::BYTE* bytes = Own(frame, BaseType::Double)) return Read<double>(bytes);
        return Place::DoubleValue(frame);
    }

private:
    const win16::BYTE* Own(Frame& frame, BaseType base) const {
        return type().base == base ? frame.slots[slot_].bytes : nullptr;
    }
    template <typename T>
    static T Read(const win16::BYTE* bytes) {
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    uint16_t slot_;
};

class StaticVariable : public Place {
public:
    StaticVariable(const TypeRef& type, uint16_t slot) : Place(type), slot_(slot) {}
    uint16_t slot() const { return slot_; }
    win16::SEGPTR Address(Frame& frame) const override { return frame.runtime.StaticSlot(frame, slot_).address; }
    win16::BYTE* Storage(Frame& frame) const override { return frame.runtime.StaticSlot(frame, slot_).bytes; }

private:
    uint16_t slot_;
};

// Where an array is: a slot of the frame or of static storage.
class ArrayAccess {
public:
    ArrayAccess(const TypeRef& element, bool local, uint16_t slot) : element_(element), local_(local), slot_(slot) {}
    const TypeRef& element() const { return element_; }
    ArrayStorage& Storage(Frame& frame) const {
        return *(local_ ? frame.slots[slot_] : frame.runtime.StaticSlot(frame, slot_)).array;
    }

private:
    TypeRef element_;
    bool local_;
    uint16_t slot_;
};

class ArrayElement : public Place {
public:
    ArrayElement(ArrayAccess array, std::vector<ExpressionNode> indexes)
        : Place(array.element()), array_(array), indexes_(std::move(indexes)) {}
    win16::SEGPTR Address(Frame& frame) const override;
    win16::BYTE* Storage(Frame& frame) const override;

private:
    win16::SEGPTR ElementOf(Frame& frame, const ArrayStorage& array) const;
    ArrayAccess array_;
    std::vector<ExpressionNode> indexes_;
};

// A record's field; a String field's address is its string's slot, as a String variable's is.
class Field : public Place {
public:
    Field(ExpressionNode record, const RecordField& field)
        : Place(field.type), record_(std::move(record)), offset_(field.offset) {}
    win16::SEGPTR Address(Frame& frame) const override;

private:
    ExpressionNode record_;
    win16::WORD offset_;
};

// LBound and UBound.
class ArrayBoundOf : public Expression {
public:
    ArrayBoundOf(ArrayAccess array, ExpressionNode dimension, bool upper)
        : Expression(ValueKind::Integer), array_(array), dimension_(std::move(dimension)), upper_(upper) {}
    int16_t IntegerValue(Frame& frame) const override;

private:
    ArrayAccess array_;
    ExpressionNode dimension_;  // none: the first
    bool upper_;
};

}  // namespace vbhost::basic
