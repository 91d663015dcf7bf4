// One row of a module's export table: a C++ function with its documented signature, bound as a
// Pascal far-call entry, with its name and ordinal.
#pragma once
#include "win16/kernel/loader.h"
#include "win16/kernel/pascal_binder.h"

namespace win16 {

template <auto Function>
ExportDefinition Export(const char* name, WORD ordinal) {
    return {name, &PascalBinder<Function>::Invoke, PascalBinder<Function>::kArgumentBytes, ordinal};
}

}  // namespace win16
