// From a program's text to its checked form: every module parsed, every name resolved to a slot,
// a constant, a procedure, a declared export, a form or a control; or the list of everything that
// is wrong, each as FILE:LINE: message.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vbhost/basic/compiled_program.h"
#include "vbhost/basic/diagnostics.h"

namespace vbhost::basic {

struct ControlOutline {
    std::string name;
    bool isArray = false;  // a control array: its elements are named with an index
    std::string className = {};
};

// What the checker knows of a form before the program runs: its name, its controls, and the
// names of its own properties and methods, which its code may use without "Me." (Caption = "x").
struct FormOutline {
    std::string name;
    std::vector<ControlOutline> controls;
    std::vector<std::string> members;
};

// A module's code: a .BAS file, or a form's code section (`form` names the form). Lines count
// from `firstLine`, where the text starts in its file.
struct SourceModule {
    std::string file;
    std::string text;
    int firstLine = 1;
    std::optional<std::string> form;
};

// Which language the program is written in: names with no type are Singles in Visual Basic
// 1.0, Variants in 2.0 and 3.0.
enum class Language : uint8_t { VisualBasic1, VisualBasic3 };

struct ProgramSource {
    std::vector<SourceModule> modules;  // the global module first, as a project lists it
    std::vector<FormOutline> forms;
    Language language = Language::VisualBasic1;
    // The control classes a variable or parameter may be declared As (TextBox, Clock, ...).
    std::vector<std::string> controlClasses = {};
};

struct CompileResult {
    std::unique_ptr<CompiledProgram> program;  // none when there are diagnostics
    Diagnostics diagnostics;
};

CompileResult Compile(const ProgramSource& source);

}  // namespace vbhost::basic
