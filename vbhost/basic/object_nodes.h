// Forms and controls in expressions and statements: the objects themselves, their properties
// read and assigned, their methods, Load and Unload; all of it through the Surroundings.
#pragma once
#include <string>
#include <vector>

#include "vbhost/basic/expression.h"
#include "vbhost/basic/instruction.h"
#include "vbhost/basic/surroundings.h"

namespace vbhost::basic {

// A form or a control by name; the form may be one only the running program knows (F!Text1 for a
// parameter F As Form), and then it comes from `form`; or (`ofMe`) the instance of the form that
// the code runs for, Me.
class ObjectReference : public Expression {
public:
    ObjectReference(std::string formName, std::string control, ExpressionNode index = nullptr,
                    ExpressionNode form = nullptr, bool ofMe = false)
        : Expression(ValueKind::Object),
          formName_(std::move(formName)),
          control_(std::move(control)),
          index_(std::move(index)),
          form_(std::move(form)),
          ofMe_(ofMe) {}
    ObjectName ObjectValue(Frame& frame) const override;

private:
    std::string formName_;
    std::string control_;
    ExpressionNode index_;  // an element of a control array
    ExpressionNode form_;
    bool ofMe_;
};

// A form or control handed to a method that takes the object itself (PopupMenu mnuFile): its
// ControlHandle, as a Long.
class ObjectHandle : public Expression {
public:
    explicit ObjectHandle(ExpressionNode object) : Expression(ValueKind::Long), object_(std::move(object)) {}
    Scalar Evaluate(Frame& frame) const override;

private:
    ExpressionNode object_;
};

class PropertyRead : public Expression {
public:
    PropertyRead(ExpressionNode object, std::string name, std::vector<ExpressionNode> indexes)
        : Expression(ValueKind::Dynamic),
          object_(std::move(object)),
          name_(std::move(name)),
          indexes_(std::move(indexes)) {}
    Scalar Evaluate(Frame& frame) const override;
    // What the read is made of: the checker turns a read it resolved into an assignment.
    struct Parts {
        ExpressionNode object;
        std::string name;
        std::vector<ExpressionNode> indexes;
    };
    Parts Take() &&;

private:
    ExpressionNode object_;
    std::string name_;
    std::vector<ExpressionNode> indexes_;
};

class PropertyAssign : public Instruction {
public:
    PropertyAssign(ExpressionNode object, std::string name, std::vector<ExpressionNode> indexes, ExpressionNode value,
                   Conversion conversion)
        : object_(std::move(object)),
          name_(std::move(name)),
          indexes_(std::move(indexes)),
          value_(std::move(value)),
          conversion_(conversion) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode object_;
    std::string name_;
    std::vector<ExpressionNode> indexes_;
    ExpressionNode value_;
    Conversion conversion_;
};

class MethodCall : public Instruction {
public:
    MethodCall(ExpressionNode object, std::string name, std::vector<ExpressionNode> arguments)
        : object_(std::move(object)), name_(std::move(name)), arguments_(std::move(arguments)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode object_;
    std::string name_;
    std::vector<ExpressionNode> arguments_;
};

class LoadOrUnload : public Instruction {
public:
    LoadOrUnload(ExpressionNode object, bool unload) : object_(std::move(object)), unload_(unload) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode object_;
    bool unload_;
};

// The values of a list of expressions, in order.
std::vector<Scalar> ValuesOf(const std::vector<ExpressionNode>& expressions, Frame& frame);

}  // namespace vbhost::basic
