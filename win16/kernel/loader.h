// KERNEL's module loader: modules register what their file would hold (name, entry point, data
// segment image, exports); loading builds a fresh data segment from the image and runs the entry
// point once, the last FreeLibrary runs WEP and drops the segment. Every loaded module has a
// module handle (its module database) besides its instance handle (its data segment).
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/kernel/far_call.h"
#include "win16/types.h"

namespace win16 {

struct ExportDefinition {
    std::string name;
    NativeRoutine routine;
    WORD argumentBytes;
    WORD ordinal = 0;  // 0: found by name only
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
    std::string fileName = {};  // in the system directory; empty: NAME.DLL
};

// A loaded module as GetModuleHandle and TOOLHELP see it.
struct ModuleFacts {
    std::string name;
    HMODULE module = 0;
    HINSTANCE instance = 0;
    WORD usage = 0;
    std::string path;  // the file's full DOS name
};

class Loader {
public:
    Loader(SelectorTable& selectors, ThunkTable& thunks) : selectors_(selectors), thunks_(thunks) {}

    void Register(ModuleDefinition module);
    // A module whose definition is made the first time a program loads it: one that is costly to
    // lay out and that most runs never load (a custom control library).
    void Register(std::string_view name, std::function<ModuleDefinition()> make);
    // As in Windows: an instance handle of 32 or more, or an error code below 32
    // (2: no such module, 11: the module is broken (a fix-up names no entry or lies outside its
    // data segment), 14: the entry point refused). A path and an extension are left out of the
    // name, as the file found is the module's.
    HINSTANCE LoadLibrary(std::string_view name);
    // Names are found in any case, as KERNEL finds them; "#N" is the export of ordinal N.
    FARPROC GetProcAddress(HINSTANCE instance, std::string_view name) const;
    FARPROC GetProcAddress(HINSTANCE instance, WORD ordinal) const;
    void FreeLibrary(HINSTANCE instance);
    WORD DataSegment(HINSTANCE instance) const;
    const ModuleDefinition* Definition(HINSTANCE instance) const;

    // A running program's own module, over the data segment it already has; gone at Detach.
    HMODULE Attach(std::string_view name, std::string_view path, HINSTANCE instance);
    void Detach(HINSTANCE instance);

    // 0 when no module of that name is loaded.
    HMODULE ModuleHandle(std::string_view name) const;
    // The module of a module or instance handle, as KERNEL takes either; 0 for neither.
    HMODULE ModuleOf(HANDLE moduleOrInstance) const;
    // Loaded modules, the first loaded first; nothing for a handle that is no module.
    std::vector<ModuleFacts> Modules() const;
    std::optional<ModuleFacts> Facts(HANDLE moduleOrInstance) const;

    // Where a module's file lies: the system directory.
    void SetSystemDirectory(std::string directory) { systemDirectory_ = std::move(directory); }

private:
    struct LoadedModule {
        const ModuleDefinition* definition;  // none for a program's own module
        std::string name;
        std::string path;
        WORD dataSegment;
        HMODULE moduleHandle;
        WORD usageCount;
        // Made when first asked for: an export's far entry, so that loading a module of many
        // exports costs nothing for those nobody calls.
        mutable std::vector<SEGPTR> entries;
    };
    LoadedModule* Loaded(HINSTANCE instance);
    const LoadedModule* Loaded(HINSTANCE instance) const;
    LoadedModule& Add(HINSTANCE instance, LoadedModule module);
    // The entry of the module's export at `index`, made the first time.
    SEGPTR EntryOf(const LoadedModule& module, size_t index) const;
    std::optional<size_t> ExportNamed(const LoadedModule& module, std::string_view name) const;
    void Unload(HINSTANCE instance);
    bool ApplyFixups(const LoadedModule& module);
    void SetUsage(LoadedModule& module, WORD usage);
    ModuleFacts FactsOf(HINSTANCE instance, const LoadedModule& module) const;

    SelectorTable& selectors_;
    ThunkTable& thunks_;
    std::string systemDirectory_ = "C:\\WINDOWS\\SYSTEM";
    struct Registration {
        std::function<ModuleDefinition()> make;  // empty once the definition is made
        ModuleDefinition definition;
    };
    std::map<std::string, Registration, std::less<>> registered_;
    std::map<HINSTANCE, LoadedModule> loaded_;
    std::vector<HINSTANCE> loadOrder_;
};

// A module name as the loader keys it: the last component of a path, upper case, without its
// extension.
std::string ModuleNameOf(std::string_view fileOrModule);

HINSTANCE LoadLibrary(const char* name);
FARPROC GetProcAddress(HINSTANCE instance, const char* name);
void FreeLibrary(HINSTANCE instance);
// A library unlocks its data segment with -1 (its own DS); segments here never move, so
// unlocking only checks that the selector is real.
void UnlockSegment(WORD segment);

}  // namespace win16
