// Line, Circle, PSet and Scale: their values evaluated in order, handed to the object.
#pragma once
#include <optional>
#include <vector>

#include "vbhost/basic/code_builder.h"
#include "vbhost/basic/expression.h"
#include "vbhost/basic/instruction.h"
#include "vbhost/basic/surroundings.h"

namespace vbhost::basic {

class GraphicsStatement : public Instruction {
public:
    // `values`: null where the program left one out.
    GraphicsStatement(ExpressionNode object, GraphicsCall::Method method, std::optional<CheckedPoint> first,
                      std::optional<CheckedPoint> second, std::vector<ExpressionNode> values, bool box, bool filled)
        : object_(std::move(object)),
          method_(method),
          first_(std::move(first)),
          second_(std::move(second)),
          values_(std::move(values)),
          box_(box),
          filled_(filled) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode object_;
    GraphicsCall::Method method_;
    std::optional<CheckedPoint> first_;
    std::optional<CheckedPoint> second_;
    std::vector<ExpressionNode> values_;
    bool box_;
    bool filled_;
};

}  // namespace vbhost::basic
