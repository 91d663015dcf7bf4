#include "vbhost/forms/control_class.h"

#include <algorithm>
#include <cctype>

#include "vbhost/source_text.h"

namespace vbhost {

namespace {

// The low byte of a custom property's flags.
enum DataType : win16::BYTE { kText = 1, kInteger = 2, kLong = 3, kBoolean = 4, kEnumerated = 6 };

}  // namespace

PropertyKind PropertyEntry::Kind() const {
    if (standard != nullptr) return standard->kind;
    switch (static_cast<win16::BYTE>(custom.flags & 0xFF)) {
    case kText: return PropertyKind::Text;
    case kInteger: return PropertyKind::Integer;
    case kBoolean: return PropertyKind::Boolean;
    case kEnumerated: return PropertyKind::Enumerated;
    default: return PropertyKind::Long;
    }
}

int32_t PropertyEntry::HighestValue() const {
    if (standard != nullptr) return static_cast<int32_t>(standard->enumeration.size()) - 1;
    return custom.highest;
}

win16::WORD PropertyEntry::DataBytes() const {
    switch (Kind()) {
    case PropertyKind::Enumerated: return 1;
    case PropertyKind::Integer:
    case PropertyKind::Boolean: return 2;
    default: return 4;
    }
}

std::optional<win16::WORD> ControlClass::FindProperty(std::string_view name) const {
    for (size_t i = 0; i < properties.size(); ++i)
        if (SameName(properties[i].Name(), name)) return static_cast<win16::WORD>(i);
    return std::nullopt;
}

}  // namespace vbhost
