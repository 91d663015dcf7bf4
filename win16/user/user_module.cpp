#include "win16/user/user_module.h"

#include "win16/kernel/pascal_binder.h"
#include "win16/user/system_facts.h"

namespace win16 {

namespace {

template <auto Function>
ExportDefinition Export(const char* name) {
    return {name, &PascalBinder<Function>::Invoke, PascalBinder<Function>::kArgumentBytes};
}

}  // namespace

ModuleDefinition UserModuleDefinition() {
    ModuleDefinition module;
    module.name = "USER";
    module.exports = {Export<&MessageBeep>("MessageBeep")};
    return module;
}

}  // namespace win16
