#include "tools/vudazo/program_script.h"

#include <sstream>
#include <stdexcept>

#include "tools/vudazo/shell_words.h"
#include "vbhost/file_text.h"
#include "vbhost/source_text.h"

namespace cli {

namespace {

bool IsSkipped(const std::string& line) {
    size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == '\'';
}

}  // namespace

ProgramScript::ProgramScript(const std::filesystem::path& path) : file_(path.string()) {
    std::string problem;
    std::optional<std::string> text = vbhost::ReadProgramFile(path, problem, true);
    if (!text) throw std::runtime_error("the script " + file_ + ": " + problem);
    std::istringstream in(*text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();
        if (IsSkipped(line)) continue;
        try {
            lines_.push_back({number, SplitShellWords(line), line});
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(file_ + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

std::optional<ProgramScript::Answer> ProgramScript::TakeAnswer() {
    if (!HasMore() || !vbhost::SameName(lines_[next_].words.front(), ":answer")) return std::nullopt;
    const ScriptLine& line = lines_[next_++];
    const std::vector<std::string>& words = line.words;
    const size_t start = line.text.find_first_not_of(" \t", line.text.find(words.front()) + words.front().size());
    std::string rest = start == std::string::npos ? "" : line.text.substr(start);
    while (rest.ends_with(' ') || rest.ends_with('\t')) rest.pop_back();
    if (!rest.starts_with('\'') && !rest.starts_with('"')) return Answer{rest, false};
    std::string answer;
    for (size_t i = 1; i < words.size(); ++i) answer += (i > 1 ? " " : "") + words[i];
    return Answer{answer, true};
}

}  // namespace cli
