#include "win16/kernel/loader.h"

#include <algorithm>
#include <cctype>

#include "win16/machine.h"

namespace win16 {

namespace {
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
}  // namespace

void Loader::Register(ModuleDefinition module) {
    std::string name = UpperCase(module.name);
    registered_[name] = std::move(module);
}

HINSTANCE Loader::LoadLibrary(const std::string& requested) {
    std::string name = UpperCase(requested);
    if (name.size() > 4 && name.ends_with(".DLL")) name.resize(name.size() - 4);
    for (auto& [instance, module] : loaded_) {
        if (UpperCase(module.definition->name) == name) {
            ++module.usageCount;
            return instance;
        }
    }
    auto found = registered_.find(name);
    if (found == registered_.end()) return 2;
    const ModuleDefinition& definition = found->second;

    DWORD size = std::max<DWORD>(static_cast<DWORD>(definition.dataImage.size()) + definition.heapSize, 16);
    WORD dataSegment = selectors_.Allocate(std::min<DWORD>(size, 0x10000), definition.name + " data");
    auto image = selectors_.Bytes(MAKESEGPTR(dataSegment, 0), static_cast<DWORD>(definition.dataImage.size()));
    std::copy(definition.dataImage.begin(), definition.dataImage.end(), image.begin());

    HINSTANCE instance = dataSegment;  // a library's instance handle is its data segment
    LoadedModule& module = loaded_[instance] = LoadedModule{&definition, dataSegment, 1, {}};
    for (const ExportDefinition& entry : definition.exports)
        module.entries[UpperCase(entry.name)] =
            thunks_.Create(Thunk{entry.routine, nullptr, entry.argumentBytes, dataSegment});
    if (!ApplyFixups(module)) {
        Unload(instance);
        return 11;
    }

    if (definition.entryPoint != nullptr) {
        SEGPTR entry = thunks_.Create(Thunk{definition.entryPoint, nullptr, 0, dataSegment});
        DWORD accepted = CallFarProcedure(entry, CallFrame{{}, 0, definition.heapSize, instance});
        thunks_.Destroy(entry);
        if (LOWORD(accepted) == 0) {
            Unload(instance);
            return 14;
        }
    }
    return instance;
}

bool Loader::ApplyFixups(const LoadedModule& module) {
    DWORD segmentSize = selectors_.Size(module.dataSegment);
    for (const DataFixup& fixup : module.definition->dataFixups) {
        auto entry = module.entries.find(UpperCase(fixup.exportName));
        if (entry == module.entries.end() || DWORD{fixup.offset} + 4 > segmentSize) return false;
        auto target = selectors_.Bytes(MAKESEGPTR(module.dataSegment, fixup.offset), 4);
        for (size_t i = 0; i < 4; ++i) target[i] = static_cast<BYTE>(entry->second >> (8 * i));
    }
    return true;
}

FARPROC Loader::GetProcAddress(HINSTANCE instance, const std::string& name) const {
    const LoadedModule* module = Loaded(instance);
    if (module == nullptr) return 0;
    auto found = module->entries.find(UpperCase(name));
    return found == module->entries.end() ? 0 : found->second;
}

void Loader::FreeLibrary(HINSTANCE instance) {
    LoadedModule* module = Loaded(instance);
    if (module == nullptr || --module->usageCount > 0) return;
    auto wep = module->entries.find("WEP");
    if (wep != module->entries.end()) {
        const WORD exitCode[] = {0};
        CallFarProcedure(wep->second, exitCode);
    }
    Unload(instance);
}

void Loader::Unload(HINSTANCE instance) {
    LoadedModule* module = Loaded(instance);
    for (auto& [name, entry] : module->entries) thunks_.Destroy(entry);
    selectors_.Free(module->dataSegment);
    loaded_.erase(instance);
}

WORD Loader::DataSegment(HINSTANCE instance) const {
    const LoadedModule* module = Loaded(instance);
    return module == nullptr ? 0 : module->dataSegment;
}

const ModuleDefinition* Loader::Definition(HINSTANCE instance) const {
    const LoadedModule* module = Loaded(instance);
    return module == nullptr ? nullptr : module->definition;
}

Loader::LoadedModule* Loader::Loaded(HINSTANCE instance) {
    auto found = loaded_.find(instance);
    return found == loaded_.end() ? nullptr : &found->second;
}

const Loader::LoadedModule* Loader::Loaded(HINSTANCE instance) const {
    auto found = loaded_.find(instance);
    return found == loaded_.end() ? nullptr : &found->second;
}

HINSTANCE LoadLibrary(const char* name) { return Machine::Current().loader().LoadLibrary(name); }
FARPROC GetProcAddress(HINSTANCE instance, const char* name) {
    return Machine::Current().loader().GetProcAddress(instance, name);
}
void FreeLibrary(HINSTANCE instance) { Machine::Current().loader().FreeLibrary(instance); }

void UnlockSegment(WORD segment) {
    Machine& machine = Machine::Current();
    WORD selector = segment == 0xFFFF ? machine.registers().ds : segment;
    (void)machine.selectors().IsValid(selector);
}

}  // namespace win16
