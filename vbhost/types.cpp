#include "vbhost/types.h"

namespace vbhost {

win16::WORD SizeOf(const TypeRef& type) {
    switch (type.base) {
    case BaseType::Integer: return 2;
    case BaseType::Long: return 4;
    case BaseType::Single: return 4;
    case BaseType::Double: return 8;
    case BaseType::Currency: return 8;
    case BaseType::String: return 2;
    case BaseType::FixedString: return type.fixedLength;
    case BaseType::Record: return type.record->size;
    case BaseType::Any: return 2;
    case BaseType::Control: return 4;
    case BaseType::Variant: return 16;
    }
    return 0;
}

win16::WORD FieldSize(const TypeRef& type) { return type.base == BaseType::String ? 4 : SizeOf(type); }

std::string TypeName(const TypeRef& type) {
    switch (type.base) {
    case BaseType::Integer: return "Integer";
    case BaseType::Long: return "Long";
    case BaseType::Single: return "Single";
    case BaseType::Double: return "Double";
    case BaseType::Currency: return "Currency";
    case BaseType::String: return "String";
    case BaseType::FixedString: return "String * " + std::to_string(type.fixedLength);
    case BaseType::Record: return type.record->name;
    case BaseType::Any: return "Any";
    case BaseType::Control: return "Control";
    case BaseType::Variant: return "Variant";
    }
    return "";
}

}  // namespace vbhost
