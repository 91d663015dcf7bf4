// Expression nodes with storage: variables of a frame or of the program, array elements, record
// fields; and the arrays themselves, for LBound, UBound, ReDim, Erase and A() arguments.
#pragma once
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

private:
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

private:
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
