// Print to the Debug window, a form or picture box, or a file; and Write #.
#pragma once
#include <vector>

#include "vbhost/basic/code_builder.h"
#include "vbhost/basic/expression.h"
#include "vbhost/basic/instruction.h"
#include "vbhost/basic/syntax.h"

namespace vbhost::basic {

class PrintStatement : public Instruction {
public:
    using Target = PrintTarget;
    // `destination`: the object for Object, the file number for File.
    PrintStatement(Target target, ExpressionNode destination, std::vector<PrintItem> items)
        : target_(target), destination_(std::move(destination)), items_(std::move(items)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    PrintList Build(Frame& frame) const;
    Target target_;
    ExpressionNode destination_;
    std::vector<PrintItem> items_;
};

// Write #n, values: texts in quotes, numbers without blanks, commas between, CR LF after.
class WriteStatement : public Instruction {
public:
    WriteStatement(ExpressionNode number, std::vector<ExpressionNode> values)
        : number_(std::move(number)), values_(std::move(values)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode number_;
    std::vector<ExpressionNode> values_;
};

}  // namespace vbhost::basic
