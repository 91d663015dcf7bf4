#include "vbhost/basic/project_file.h"

#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {
bool HasExtension(std::string_view name, std::string_view extension) {
    return name.size() > extension.size() && SameName(name.substr(name.size() - extension.size()), extension);
}
}  // namespace

ProjectFile ReadProjectFile(std::string_view text, const std::string& file, Diagnostics& diagnostics) {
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
            project.settings[UpperCase(Trim(line.substr(0, equals)))] = std::string(Trim(line.substr(equals + 1)));
        } else if (HasExtension(line, ".FRM")) {
            project.forms.push_back({std::string(line), number});
        } else if (HasExtension(line, ".BAS")) {
            project.modules.push_back({std::string(line), number});
        } else {
            diagnostics.push_back(
                {file, number, "'" + std::string(line) + "' is neither a form (.FRM) nor a module (.BAS)"});
        }
    }
    return project;
}

}  // namespace vbhost::basic
