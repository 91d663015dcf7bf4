// Instructions that change variables: assignment, LSet and RSet, the Mid$ statement, Err =,
// ReDim and Erase; and a call whose result is not wanted.
#pragma once
#include <vector>

#include "vbhost/basic/code_builder.h"
#include "vbhost/basic/expression.h"
#include "vbhost/basic/instruction.h"
#include "vbhost/basic/place_nodes.h"

namespace vbhost::basic {

class Assign : public Instruction {
public:
    Assign(ExpressionNode target, ExpressionNode value) : target_(std::move(target)), value_(std::move(value)) {}
    size_t Execute(Frame& frame, size_t here) const override {
        place_.Store(frame, *value_);
        return here + 1;
    }

private:
    ExpressionNode target_;
    const Place& place_ = *target_->AsPlace();
    ExpressionNode value_;
};

// s = s & a & b: the pieces joined to the String variable's own characters where they lie in
// the string space, so that a string built piece by piece is not copied at each piece.
class AppendAssign : public Instruction {
public:
    AppendAssign(ExpressionNode target, std::vector<ExpressionNode> pieces)
        : target_(std::move(target)), pieces_(std::move(pieces)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode target_;
    std::vector<ExpressionNode> pieces_;
};

// LSet and RSet of a string: the text goes left or right in the variable's present length.
class AlignedAssign : public Instruction {
public:
    AlignedAssign(ExpressionNode target, ExpressionNode value, bool right)
        : target_(std::move(target)), value_(std::move(value)), right_(right) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode target_;
    ExpressionNode value_;
    bool right_;
};

// Mid$(s, start[, length]) = text: characters replaced in place; the length stays.
class MidAssign : public Instruction {
public:
    MidAssign(ExpressionNode target, ExpressionNode start, ExpressionNode length, ExpressionNode value)
        : target_(std::move(target)), start_(std::move(start)), length_(std::move(length)), value_(std::move(value)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode target_;
    ExpressionNode start_;
    ExpressionNode length_;  // none: as much of the text as fits
    ExpressionNode value_;
};

class SetErr : public Instruction {
public:
    explicit SetErr(ExpressionNode number) : number_(std::move(number)) {}
    size_t Execute(Frame& frame, size_t here) const override {
        frame.runtime.errorNumber = number_->IntegerValue(frame);
        return here + 1;
    }

private:
    ExpressionNode number_;
};

// ReDim; with Preserve the elements both bounds hold keep their values.
class ReDim : public Instruction {
public:
    ReDim(ArrayAccess array, std::vector<BoundExpressions> bounds, int16_t base, bool preserve)
        : array_(array), bounds_(std::move(bounds)), base_(base), preserve_(preserve) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ArrayAccess array_;
    std::vector<BoundExpressions> bounds_;
    int16_t base_;
    bool preserve_;
};

// Erase: a dynamic array loses its elements; a fixed one's are zeroed or emptied.
class Erase : public Instruction {
public:
    explicit Erase(ArrayAccess array) : array_(array) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ArrayAccess array_;
};

class Discard : public Instruction {
public:
    explicit Discard(ExpressionNode call) : call_(std::move(call)) {}
    size_t Execute(Frame& frame, size_t here) const override {
        call_->Evaluate(frame);
        return here + 1;
    }

private:
    ExpressionNode call_;
};

}  // namespace vbhost::basic
