// A project file (.MAK): one file a line, forms (.FRM) and modules (.BAS, the global module among
// them), and Key=Value lines such as Title= that are settings. The first form is the start-up
// form; a program with Sub Main in a module starts there instead.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "vbhost/basic/diagnostics.h"

namespace vbhost::basic {

// A file the project names, with its line for a problem in finding it.
struct ProjectEntry {
    std::string file;
    int line = 0;
    bool operator==(const ProjectEntry&) const = default;
};

struct ProjectFile {
    std::vector<ProjectEntry> forms;              // in the project's order
    std::vector<ProjectEntry> modules;            // in the project's order
    std::map<std::string, std::string> settings;  // by upper-case key

    // The first form, or "" for a project without forms.
    std::string StartupForm() const { return forms.empty() ? std::string() : forms.front().file; }
};

// Lines that are neither a form, a module nor a setting become diagnostics.
ProjectFile ReadProjectFile(std::string_view text, const std::string& file, Diagnostics& diagnostics);

}  // namespace vbhost::basic
