// KERNEL's module loader: modules register what their file would hold (name, entry point, data
// segment image, exports); loading builds a fresh data segment from the image and runs the entry
// point once, the last FreeLibrary runs WEP and drops the segment.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "win16/kernel/far_call.h"
#include "win16/types.h"

namespace win16 {

struct ExportDefinition {
    std::string name;
    NativeRoutine routine;
    WORD argumentBytes;
};

// A far pointer in the data segment that the loader fills in with one of the module's own
// entries, as a relocation record of the module's file asks.
struct DataFixup {
    WORD offset;
    std::string exportName;
};

struct ModuleDefinition {
    std::string name;
    // Called as the loader calls a library's entry: DI the instance, DS the data segment, CX the
    // local heap size. Returns nonzero when loading succeeds.
    NativeRoutine entryPoint = nullptr;
    std::vector<BYTE> dataImage;
    WORD heapSize = 0;
    std::vector<ExportDefinition> exports;
    std::vector<DataFixup> dataFixups = {};
};

class Loader {
public:
    Loader(SelectorTable& selectors, ThunkTable& thunks) : selectors_(selectors), thunks_(thunks) {}

    void Register(ModuleDefinition module);
    // As in Windows: an instance handle of 32 or more, or an error code below 32
    // (2: no such module, 11: the module is broken (a fix-up names no entry or lies outside its
    // data segment), 14: the entry point refused).
    HINSTANCE LoadLibrary(const std::string& name);
    // Names are found in any case, as KERNEL finds them.
    FARPROC GetProcAddress(HINSTANCE instance, const std::string& name) const;
    void FreeLibrary(HINSTANCE instance);
    WORD DataSegment(HINSTANCE instance) const;
    const ModuleDefinition* Definition(HINSTANCE instance) const;

private:
    struct LoadedModule {
        const ModuleDefinition* definition;
        WORD dataSegment;
        int usageCount;
        std::map<std::string, SEGPTR> entries;
    };
    LoadedModule* Loaded(HINSTANCE instance);
    const LoadedModule* Loaded(HINSTANCE instance) const;
    void Unload(HINSTANCE instance);
    bool ApplyFixups(const LoadedModule& module);

    SelectorTable& selectors_;
    ThunkTable& thunks_;
    std::map<std::string, ModuleDefinition> registered_;
    std::map<HINSTANCE, LoadedModule> loaded_;
};

HINSTANCE LoadLibrary(const char* name);
FARPROC GetProcAddress(HINSTANCE instance, const char* name);
void FreeLibrary(HINSTANCE instance);
// A library unlocks its data segment with -1 (its own DS); segments here never move, so
// unlocking only checks that the selector is real.
void UnlockSegment(WORD segment);

}  // namespace win16
