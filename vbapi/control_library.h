// A control file (a .VBX) as a module: its classes, the exports that are their control
// procedures, and the entry, WEP and VBINITCC that every such file has. Its data segment holds
// the instance handle, the number of classes and then the class records.
#pragma once
#include <span>

#include "vbapi/class_description.h"
#include "vbapi/types.h"
#include "win16/kernel/loader.h"
#include "win16/kernel/pascal_binder.h"

namespace vbapi {

struct ProcedureExport {
    const char* name;
    win16::NativeRoutine routine;
    WORD argumentBytes;
};

// A control procedure, LONG (ControlHandle, WORD window, WORD message, WORD wParam, LONG lParam),
// as an export.
template <auto Procedure>
constexpr ProcedureExport ControlProcedure(const char* name) {
    return {name, &win16::PascalBinder<Procedure>::Invoke, win16::PascalBinder<Procedure>::kArgumentBytes};
}

struct ControlLibrary {
    const char* fileName;  // "THREED.VBX": the loader knows the module by it
    std::span<const ClassDescription* const> classes;
    std::span<const ProcedureExport> procedures;
};

namespace ControlLibrarySegment {
constexpr WORD kInstanceHandle = 0x10;
constexpr WORD kClassCount = 0x12;
constexpr WORD kControlModels = 0x14;
}  // namespace ControlLibrarySegment

win16::ModuleDefinition ControlLibraryModule(const ControlLibrary& library);

}  // namespace vbapi
