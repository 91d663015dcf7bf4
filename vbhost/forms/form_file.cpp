#include "vbhost/forms/form_file.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "vbhost/source_text.h"

namespace vbhost {

namespace {

// Controls inside containers inside the form, Begin within Begin; deeper files are refused
// before they can exhaust the stack of anything that walks the tree.
constexpr int kDeepestNesting = 50;

constexpr std::string_view kVersions[] = {"1.00", "2.00", "3.00"};

// The line without its comment: a ' that is not inside a text.
std::string_view WithoutComment(std::string_view line) {
    bool inText = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') inText = !inText;
        else if (line[i] == '\'' && !inText) return line.substr(0, i);
    }
    return line;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

bool IsName(std::string_view word) {
    return !word.empty() && std::isalpha(static_cast<unsigned char>(word.front())) &&
           std::ranges::all_of(word, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

class Parser {
public:
    Parser(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    FormFile Parse() {
        std::optional<std::string_view> first = NextLine();
        if (!first) Fail("the file is empty; a form file starts with VERSION 1.00");
        std::vector<std::string_view> version = Words(*first);
        if (version.size() != 2 || !SameName(version[0], "VERSION")) Fail("a form file starts with VERSION 1.00");
        if (std::ranges::find(kVersions, version[1]) == std::end(kVersions))
            Fail("version " + std::string(version[1]) + " is not 1.00, 2.00 or 3.00");
        std::optional<std::string_view> begin = NextLine();
        if (!begin) Fail("no Begin Form follows the version");
        if (std::vector<std::string_view> words = Words(*begin);
            words.size() < 2 || (!SameName(words[1], "Form") && !SameName(words[1], "MDIForm")))
            Fail("a form file holds one Begin Form NAME block, not '" + std::string(*begin) + "'");
        FormFile parsed{std::string(version[1]), Block(*begin, 0), "", line_ + 1};
        if (at_ < text_.size()) parsed.code = std::string(text_.substr(at_));
        return parsed;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { throw FormFileError(file_, line_, message); }

    // The next line that holds more than blanks and a comment, without the comment.
    std::optional<std::string_view> NextLine() {
        while (at_ < text_.size()) {
            size_t end = text_.find('\n', at_);
            if (end == std::string_view::npos) end = text_.size();
            std::string_view line = Trim(WithoutComment(text_.substr(at_, end - at_)));
            at_ = end + 1;
            ++line_;
            if (!line.empty()) return line;
        }
        return std::nullopt;
    }

    // From its Begin line to its End; `depth` counts the blocks around it.
    ControlBlock Block(std::string_view beginLine, int depth) {
        std::vector<std::string_view> words = Words(beginLine);
        if (words.size() != 3 || !SameName(words[0], "Begin"))
            Fail("expected Begin CLASS NAME, found '" + std::string(beginLine) + "'");
        if (!IsName(words[2])) Fail("'" + std::string(words[2]) + "' is not a control name");
        if (depth > kDeepestNesting)
            Fail("Begin " + std::string(words[1]) + " " + std::string(words[2]) + " lies more than " +
                 std::to_string(kDeepestNesting) + " levels deep in the form");
        ControlBlock block{std::string(words[1]), std::string(words[2]), line_, {}, {}};
        while (true) {
            std::optional<std::string_view> line = NextLine();
            if (!line)
                Fail("Begin " + block.className + " " + block.name + " at line " + std::to_string(block.line) +
                     " has no End");
            if (SameName(*line, "End")) return block;
            if (SameName(Words(*line).front(), "Begin")) block.children.push_back(Block(*line, depth + 1));
            else block.properties.push_back(Assignment(*line));
        }
    }

    PropertyLine Assignment(std::string_view line) {
        size_t equals = line.find('=');
        if (equals == std::string_view::npos) Fail("expected PROPERTY = VALUE, found '" + std::string(line) + "'");
        std::string_view name = Trim(line.substr(0, equals));
        std::string_view value = Trim(line.substr(equals + 1));
        if (!IsName(name)) Fail("'" + std::string(name) + "' is not a property name");
        if (value.empty()) Fail(std::string(name) + " has no value");
        return {std::string(name), std::string(value), line_};
    }

    std::string_view text_;
    const std::string& file_;
    size_t at_ = 0;
    int line_ = 0;
};

}  // namespace

FormFile ParseFormFile(std::string_view text, const std::string& file) { return Parser(text, file).Parse(); }

}  // namespace vbhost
