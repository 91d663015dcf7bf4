#include "vbhost/basic/object_values.h"

#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/runtime.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

ObjectName Set(ObjectName object) {
    if (object.form.empty()) Raise(ErrorNumber::kObjectVariableNotSet);
    return object;
}

// The form an object is, or is on.
ObjectName FormOf(ObjectName object) {
    object.control.clear();
    object.index.reset();
    return object;
}

}  // namespace

ObjectName& ObjectVariable::Held(Frame& frame) const {
    return local_ ? frame.objects[slot_] : frame.runtime.StaticObject(frame, slot_);
}

ObjectName& ObjectElement::Held(Frame& frame) const {
    std::vector<int32_t> indexes;
    for (const ExpressionNode& index : indexes_) indexes.push_back(index->LongValue(frame));
    return frame.runtime.ObjectElement(array_.Storage(frame), indexes);
}

ObjectName ObjectPlace::ObjectValue(Frame& frame) const {
    ObjectName& held = Held(frame);
    if (held.form.empty() && !newForm_.empty()) held = {newForm_, "", std::nullopt, frame.runtime.NewInstance()};
    return Set(held);
}

ObjectName NewForm::ObjectValue(Frame& frame) const { return {form_, "", std::nullopt, frame.runtime.NewInstance()}; }

ObjectName NothingObject::ObjectValue(Frame&) const { Raise(ErrorNumber::kObjectVariableNotSet); }

bool IsOfClass(Frame& frame, const ObjectName& object, const std::string& objectClass) {
    bool form = object.control.empty();
    if (objectClass.empty() || SameName(objectClass, "Control")) return !form;
    if (SameName(objectClass, "Form")) return form;
    if (form && SameName(objectClass, object.form)) return true;
    return SameName(frame.runtime.surroundings.ClassOf(object), objectClass);
}

size_t SetObject::Execute(Frame& frame, size_t here) const {
    ObjectName object = value_->ObjectOrNothing(frame);
    if (!object.form.empty() && !IsOfClass(frame, object, objectClass_)) Raise(ErrorNumber::kTypeMismatch);
    static_cast<const ObjectPlace&>(*target_).Held(frame) = std::move(object);
    return here + 1;
}

int16_t ObjectsAreSame::IntegerValue(Frame& frame) const {
    ObjectName left = left_->ObjectOrNothing(frame);
    return static_cast<int16_t>(left == right_->ObjectOrNothing(frame) ? -1 : 0);
}

int16_t TypeOfTest::IntegerValue(Frame& frame) const {
    return static_cast<int16_t>(IsOfClass(frame, object_->ObjectValue(frame), objectClass_) ? -1 : 0);
}

ObjectName CollectionItem::ObjectValue(Frame& frame) const {
    Surroundings& surroundings = frame.runtime.surroundings;
    int16_t index = index_->IntegerValue(frame);
    if (!form_) return surroundings.FormAt(index);
    return surroundings.ControlAt(FormOf(form_->ObjectValue(frame)), index);
}

int16_t CollectionCount::IntegerValue(Frame& frame) const {
    Surroundings& surroundings = frame.runtime.surroundings;
    if (!form_) return surroundings.FormCount();
    return surroundings.ControlCount(FormOf(form_->ObjectValue(frame)));
}

ObjectName ParentOf::ObjectValue(Frame& frame) const { return FormOf(control_->ObjectValue(frame)); }

ObjectName ActiveObject::ObjectOrNothing(Frame& frame) const {
    Surroundings& surroundings = frame.runtime.surroundings;
    const ObjectName form = form_ ? FormOf(form_->ObjectValue(frame)) : ObjectName{};
    if (which_ == Which::Form) return surroundings.ActiveForm(form);
    return surroundings.ActiveControl(form);
}

ObjectName ActiveObject::ObjectValue(Frame& frame) const { return Set(ObjectOrNothing(frame)); }

}  // namespace vbhost::basic
