#include "tools/vudazo/convert_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "tools/vudazo/exit_status.h"
#include "vbhost/basic/project_file.h"
#include "vbhost/forms/binary_form.h"
#include "vbhost/forms/form_text.h"
#include "vbhost/running/project_entries.h"
#include "vbhost/source_text.h"
#include "vbhost/tokenized/binary_error.h"
#include "vbhost/tokenized/tokenized_module.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The file of that name in the folder, whatever its case.
std::optional<fs::path> Beside(const fs::path& file, const std::string& name) {
    std::error_code error;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && vbhost::SameName(entry.path().filename().string(), name))
            return entry.path();
    return std::nullopt;
}

class Converter {
public:
    Converter(const fs::path& folder, Streams& streams) : folder_(folder), streams_(streams) {}

    // `place` is where under the folder it goes: its own name, or its path within a project's folder.
    void Convert(const fs::path& file, const fs::path& place) {
        try {
            if (vbhost::SameName(file.extension().string(), ".MAK")) return Project(file, place);
            One(file, place);
        } catch (const vbhost::BinaryFileError& error) {
            streams_.err << error.what() << '\n';
            failed_ = true;
        } catch (const std::exception& error) {
            streams_.err << file.string() << ": " << error.what() << '\n';
            failed_ = true;
        }
    }

    bool failed() const { return failed_; }

private:
    fs::path Target(const fs::path& file, fs::path place) const {
        const fs::path target = folder_ / place;
        std::error_code error;
        if (fs::equivalent(target, file, error)) throw std::runtime_error("would be written over itself");
        fs::create_directories(target.parent_path());
        return target;
    }

    void One(const fs::path& file, const fs::path& place) {
        const std::string bytes = ReadBytes(file);
        const fs::path frxPlace = fs::path(place).replace_extension(".FRX");
        if (vbhost::IsBinaryForm(bytes)) {
            const vbhost::FormFile form = vbhost::ReadBinaryForm(bytes, file.string());
            WriteBytes(Target(file, place), vbhost::FormText(form));
            if (!form.stash.empty()) WriteBytes(Target(file, frxPlace), form.stash);
            streams_.out << file.string() << ": binary form, written as text\n";
        } else if (vbhost::tokenized::IsTokenizedModule(bytes)) {
            WriteBytes(Target(file, place), vbhost::tokenized::ModuleText(bytes, file.string()));
            streams_.out << file.string() << ": binary module, written as text\n";
        } else {
            WriteBytes(Target(file, place), bytes);
            if (std::optional<fs::path> frx = Beside(file, file.stem().string() + ".FRX"))
                WriteBytes(Target(*frx, frxPlace), ReadBytes(*frx));
            streams_.out << file.string() << ": text, copied\n";
        }
    }

    // Entries within the project's folder keep their place under it, so that the copied project
    // still finds them; one from elsewhere goes beside the project.
    void Project(const fs::path& file, const fs::path& place) {
        const std::string bytes = ReadBytes(file);
        const vbhost::basic::ProjectFile project = vbhost::basic::ReadProjectFile(bytes);
        WriteBytes(Target(file, place), bytes);
        streams_.out << file.string() << ": project, copied\n";
        const fs::path projectFolder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
        std::vector<vbhost::basic::ProjectEntry> entries = project.modules;
        entries.insert(entries.end(), project.forms.begin(), project.forms.end());
        std::ranges::sort(entries, {}, &vbhost::basic::ProjectEntry::line);
        for (const vbhost::basic::ProjectEntry& entry : entries) {
            const vbhost::FoundEntry found = vbhost::FindProjectEntry(projectFolder, entry.file, {});
            if (!found.path) {
                streams_.err << file.string() << ":" << entry.line << ": " << found.problem << '\n';
                failed_ = true;
                continue;
            }
            const fs::path within = fs::relative(*found.path, projectFolder);
            const bool inside = !within.empty() && *within.begin() != "..";
            Convert(*found.path, place.parent_path() / (inside ? within : found.path->filename()));
        }
    }

    fs::path folder_;
    Streams& streams_;
    bool failed_ = false;
};

}  // namespace

void ConvertFiles(const Options& options, std::span<const std::string> operands, Streams& streams) {
    if (options.toText.empty()) throw UsageError("convert needs --to-text DIR, the folder the text files go to");
    if (operands.empty()) throw UsageError("convert takes one file or more: forms (.FRM), modules or projects (.MAK)");
    fs::create_directories(options.toText);
    Converter converter(options.toText, streams);
    for (const std::string& operand : operands) converter.Convert(operand, fs::path(operand).filename());
    if (converter.failed()) throw ExitWith{kRefusedStatus};
}

}  // namespace cli
