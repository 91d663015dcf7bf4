#include "vbhost/basic/project_file.h"

#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

bool HasExtension(std::string_view name, std::string_view extension) {
    return name.size() > extension.size() && SameName(name.substr(name.size() - extension.size()), extension);
}

std::string_view WithoutQuotes(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

std::string ProjectFile::Setting(std::string_view key) const {
    auto found = settings.find(UpperCase(key));
    return found == settings.end() ? std::string() : found->second;
}

ProjectFile ReadProjectFile(std::string_view text) {
    ProjectFile project;
    int number = 0;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(at, end - at));
        ++number;
        at = end + 1;
        if (line.empty()) continue;
        if (size_t equals = line.find('='); equals != std::string_view::npos) {
            project.settings[UpperCase(Trim(line.substr(0, equals)))] =
                std::string(WithoutQuotes(Trim(line.substr(equals + 1))));
            continue;
        }
        ProjectEntry entry{std::string(line), number};
        if (HasExtension(line, ".FRM")) project.forms.push_back(std::move(entry));
        else if (HasExtension(line, ".VBX")) project.libraries.push_back(std::move(entry));
        else project.modules.push_back(std::move(entry));
    }
    return project;
}

}  // namespace vbhost::basic
