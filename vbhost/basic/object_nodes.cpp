#include "vbhost/basic/object_nodes.h"

#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/runtime.h"

namespace vbhost::basic {

std::vector<Scalar> ValuesOf(const std::vector<ExpressionNode>& expressions, Frame& frame) {
    std::vector<Scalar> values;
    values.reserve(expressions.size());
    for (const ExpressionNode& expression : expressions) values.push_back(expression->Evaluate(frame));
    return values;
}

ObjectName ObjectReference::ObjectValue(Frame& frame) const {
    ObjectName name{formName_, control_, std::nullopt};
    if (ofMe_ && !frame.me.form.empty()) {
        name.form = frame.me.form;
        name.instance = frame.me.instance;
    }
    if (form_) {
        ObjectName form = form_->ObjectValue(frame);
        if (!form.control.empty()) Raise(ErrorNumber::kObjectRequired);
        name.form = form.form;
        name.instance = form.instance;
    }
    if (index_) name.index = index_->IntegerValue(frame);
    return name;
}

Scalar ObjectHandle::Evaluate(Frame& frame) const {
    return static_cast<int32_t>(frame.runtime.surroundings.HandleOf(object_->ObjectValue(frame)));
}

Scalar PropertyRead::Evaluate(Frame& frame) const {
    ObjectName object = object_->ObjectValue(frame);
    std::vector<Scalar> indexes = ValuesOf(indexes_, frame);
    return frame.runtime.surroundings.GetProperty(object, name_, indexes);
}

PropertyRead::Parts PropertyRead::Take() && { return {std::move(object_), std::move(name_), std::move(indexes_)}; }

size_t PropertyAssign::Execute(Frame& frame, size_t here) const {
    Scalar value = value_->Evaluate(frame);
    ObjectName object = object_->ObjectValue(frame);
    std::vector<Scalar> indexes = ValuesOf(indexes_, frame);
    frame.runtime.surroundings.SetProperty(object, name_, indexes, value, conversion_);
    return here + 1;
}

size_t MethodCall::Execute(Frame& frame, size_t here) const {
    ObjectName object = object_->ObjectValue(frame);
    std::vector<Scalar> arguments = ValuesOf(arguments_, frame);
    frame.runtime.surroundings.CallMethod(object, name_, arguments);
    frame.runtime.Poll();  // Show of a form, Refresh and the like let events run
    return here + 1;
}

size_t LoadOrUnload::Execute(Frame& frame, size_t here) const {
    ObjectName object = object_->ObjectValue(frame);
    if (unload_) frame.runtime.surroundings.Unload(object);
    else frame.runtime.surroundings.Load(object);
    return here + 1;
}

}  // namespace vbhost::basic
