#include "vbhost/forms/control_class.h"

#include <algorithm>

#include "vbapi/host_interface.h"
#include "vbhost/source_text.h"

namespace vbhost {

PropertyKind PropertyEntry::Kind() const {
    if (standard != nullptr) return standard->kind;
    switch (static_cast<vbapi::PropertyType>(custom.flags & vbapi::kPropertyTypeMask)) {
    case vbapi::PropertyType::Text: return PropertyKind::Text;
    case vbapi::PropertyType::Integer: return PropertyKind::Integer;
    case vbapi::PropertyType::Boolean: return PropertyKind::Boolean;
    case vbapi::PropertyType::Enumerated: return PropertyKind::Enumerated;
    case vbapi::PropertyType::Colour: return PropertyKind::Colour;
    case vbapi::PropertyType::Single: return PropertyKind::Single;
    case vbapi::PropertyType::Picture: return PropertyKind::Picture;
    default: return PropertyKind::Long;
    }
}

PropertyAccess PropertyEntry::Access() const {
    if (standard != nullptr) return standard->access;
    return (custom.flags & vbapi::kPropertyReadOnly) != 0 ? PropertyAccess::ReadOnly : PropertyAccess::ReadWrite;
}

bool PropertyEntry::AnsweredByControl() const {
    return standard == nullptr && (custom.flags & (vbapi::kPropertyControlReads | vbapi::kPropertyArray)) != 0;
}

bool PropertyEntry::IsArray() const { return standard == nullptr && (custom.flags & vbapi::kPropertyArray) != 0; }

bool PropertyEntry::LoadedByControl() const {
    return standard == nullptr && (custom.flags & vbapi::kPropertyControlLoads) != 0;
}

int32_t PropertyEntry::HighestValue() const {
    if (standard != nullptr) return static_cast<int32_t>(standard->enumeration.size()) - 1;
    return custom.highest;
}

win16::WORD PropertyEntry::DataBytes() const {
    return vbapi::PropertyDataBytes(static_cast<vbapi::PropertyType>(custom.flags & vbapi::kPropertyTypeMask));
}

std::optional<win16::WORD> ControlClass::FindProperty(std::string_view name) const {
    for (size_t i = 0; i < properties.size(); ++i)
        if (SameName(properties[i].Name(), name)) return static_cast<win16::WORD>(i);
    return std::nullopt;
}

bool ControlClass::HasEvent(std::string_view event) const {
    return std::ranges::any_of(events, [&](const std::string& each) { return SameName(each, event); });
}

const CustomEvent* FindCustomEvent(const ControlClass& controlClass, std::string_view event) {
    if (!controlClass.custom) return nullptr;
    for (size_t i = 0; i < controlClass.events.size() && i < controlClass.custom->events.size(); ++i)
        if (SameName(controlClass.events[i], event)) return &controlClass.custom->events[i];
    return nullptr;
}

bool HasStandardEvent(const ControlClass& controlClass, vbapi::StandardEventCode code) {
    if (!controlClass.custom) return false;
    return std::ranges::any_of(controlClass.custom->events, [&](const CustomEvent& event) {
        return event.standardCode == static_cast<win16::INT16>(code);
    });
}

bool IsInputOrRepaintEvent(std::string_view event) {
    constexpr std::string_view kEvents[] = {"GotFocus",  "LostFocus", "KeyDown", "KeyPress", "KeyUp",    "MouseDown",
                                            "MouseMove", "MouseUp",   "Resize",  "Paint",    "Activate", "Deactivate"};
    // A control's parts have focus events of their own (an MMControl's PlayGotFocus).
    const auto endsWith = [&](std::string_view ending) {
        return event.size() >= ending.size() && SameName(event.substr(event.size() - ending.size()), ending);
    };
    return std::ranges::any_of(kEvents, [&](std::string_view each) { return SameName(each, event); }) ||
           endsWith("GotFocus") || endsWith("LostFocus");
}

}  // namespace vbhost
