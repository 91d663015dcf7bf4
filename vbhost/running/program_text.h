// A program as its files give it: a project (.MAK) with its forms and modules, a single form
// (.FRM) with its code, or a module (.BAS) that starts in Sub Main; and the source the compiler
// takes from them, with an outline of every form for the checker.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "vbhost/basic/checker.h"
#include "vbhost/basic/diagnostics.h"
#include "vbhost/forms/form_file.h"
#include "win16/dos/dos_configuration.h"

namespace vbhost {

struct ProgramForm {
    std::string file;  // as messages name it
    FormFile parsed;
    const std::string& name() const { return parsed.form.name; }
};

struct ProgramText {
    std::string file;                    // the program's own file as given: its project, form or module
    std::string title;                   // the project's Title setting, or the file's name without its extension
    std::string exeName;                 // the project's ExeName without folder and extension, or the file's name
    std::string helpFile;                // the project's HelpFile setting
    std::string command;                 // the project's Command setting: Command$ when the machine gives none
    std::filesystem::path folder;        // where the project, form or module is
    std::vector<std::string> libraries;  // the control libraries its project names, by file name: "THREED.VBX"
    std::vector<ProgramForm> forms;      // the start-up form first
    std::vector<basic::SourceModule> modules;
};

// A project's entries are found as project_entries.h says, `drives` as the machine maps them.
// What cannot be found, read or parsed becomes a diagnostic.
ProgramText ReadProgram(const std::filesystem::path& path, basic::Diagnostics& diagnostics,
                        const std::vector<win16::DriveMapping>& drives = {});

// The modules first, then the forms' code sections.
basic::ProgramSource SourceOf(const ProgramText& program);

// What a form's code may use without "Me.": its properties and methods.
std::vector<std::string> FormMembers();

}  // namespace vbhost
