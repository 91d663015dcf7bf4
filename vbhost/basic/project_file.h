// A project file (.MAK) as Visual Basic 1.0 to 3.0 wrote it: one file a line, forms (.FRM), the
// control libraries of its toolbox (.VBX) and modules of any other name (.BAS, CONSTANT.TXT,
// GLOBAL.GLB), each as the development environment wrote it (MAIN.FRM, ..\COMMON\UTIL.BAS,
// C:\WINDOWS\SYSTEM\THREED.VBX); and Key=Value lines that are settings (Title="Ledger",
// ExeName="LEDGER.EXE"). The first form is the start-up form; a program with Sub Main in a
// module starts there instead.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
    std::vector<ProjectEntry> libraries;          // in the project's order
    std::map<std::string, std::string> settings;  // by upper-case key, without the quotes

    // The first form, or "" for a project without forms.
    std::string StartupForm() const { return forms.empty() ? std::string() : forms.front().file; }
    // The setting's value, or "" when the project has none.
    std::string Setting(std::string_view key) const;
};

ProjectFile ReadProjectFile(std::string_view text);

}  // namespace vbhost::basic
