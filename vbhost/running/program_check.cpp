#include "vbhost/running/program_check.h"

#include "vbhost/forms/forms.h"
#include "vbhost/running/program_forms.h"

namespace vbhost {

std::unique_ptr<basic::CompiledProgram> CheckProgram(Host& host, const ProgramText& text,
                                                     basic::Diagnostics& diagnostics) {
    for (const std::string& library : text.libraries) host.forms().LoadControlLibrary(library);
    basic::CompileResult compiled = basic::Compile(SourceOf(text));
    diagnostics.insert(diagnostics.end(), compiled.diagnostics.begin(), compiled.diagnostics.end());
    ProgramForms(host.forms(), text).Check(diagnostics);
    if (diagnostics.empty() && text.forms.empty() && compiled.program->main == nullptr) {
        const std::string file = text.modules.empty() ? text.file : text.modules.front().file;
        diagnostics.push_back({file, 1, "the program has no form and no Sub Main to start with"});
    }
    if (!diagnostics.empty()) return nullptr;
    return std::move(compiled.program);
}

}  // namespace vbhost
