// The class, property and event records through which a host learns a library's control
// classes, laid out byte for byte as they lie in the library's data segment.
#pragma once
#include <span>
#include <vector>

#include "vbapi/class_description.h"
#include "vbapi/host_interface.h"
#include "win16/kernel/loader.h"

namespace vbapi {

// The ControlModel records come first, one after another in the order of the classes, at `base`.
constexpr WORD ControlModelOffset(WORD base, size_t position) {
    return static_cast<WORD>(base + sizeof(ControlModel) * position);
}

// The records, texts and lists, to be placed at `base` of the data segment.
std::vector<BYTE> ControlRecordsImage(WORD base, std::span<const ClassDescription* const> classes);
// Where the loader writes the control procedures' far addresses.
std::vector<win16::DataFixup> ControlProcedureFixups(WORD base, std::span<const ClassDescription* const> classes);
// Hands the host every record of the library's own data segment, in order.
void RegisterModels(HINSTANCE instance, WORD base, size_t count);

}  // namespace vbapi
