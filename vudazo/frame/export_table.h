// The library's exports, one list: each export's name, its far-call entry with the number of
// argument bytes it removes, and the Visual Basic declaration that programs use for it.
#pragma once
#include <span>

#include "win16/kernel/loader.h"

namespace vudazo {

struct ExportEntry {
    const char* name;
    win16::NativeRoutine routine;
    win16::WORD argumentBytes;
    const char* declaration;
};

std::span<const ExportEntry> ExportTable();
// The user-defined types that the declarations name, as Visual Basic Type blocks.
std::span<const char* const> RecordTypes();

// What the module's file would hold, for the loader.
win16::ModuleDefinition ModuleDefinition();

}  // namespace vudazo
