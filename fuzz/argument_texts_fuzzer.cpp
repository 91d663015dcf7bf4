// Argument texts: the input is read as a value of every type a parameter can have, as `vudazo
// call` and :dim read what a person typed; a text that does not parse is refused with an error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "vbhost/argument_text.h"
#include "vbhost/library_declarations.h"
#include "vbhost/types.h"
#include "vbhost/value.h"

namespace {

std::vector<vbhost::TypeRef> EveryKindOfType() {
    using vbhost::BaseType;
    std::vector<vbhost::TypeRef> types;
    for (BaseType base : {BaseType::Integer, BaseType::Long, BaseType::Single, BaseType::Double, BaseType::Currency,
                          BaseType::String, BaseType::Any, BaseType::Control})
        types.push_back({base});
    types.push_back({BaseType::FixedString, 8});
    for (const vbhost::RecordType& record : vbhost::LibraryRecordTypes())
        types.push_back({BaseType::Record, 0, &record});
    return types;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<vbhost::TypeRef> types = EveryKindOfType();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const vbhost::TypeRef& type : types) {
        try {
            vbhost::ToText(vbhost::ParseValueText(text, type));
        } catch (const std::invalid_argument&) {
            // Refused, as it should be when the text is no value of the type.
        }
    }
    return 0;
}
