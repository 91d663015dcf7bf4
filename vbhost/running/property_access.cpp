#include "vbhost/running/property_access.h"

#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/variant_values.h"
#include "vbhost/forms/property_value.h"
#include "vbhost/running/drawing_queries.h"
#include "vbhost/running/run_time_properties.h"

namespace vbhost {

namespace {

using basic::Scalar;

std::string_view NameOrDefault(const Control& control, std::string_view name) {
    if (!name.empty()) return name;
    if (control.controlClass->defaultProperty.empty()) basic::Raise(basic::ErrorNumber::kInvalidObjectUse);
    return control.controlClass->defaultProperty;
}

Scalar ToScalar(const PropertyEntry& property, const PropertyValue& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    const int32_t number = std::get<int32_t>(value);
    if (property.Kind() == PropertyKind::Single) return SingleOf(number);
    if (ValueWidth(property.Kind()) == 16) return static_cast<int16_t>(number);
    return number;
}

// A Variant's value as a value of the kind `like` has: a text or a number.
Scalar VariantAs(const Scalar& value, bool text) {
    if (text) return basic::VariantToText(value);
    return basic::VariantToDouble(value);
}

PropertyValue FromScalar(const PropertyEntry& property, const Scalar& given, basic::Conversion conversion) {
    const Scalar value =
        conversion == basic::Conversion::Variant ? VariantAs(given, property.Kind() == PropertyKind::Text) : given;
    const bool isText = basic::KindOf(value) == basic::ValueKind::String;
    if (isText != (property.Kind() == PropertyKind::Text)) basic::Raise(basic::ErrorNumber::kTypeMismatch);
    if (isText) return basic::ToText(value);
    if (property.Kind() == PropertyKind::Single) return SingleBits(basic::ToSingle(value));
    return basic::ToLong(value);
}

// What only a form file has is no property of the running program.
win16::WORD NumberOf(Forms& forms, const Control& control, std::string_view name) {
    const win16::WORD number = forms.PropertyNumber(control, name);
    if (control.controlClass->properties[number].Access() == PropertyAccess::FileOnly)
        basic::Raise(basic::ErrorNumber::kPropertyNotFound);
    return number;
}

// An array property takes one index, any other none.
void CheckIndexes(const PropertyEntry& property, std::span<const Scalar> indexes) {
    if (property.IsArray() && indexes.empty()) basic::Raise(basic::ErrorNumber::kPropertyArrayNeedsIndex);
    if (indexes.size() != (property.IsArray() ? 1 : 0)) basic::Raise(basic::ErrorNumber::kWrongNumberOfArguments);
}

}  // namespace

Scalar ReadProperty(Forms& forms, Control& control, std::string_view name, std::span<const Scalar> indexes) {
    name = NameOrDefault(control, name);
    if (const RunTimeProperty* property = FindRunTimeProperty(control, name)) {
        if (indexes.size() != property->indexes) basic::Raise(basic::ErrorNumber::kWrongNumberOfArguments);
        return property->get(control, indexes);
    }
    if (std::optional<Scalar> answer = DrawingQuery(forms, control, name, indexes)) return *answer;
    const win16::WORD number = NumberOf(forms, control, name);
    const PropertyEntry& property = control.controlClass->properties[number];
    CheckIndexes(property, indexes);
    if (property.IsArray()) return ToScalar(property, forms.GetElement(control, number, basic::ToInteger(indexes[0])));
    return ToScalar(property, forms.GetProperty(control, number));
}

void AssignProperty(Forms& forms, Control& control, std::string_view name, std::span<const Scalar> indexes,
                    const Scalar& value, basic::Conversion conversion) {
    name = NameOrDefault(control, name);
    if (const RunTimeProperty* property = FindRunTimeProperty(control, name)) {
        if (indexes.size() != property->indexes) basic::Raise(basic::ErrorNumber::kWrongNumberOfArguments);
        if (property->set == nullptr) basic::Raise(basic::ErrorNumber::kPropertyIsReadOnly);
        // A Variant takes the kind the property holds now.
        if (conversion == basic::Conversion::Variant && property->get != nullptr)
            property->set(control, indexes,
                          VariantAs(value, basic::KindOf(property->get(control, indexes)) == basic::ValueKind::String));
        else property->set(control, indexes, value);
        return;
    }
    const win16::WORD number = NumberOf(forms, control, name);
    const PropertyEntry& property = control.controlClass->properties[number];
    CheckIndexes(property, indexes);
    if (property.Access() == PropertyAccess::LoadOnly) basic::Raise(basic::ErrorNumber::kCannotBeSetAtRunTime);
    if (property.Access() == PropertyAccess::ReadOnly) basic::Raise(basic::ErrorNumber::kPropertyIsReadOnly);
    if (property.IsArray())
        forms.SetElement(control, number, basic::ToInteger(indexes[0]), FromScalar(property, value, conversion));
    else forms.SetProperty(control, number, FromScalar(property, value, conversion));
}

}  // namespace vbhost
