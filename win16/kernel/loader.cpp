#include "win16/kernel/loader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

bool SameNameIgnoringCase(std::string_view first, std::string_view second) {
    return first.size() == second.size() &&
           std::equal(first.begin(), first.end(), second.begin(),
                      [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); });
}

// "#12": the ordinal 12.
std::optional<WORD> OrdinalOf(std::string_view name) {
    if (name.size() < 2 || name[0] != '#') return std::nullopt;
    WORD ordinal = 0;
    auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), ordinal);
    if (error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    return ordinal;
}

// The module database starts with its signature and the module's usage count.
constexpr DWORD kModuleDatabaseSize = 0x40;
constexpr WORD kUsageOffset = 2;

}  // namespace

std::string ModuleNameOf(std::string_view fileOrModule) {
    size_t slash = fileOrModule.find_last_of("\\/:");
    if (slash != std::string_view::npos) fileOrModule.remove_prefix(slash + 1);
    size_t dot = fileOrModule.find('.');
    if (dot != std::string_view::npos) fileOrModule = fileOrModule.substr(0, dot);
    return UpperCase(fileOrModule);
}

void Loader::Register(ModuleDefinition module) {
    std::string name = ModuleNameOf(module.name);
    registered_[name] = Registration{{}, std::move(module)};
}

void Loader::Register(std::string_view name, std::function<ModuleDefinition()> make) {
    registered_[ModuleNameOf(name)] = Registration{std::move(make), {}};
}

HINSTANCE Loader::LoadLibrary(std::string_view requested) {
    std::string name = ModuleNameOf(requested);
    for (auto& [instance, module] : loaded_) {
        if (module.name == name) {
            SetUsage(module, static_cast<WORD>(module.usageCount + 1));
            return instance;
        }
    }
    auto found = registered_.find(name);
    if (found == registered_.end()) return 2;
    Registration& registration = found->second;
    if (registration.make) {
        registration.definition = registration.make();
        registration.make = nullptr;
    }
    const ModuleDefinition& definition = registration.definition;

    DWORD size = std::max<DWORD>(static_cast<DWORD>(definition.dataImage.size()) + definition.heapSize, 16);
    WORD dataSegment = selectors_.Allocate(std::min<DWORD>(size, 0x10000), definition.name + " data");
    auto image = selectors_.Bytes(MAKESEGPTR(dataSegment, 0), static_cast<DWORD>(definition.dataImage.size()));
    std::copy(definition.dataImage.begin(), definition.dataImage.end(), image.begin());

    HINSTANCE instance = dataSegment;  // a library's instance handle is its data segment
    std::string fileName = definition.fileName.empty() ? name + ".DLL" : definition.fileName;
    LoadedModule& module =
        Add(instance, LoadedModule{&definition, name, systemDirectory_ + "\\" + fileName, dataSegment, 0, 1, {}});
    module.entries.assign(definition.exports.size(), 0);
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

HMODULE Loader::Attach(std::string_view name, std::string_view path, HINSTANCE instance) {
    return Add(instance, LoadedModule{nullptr, ModuleNameOf(name), std::string(path), instance, 0, 1, {}}).moduleHandle;
}

void Loader::Detach(HINSTANCE instance) {
    if (Loaded(instance) != nullptr) Unload(instance);
}

Loader::LoadedModule& Loader::Add(HINSTANCE instance, LoadedModule module) {
    module.moduleHandle = selectors_.Allocate(kModuleDatabaseSize, module.name + " module");
    auto database = selectors_.Bytes(MAKESEGPTR(module.moduleHandle, 0), 2);
    database[0] = 'N';
    database[1] = 'E';
    loadOrder_.push_back(instance);
    LoadedModule& added = loaded_[instance] = std::move(module);
    SetUsage(added, added.usageCount);
    return added;
}

void Loader::SetUsage(LoadedModule& module, WORD usage) {
    module.usageCount = usage;
    auto count = selectors_.Bytes(MAKESEGPTR(module.moduleHandle, kUsageOffset), 2);
    count[0] = LOBYTE(usage);
    count[1] = HIBYTE(usage);
}

bool Loader::ApplyFixups(const LoadedModule& module) {
    DWORD segmentSize = selectors_.Size(module.dataSegment);
    for (const DataFixup& fixup : module.definition->dataFixups) {
        std::optional<size_t> index = ExportNamed(module, fixup.exportName);
        if (!index || DWORD{fixup.offset} + 4 > segmentSize) return false;
        SEGPTR entry = EntryOf(module, *index);
        auto target = selectors_.Bytes(MAKESEGPTR(module.dataSegment, fixup.offset), 4);
        for (size_t i = 0; i < 4; ++i) target[i] = static_cast<BYTE>(entry >> (8 * i));
    }
    return true;
}

SEGPTR Loader::EntryOf(const LoadedModule& module, size_t index) const {
    if (module.entries[index] == 0) {
        const ExportDefinition& entry = module.definition->exports[index];
        module.entries[index] = thunks_.Create(Thunk{entry.routine, nullptr, entry.argumentBytes, module.dataSegment});
    }
    return module.entries[index];
}

std::optional<size_t> Loader::ExportNamed(const LoadedModule& module, std::string_view name) const {
    if (module.definition == nullptr) return std::nullopt;
    // A walk of the names, as KERNEL walks its name table: no index to build at each load.
    const std::vector<ExportDefinition>& exports = module.definition->exports;
    for (size_t i = 0; i < exports.size(); ++i)
        if (SameNameIgnoringCase(exports[i].name, name)) return i;
    return std::nullopt;
}

FARPROC Loader::GetProcAddress(HINSTANCE instance, std::string_view name) const {
    if (std::optional<WORD> ordinal = OrdinalOf(name)) return GetProcAddress(instance, *ordinal);
    const LoadedModule* module = Loaded(instance);
    if (module == nullptr) return 0;
    std::optional<size_t> index = ExportNamed(*module, name);
    return index ? EntryOf(*module, *index) : 0;
}

FARPROC Loader::GetProcAddress(HINSTANCE instance, WORD ordinal) const {
    const LoadedModule* module = Loaded(instance);
    if (module == nullptr || module->definition == nullptr || ordinal == 0) return 0;
    const std::vector<ExportDefinition>& exports = module->definition->exports;
    for (size_t i = 0; i < exports.size(); ++i)
        if (exports[i].ordinal == ordinal) return EntryOf(*module, i);
    return 0;
}

void Loader::FreeLibrary(HINSTANCE instance) {
    LoadedModule* module = Loaded(instance);
    if (module == nullptr || module->definition == nullptr) return;
    if (module->usageCount > 1) {
        SetUsage(*module, static_cast<WORD>(module->usageCount - 1));
        return;
    }
    if (std::optional<size_t> wep = ExportNamed(*module, "WEP")) {
        const WORD exitCode[] = {0};
        CallFarProcedure(EntryOf(*module, *wep), exitCode);
    }
    Unload(instance);
}

void Loader::Unload(HINSTANCE instance) {
    LoadedModule* module = Loaded(instance);
    for (SEGPTR entry : module->entries)
        if (entry != 0) thunks_.Destroy(entry);
    if (module->definition != nullptr) selectors_.Free(module->dataSegment);
    selectors_.Free(module->moduleHandle);
    loaded_.erase(instance);
    std::erase(loadOrder_, instance);
}

WORD Loader::DataSegment(HINSTANCE instance) const {
    const LoadedModule* module = Loaded(instance);
    return module == nullptr ? 0 : module->dataSegment;
}

const ModuleDefinition* Loader::Definition(HINSTANCE instance) const {
    const LoadedModule* module = Loaded(instance);
    return module == nullptr ? nullptr : module->definition;
}

HMODULE Loader::ModuleHandle(std::string_view name) const {
    std::string wanted = ModuleNameOf(name);
    for (const auto& [instance, module] : loaded_)
        if (module.name == wanted) return module.moduleHandle;
    return 0;
}

HMODULE Loader::ModuleOf(HANDLE moduleOrInstance) const {
    std::optional<ModuleFacts> facts = Facts(moduleOrInstance);
    return facts ? facts->module : 0;
}

std::vector<ModuleFacts> Loader::Modules() const {
    std::vector<ModuleFacts> modules;
    for (HINSTANCE instance : loadOrder_) modules.push_back(FactsOf(instance, loaded_.at(instance)));
    return modules;
}

std::optional<ModuleFacts> Loader::Facts(HANDLE moduleOrInstance) const {
    if (moduleOrInstance == 0) return std::nullopt;
    for (const auto& [instance, module] : loaded_)
        if (instance == moduleOrInstance || module.moduleHandle == moduleOrInstance) return FactsOf(instance, module);
    return std::nullopt;
}

ModuleFacts Loader::FactsOf(HINSTANCE instance, const LoadedModule& module) const {
    return ModuleFacts{module.name, module.moduleHandle, instance, module.usageCount, module.path};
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
