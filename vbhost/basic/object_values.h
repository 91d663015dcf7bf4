// Forms and controls as values (Visual Basic 2.0 and 3.0): object variables and Nothing, Set, Is
// and TypeOf, the Forms and Controls collections, and the active form and control. Naming
// anything through Nothing is error 91.
#pragma once
#include <string>

#include "vbhost/basic/expression.h"
#include "vbhost/basic/instruction.h"
#include "vbhost/basic/place_nodes.h"

namespace vbhost::basic {

// Where an object is held: a variable, or an element of an array. One As New Form1 (`newForm`) is
// a new instance of the form when it is first used.
class ObjectPlace : public Expression {
public:
    explicit ObjectPlace(std::string newForm) : Expression(ValueKind::Object), newForm_(std::move(newForm)) {}
    ObjectName ObjectValue(Frame& frame) const override;
    ObjectName ObjectOrNothing(Frame& frame) const override { return Held(frame); }
    virtual ObjectName& Held(Frame& frame) const = 0;

private:
    std::string newForm_;
};

// A variable As Form, As Control or As a class (a parameter's too): of the frame, or static.
class ObjectVariable : public ObjectPlace {
public:
    ObjectVariable(bool local, uint16_t slot, std::string newForm = {})
        : ObjectPlace(std::move(newForm)), local_(local), slot_(slot) {}
    ObjectName& Held(Frame& frame) const override;

private:
    bool local_;
    uint16_t slot_;
};

// An element of an array As Form, As Control or As a class.
class ObjectElement : public ObjectPlace {
public:
    ObjectElement(ArrayAccess array, std::vector<ExpressionNode> indexes, std::string newForm)
        : ObjectPlace(std::move(newForm)), array_(array), indexes_(std::move(indexes)) {}
    ObjectName& Held(Frame& frame) const override;

private:
    ArrayAccess array_;
    std::vector<ExpressionNode> indexes_;
};

// New Form1: an instance of the form of its own.
class NewForm : public Expression {
public:
    explicit NewForm(std::string form) : Expression(ValueKind::Object), form_(std::move(form)) {}
    ObjectName ObjectValue(Frame& frame) const override;

private:
    std::string form_;
};

class NothingObject : public Expression {
public:
    NothingObject() : Expression(ValueKind::Object) {}
    ObjectName ObjectValue(Frame&) const override;
    ObjectName ObjectOrNothing(Frame&) const override { return {}; }
};

// Set x = object: `objectClass` is what the variable takes ("" any control, "Form" any form, a
// class or a form's name): error 13 for an object of another.
class SetObject : public Instruction {
public:
    SetObject(ExpressionNode target, ExpressionNode value, std::string objectClass)
        : target_(std::move(target)), value_(std::move(value)), objectClass_(std::move(objectClass)) {}
    size_t Execute(Frame& frame, size_t here) const override;

private:
    ExpressionNode target_;
    ExpressionNode value_;
    std::string objectClass_;
};

// Whether the object is of the class, as TypeOf and As Class ask.
bool IsOfClass(Frame& frame, const ObjectName& object, const std::string& objectClass);

class ObjectsAreSame : public Expression {
public:
    ObjectsAreSame(ExpressionNode left, ExpressionNode right)
        : Expression(ValueKind::Integer), left_(std::move(left)), right_(std::move(right)) {}
    int16_t IntegerValue(Frame& frame) const override;

private:
    ExpressionNode left_;
    ExpressionNode right_;
};

class TypeOfTest : public Expression {
public:
    TypeOfTest(ExpressionNode object, std::string objectClass)
        : Expression(ValueKind::Integer), object_(std::move(object)), objectClass_(std::move(objectClass)) {}
    int16_t IntegerValue(Frame& frame) const override;

private:
    ExpressionNode object_;
    std::string objectClass_;
};

// Forms(i), or a form's Controls(i) (`form` set).
class CollectionItem : public Expression {
public:
    CollectionItem(ExpressionNode form, ExpressionNode index)
        : Expression(ValueKind::Object), form_(std::move(form)), index_(std::move(index)) {}
    ObjectName ObjectValue(Frame& frame) const override;

private:
    ExpressionNode form_;  // none: the Forms collection
    ExpressionNode index_;
};

// Forms.Count, or a form's Controls.Count.
class CollectionCount : public Expression {
public:
    explicit CollectionCount(ExpressionNode form) : Expression(ValueKind::Integer), form_(std::move(form)) {}
    int16_t IntegerValue(Frame& frame) const override;

private:
    ExpressionNode form_;
};

// A control's Parent: the form it is on.
class ParentOf : public Expression {
public:
    explicit ParentOf(ExpressionNode control) : Expression(ValueKind::Object), control_(std::move(control)) {}
    ObjectName ObjectValue(Frame& frame) const override;

private:
    ExpressionNode control_;
};

// Screen.ActiveForm, Screen.ActiveControl, a form's ActiveControl, or an MDI form's ActiveForm.
class ActiveObject : public Expression {
public:
    enum class Which : uint8_t { Form, Control };
    ActiveObject(Which which, ExpressionNode form)
        : Expression(ValueKind::Object), which_(which), form_(std::move(form)) {}
    ObjectName ObjectValue(Frame& frame) const override;
    ObjectName ObjectOrNothing(Frame& frame) const override;

private:
    Which which_;
    ExpressionNode form_;  // none: the screen's
};

}  // namespace vbhost::basic
