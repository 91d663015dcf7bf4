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

namespace vbhost {

struct ProgramForm {
    std::string file;  // as messages name it
    FormFile parsed;
    const std::string& name() const { return parsed.form.name; }
};

struct ProgramText {
    std::string title;               // the project's Title setting, or the file's name without its extension
    std::vector<ProgramForm> forms;  // the start-up form first
    std::vector<basic::SourceModule> modules;
};

// A project's files are found in its folder whatever their case; an entry with a path is taken
// by its file name alone, so that nothing outside the folder is read. What cannot be read or
// parsed becomes a diagnostic.
ProgramText ReadProgram(const std::filesystem::path& path, basic::Diagnostics& diagnostics);

// The modules first, then the forms' code sections.
basic::ProgramSource SourceOf(const ProgramText& program);

// What a form's code may use without "Me.": its properties and methods.
std::vector<std::string> FormMembers();

}  // namespace vbhost
