#include "vbhost/running/program_text.h"

#include <algorithm>
#include <optional>

#include "vbhost/basic/project_file.h"
#include "vbhost/file_text.h"
#include "vbhost/forms/binary_form.h"
#include "vbhost/forms/intrinsic_classes.h"
#include "vbhost/running/control_methods.h"
#include "vbhost/running/project_entries.h"
#include "vbhost/running/run_time_properties.h"
#include "vbhost/source_text.h"
#include "vbhost/tokenized/binary_error.h"
#include "vbhost/tokenized/tokenized_module.h"

namespace vbhost {

namespace {

bool HasExtension(const std::filesystem::path& path, std::string_view extension) {
    return SameName(path.extension().string(), extension);
}

class Reader {
public:
    Reader(basic::Diagnostics& diagnostics, const std::vector<win16::DriveMapping>& drives)
        : diagnostics_(diagnostics), drives_(drives) {}

    void Add(const std::filesystem::path& path) {
        const std::string file = path.string();
        const bool form = HasExtension(path, ".FRM");
        std::optional<std::string> bytes = Read(path);
        if (!bytes || AddBinary(file, *bytes, form)) return;
        std::optional<std::string> text = TextOf(file, *bytes, form ? "form" : "module");
        if (!text) return;
        if (form) AddForm(file, *text);
        else program_.modules.push_back({file, std::move(*text), 1, std::nullopt});
    }

    void AddProject(const std::filesystem::path& path) {
        std::optional<std::string> bytes = Read(path);
        if (!bytes) return;
        std::optional<std::string> text = TextOf(path.string(), *bytes, "project file");
        if (!text) return;
        basic::ProjectFile project = basic::ReadProjectFile(*text);
        std::vector<basic::ProjectEntry> entries = project.modules;
        entries.insert(entries.end(), project.forms.begin(), project.forms.end());
        std::ranges::sort(entries, {}, &basic::ProjectEntry::line);
        std::optional<std::filesystem::path> startup;
        for (const basic::ProjectEntry& entry : entries) {
            FoundEntry found = FindProjectEntry(path.parent_path(), entry.file, drives_);
            if (!found.path) diagnostics_.push_back({path.string(), entry.line, found.problem});
            else Add(*found.path);
            if (!project.forms.empty() && entry == project.forms.front()) startup = found.path;
        }
        for (const basic::ProjectEntry& library : project.libraries)
            program_.libraries.push_back(FileNameOf(library.file));
        program_.title = project.Setting("Title");
        program_.exeName = std::filesystem::path(FileNameOf(project.Setting("ExeName"))).stem().string();
        program_.helpFile = project.Setting("HelpFile");
        program_.command = project.Setting("Command");
        // The project's first form starts it, whatever the order of its lines.
        if (startup)
            std::stable_partition(program_.forms.begin(), program_.forms.end(),
                                  [&](const ProgramForm& form) { return form.file == startup->string(); });
    }

    ProgramText Take() { return std::move(program_); }
    ProgramText& program() { return program_; }

private:
    // The file's bytes, or none with its one problem, of the whole file (line 0).
    std::optional<std::string> Read(const std::filesystem::path& path) {
        std::string problem;
        std::optional<std::string> bytes = ReadProgramFile(path, problem);
        if (!bytes) diagnostics_.push_back({path.string(), 0, problem});
        return bytes;
    }

    // The file's text, or none with its one problem.
    std::optional<std::string> TextOf(const std::string& file, const std::string& bytes, std::string_view what) {
        if (std::optional<std::string> problem = NotTextProblem(bytes, what)) {
            diagnostics_.push_back({file, 1, *problem});
            return std::nullopt;
        }
        return FileText(bytes);
    }

    // A form or module saved in binary, read into the same form and source text; false for text.
    bool AddBinary(const std::string& file, const std::string& bytes, bool form) {
        try {
            if (form && IsBinaryForm(bytes)) program_.forms.push_back({file, ReadBinaryForm(bytes, file)});
            else if (!form && tokenized::IsTokenizedModule(bytes))
                program_.modules.push_back({file, tokenized::ModuleText(bytes, file), 1, std::nullopt});
            else return false;
        } catch (const BinaryFileError& error) {
            diagnostics_.push_back({error.file(), static_cast<int>(error.offset()), error.message()});
        }
        return true;
    }

    void AddForm(const std::string& file, const std::string& text) {
        try {
            program_.forms.push_back({file, ParseFormFile(text, file)});
        } catch (const FormFileError& error) {
            diagnostics_.push_back({error.file(), error.line(), error.message()});
        }
    }

    basic::Diagnostics& diagnostics_;
    const std::vector<win16::DriveMapping>& drives_;
    ProgramText program_;
};

void Outline(const ControlBlock& block, std::vector<basic::ControlOutline>& controls) {
    for (const ControlBlock& child : block.children) {
        const bool element = std::ranges::any_of(child.properties,
                                                 [](const PropertyLine& line) { return SameName(line.name, "Index"); });
        auto known = std::ranges::find_if(
            controls, [&](const basic::ControlOutline& control) { return SameName(control.name, child.name); });
        if (known == controls.end()) controls.push_back({child.name, element, child.className});
        Outline(child, controls);
    }
}

}  // namespace

ProgramText ReadProgram(const std::filesystem::path& path, basic::Diagnostics& diagnostics,
                        const std::vector<win16::DriveMapping>& drives) {
    Reader reader(diagnostics, drives);
    if (HasExtension(path, ".MAK")) reader.AddProject(path);
    else reader.Add(path);
    ProgramText& program = reader.program();
    program.file = path.string();
    if (program.title.empty()) program.title = path.stem().string();
    if (program.exeName.empty()) program.exeName = path.stem().string();
    program.folder = path.parent_path();
    return reader.Take();
}

basic::ProgramSource SourceOf(const ProgramText& program) {
    basic::ProgramSource source;
    source.modules = program.modules;
    // Forms of VERSION 1.00 only: a program of Visual Basic 1.0; any other (or none) of the later
    // language, which nearly every program that survives was written in.
    bool firstVersionOnly = !program.forms.empty() && std::ranges::all_of(program.forms, [](const ProgramForm& form) {
        return form.parsed.version == "1.00";
    });
    source.language = firstVersionOnly ? basic::Language::VisualBasic1 : basic::Language::VisualBasic3;
    for (const ControlClass& intrinsic : IntrinsicClasses()) source.controlClasses.push_back(intrinsic.name);
    for (const ProgramForm& form : program.forms) {
        source.modules.push_back({form.file, form.parsed.code, form.parsed.codeLine, form.name()});
        basic::FormOutline outline{form.name(), {}, FormMembers()};
        Outline(form.parsed.form, outline.controls);
        for (const basic::ControlOutline& control : outline.controls)
            source.controlClasses.push_back(control.className);
        source.forms.push_back(std::move(outline));
    }
    return source;
}

std::vector<std::string> FormMembers() {
    std::vector<std::string> members;
    for (const PropertyEntry& property : IntrinsicClasses().front().properties)
        if (property.Access() != PropertyAccess::FileOnly) members.emplace_back(property.Name());
    for (std::string_view name : FormRunTimeProperties()) members.emplace_back(name);
    for (std::string_view name : FormMethods()) members.emplace_back(name);
    return members;
}

}  // namespace vbhost
