#include "vbhost/forms/control.h"

#include "vbhost/forms/property_value.h"
#include "vbhost/source_text.h"

namespace vbhost {

Control* Form::Find(std::string_view name, std::optional<int16_t> index) {
    for (const auto& control : controls)
        if (SameName(control->name, name) && control->index == index) return control.get();
    return nullptr;
}

std::string Control::ProcedurePrefix() const {
    if (!IsForm()) return name;
    return controlClass->kind == IntrinsicKind::MdiFrame ? "MDIForm" : "Form";
}

int32_t StoredNumber(const Control& control, std::string_view name) {
    std::optional<win16::WORD> number = control.controlClass->FindProperty(name);
    return number ? control.values[*number].number : 0;
}

const std::string& StoredText(const Control& control, std::string_view name) {
    static const std::string kNone;
    std::optional<win16::WORD> number = control.controlClass->FindProperty(name);
    return number ? control.values[*number].text : kNone;
}

}  // namespace vbhost

namespace vbhost {

float StoredPoints(const Control& control) {
    std::optional<win16::WORD> number = control.controlClass->FindProperty("FontSize");
    if (!number) return 0;
    const int32_t value = control.values[*number].number;
    return control.controlClass->properties[*number].Kind() == PropertyKind::Single ? SingleOf(value)
                                                                                    : static_cast<float>(value);
}

}  // namespace vbhost
