#include "win16/toolhelp/module_walk.h"

#include <string>
#include <vector>

#include "win16/kernel/lstr.h"
#include "win16/machine.h"
#include "win16/toolhelp/toolhelp_records.h"

namespace win16 {

namespace {

// Fills the record with the module at `index` of the loaded ones, if there is one.
BOOL Fill(SEGPTR moduleEntry, const std::vector<ModuleFacts>& modules, size_t index) {
    std::optional<MODULEENTRY> entry = SizedRecord<MODULEENTRY>(moduleEntry);
    if (!entry || index >= modules.size()) return 0;
    const ModuleFacts& module = modules[index];
    CopyName(entry->szModule, module.name);
    entry->hModule = module.module;
    entry->wcUsage = module.usage;
    CopyName(entry->szExePath, module.path);
    entry->wNext = index + 1 < modules.size() ? modules[index + 1].module : 0;
    FarWriteRecord(moduleEntry, *entry);
    return 1;
}

template <typename Matches>
BOOL FillFirstThat(SEGPTR moduleEntry, Matches matches) {
    std::vector<ModuleFacts> modules = Machine::Current().loader().Modules();
    for (size_t i = 0; i < modules.size(); ++i)
        if (matches(modules[i])) return Fill(moduleEntry, modules, i);
    return 0;
}

}  // namespace

BOOL ModuleFirst(SEGPTR moduleEntry) {
    return FillFirstThat(moduleEntry, [](const ModuleFacts&) { return true; });
}

BOOL ModuleNext(SEGPTR moduleEntry) {
    std::optional<MODULEENTRY> entry = SizedRecord<MODULEENTRY>(moduleEntry);
    if (!entry || entry->wNext == 0) return 0;
    return ModuleFindHandle(moduleEntry, entry->wNext);
}

BOOL ModuleFindName(SEGPTR moduleEntry, SEGPTR name) {
    auto text = TerminatedText(name);
    std::string wanted = ModuleNameOf(std::string(text.begin(), text.end()));
    return FillFirstThat(moduleEntry, [&](const ModuleFacts& module) { return module.name == wanted; });
}

BOOL ModuleFindHandle(SEGPTR moduleEntry, HMODULE module) {
    return FillFirstThat(moduleEntry,
                         [module](const ModuleFacts& facts) { return module != 0 && facts.module == module; });
}

}  // namespace win16
