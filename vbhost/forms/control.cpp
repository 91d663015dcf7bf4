#include "vbhost/forms/control.h"

namespace vbhost {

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
