// The script of `vudazo run --script FILE`: its lines in order, as words, each with its line
// number; blank lines and lines starting with ' are skipped. A message box or input box takes
// the next line when it is an ":answer" line.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cli {

struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
    std::string text;  // the line as it stands
};

class ProgramScript {
public:
    // Throws std::runtime_error for a file that cannot be read, std::invalid_argument naming the
    // line for one whose quotes do not close.
    explicit ProgramScript(const std::filesystem::path& path);

    const std::string& file() const { return file_; }
    bool HasMore() const { return next_ < lines_.size(); }
    ScriptLine Next() { return lines_[next_++]; }
    // The number of the line taken last; 0 before the first.
    int taken() const { return next_ == 0 ? 0 : lines_[next_ - 1].number; }
    // What follows ":answer" when the next line is one, which it takes: the rest of the line as it
    // stands (C:\DATA\FILE.TXT), or its words when it is quoted, always a text then.
    struct Answer {
        std::string text;
        bool quoted = false;
    };
    std::optional<Answer> TakeAnswer();

private:
    std::string file_;
    std::vector<ScriptLine> lines_;
    size_t next_ = 0;
};

}  // namespace cli
