#include "vbhost/tokenized/code_writer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "vbhost/source_text.h"
#include "vbhost/tokenized/binary_error.h"
#include "vbhost/tokenized/opcode_table.h"
#include "vbhost/tokenized/opcodes.h"

namespace vbhost::tokenized {

namespace {

using Code = std::vector<uint16_t>;

constexpr uint16_t kLink = 0;
constexpr uint16_t kNoLink = 0xFFFF;

uint16_t Op(uint16_t opcode, uint16_t parameter = 0) {
    return static_cast<uint16_t>(opcode | (parameter << kParameterShift));
}

void Append(Code& code, const Code& more) { code.insert(code.end(), more.begin(), more.end()); }

// --- the words of a line ------------------------------------------------------------------------

enum class Kind : uint8_t { End, Name, Number, Text, Symbol };

struct Lexeme {
    Kind kind = Kind::End;
    std::string text;  // a name or a symbol as written, a text's characters, a number's digits
    char suffix = 0;
    size_t column = 0;
};

// Names may hold the letters of the Windows character set above 127 (Peça), as the editor took them.
bool IsLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalpha(byte) || (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}
bool IsNameCharacter(char c) { return IsLetter(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'; }
bool IsSuffix(char c) { return std::strchr("%&!#@$", c) != nullptr && c != 0; }

class LineWords {
public:
    LineWords(std::string_view line, size_t column, const std::string& where) : where_(where) {
        size_t at = 0;
        while (at < line.size()) {
            const char c = line[at];
            if (c == ' ' || c == '\t') {
                ++at;
                continue;
            }
            Lexeme word;
            word.column = column + at;
            if (IsLetter(c)) {
                const size_t start = at;
                while (at < line.size() && IsNameCharacter(line[at])) ++at;
                word.kind = Kind::Name;
                word.text = std::string(line.substr(start, at - start));
                if (at < line.size() && IsSuffix(line[at]) &&
                    !(line[at] == '&' && at + 1 < line.size() && IsNameCharacter(line[at + 1])))
                    word.suffix = line[at++];
            } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                       (c == '.' && at + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[at + 1])))) {
                const size_t start = at;
                while (at < line.size() && (std::isdigit(static_cast<unsigned char>(line[at])) || line[at] == '.'))
                    ++at;
                if (at < line.size() && (line[at] == 'E' || line[at] == 'e' || line[at] == 'D' || line[at] == 'd')) {
                    ++at;
                    if (at < line.size() && (line[at] == '+' || line[at] == '-')) ++at;
                    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
                }
                word.kind = Kind::Number;
                word.text = std::string(line.substr(start, at - start));
                if (at < line.size() && IsSuffix(line[at]) && line[at] != '$') word.suffix = line[at++];
            } else if (c == '&' && at + 1 < line.size() && (line[at + 1] == 'H' || line[at + 1] == 'h')) {
                const size_t start = at;
                at += 2;
                while (at < line.size() && std::isxdigit(static_cast<unsigned char>(line[at]))) ++at;
                word.kind = Kind::Number;
                word.text = std::string(line.substr(start, at - start));
                if (at < line.size() && line[at] == '&') word.suffix = line[at++];
            } else if (c == '"') {
                ++at;
                word.kind = Kind::Text;
                while (true) {
                    if (at >= line.size()) throw std::runtime_error(where_ + ": a text has no closing quote");
                    if (line[at] == '"') {
                        if (at + 1 < line.size() && line[at + 1] == '"') {
                            word.text += '"';
                            at += 2;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    word.text += line[at++];
                }
            } else {
                word.kind = Kind::Symbol;
                static constexpr std::string_view kPairs[] = {"<>", "<=", ">="};
                word.text = std::string(1, c);
                for (std::string_view pair : kPairs)
                    if (line.substr(at, 2) == pair) word.text = std::string(pair);
                at += word.text.size();
            }
            words_.push_back(std::move(word));
        }
        Lexeme end;
        end.column = column + line.size();
        words_.push_back(end);
    }

    const Lexeme& Peek(size_t ahead = 0) const { return words_[std::min(next_ + ahead, words_.size() - 1)]; }
    Lexeme Take() {
        Lexeme word = Peek();
        if (next_ + 1 < words_.size()) ++next_;
        return word;
    }
    bool AtEnd() const { return Peek().kind == Kind::End; }
    bool IsSymbol(std::string_view symbol, size_t ahead = 0) const {
        return Peek(ahead).kind == Kind::Symbol && Peek(ahead).text == symbol;
    }
    bool IsWord(std::string_view word, size_t ahead = 0) const {
        return Peek(ahead).kind == Kind::Name && Peek(ahead).suffix == 0 && SameName(Peek(ahead).text, word);
    }
    bool TakeSymbol(std::string_view symbol) {
        if (!IsSymbol(symbol)) return false;
        Take();
        return true;
    }
    bool TakeWord(std::string_view word) {
        if (!IsWord(word)) return false;
        Take();
        return true;
    }
    void ExpectSymbol(std::string_view symbol) {
        if (!TakeSymbol(symbol)) Fail("expected " + std::string(symbol));
    }
    void ExpectWord(std::string_view word) {
        if (!TakeWord(word)) Fail("expected " + std::string(word));
    }
    // At the end of a statement: the line's end or a colon.
    bool AtStatementEnd() const { return AtEnd() || IsSymbol(":"); }

    [[noreturn]] void Fail(const std::string& message) const {
        const Lexeme& at = Peek();
        throw std::runtime_error(where_ + ": " + message + " (at column " + std::to_string(at.column + 1) + ")");
    }

private:
    std::string where_;
    std::vector<Lexeme> words_;
    size_t next_ = 0;
};

// --- expressions ---------------------------------------------------------------------------------

// An expression kept in pieces, so that a statement can use it as a value or as the place it
// names: the code of a value; for a name, its parts.
struct Expression {
    enum class Shape : uint8_t { Value, Name, Indexed, Member, MemberIndexed };
    Shape shape = Shape::Value;
    Code value;                  // Value: all of it
    std::string name;            // Name, Indexed, Member, MemberIndexed
    uint16_t typeParameter = 0;  // of the name's type character
    std::vector<Code> arguments;
    Code object;  // Member, MemberIndexed
};

}  // namespace

class Writer {
public:
    explicit Writer(const std::string& file) : file_(file) {}

    ModuleImage Write(std::string_view text) {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string line(text.substr(start, end - start));
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            start = end + 1;
        }
        for (const std::string& line : lines) NoteProcedure(line);
        image_.procedures.push_back({});
        Procedure* current = &image_.procedures.back();
        for (size_t i = 0; i < lines.size(); ++i) {
            lineNumber_ = static_cast<int>(i + 1);
            if (StartsProcedure(lines[i])) {
                Finish(*current);
                image_.procedures.push_back({});
                current = &image_.procedures.back();
            }
            code_ = &current->words;
            Line(lines[i], *current);
            ++current->lineCount;
        }
        Finish(*current);
        for (const auto& [offset, name] : names_) image_.names[offset] = name;
        return std::move(image_);
    }

private:
    [[noreturn]] void Fail(const std::string& message) const {
        throw BinaryFileError(file_, 0, "line " + std::to_string(lineNumber_) + ": " + message);
    }

    std::string Where() const { return "line " + std::to_string(lineNumber_); }

    uint16_t NameOffset(const std::string& name) {
        const std::string key = UpperCase(name);
        if (auto found = offsets_.find(key); found != offsets_.end()) return found->second;
        const uint16_t offset = nextName_;
        nextName_ = static_cast<uint16_t>(nextName_ + NameEntrySize(name));
        offsets_[key] = offset;
        names_[offset] = name;
        return offset;
    }

    // A Sub of the program's own is called, not the form's method of that name.
    void NoteProcedure(std::string_view line) {
        LineWords words(line, 0, "");
        if (words.TakeWord("Sub") || words.TakeWord("Function")) subs_.insert(UpperCase(words.Peek().text));
    }

    static bool StartsProcedure(std::string_view line) {
        LineWords words(line, 0, "");
        return words.IsWord("Sub") || words.IsWord("Function");
    }

    void Finish(Procedure& procedure) {
        if (procedure.words.empty()) procedure.words = {kLink, kCodeStart};
        procedure.words.push_back(kEndOfCodeMark);
        procedure.words.push_back(kEndOfCode);
    }

    void Emit(uint16_t word) { code_->push_back(word); }
    void Emit(const Code& code) { Append(*code_, code); }

    // --- lines --------------------------------------------------------------------------------

    void Line(const std::string& line, Procedure& procedure) {
        if (code_->empty()) *code_ = {kLink, kCodeStart};
        const size_t comment = CommentStart(line);
        const std::string_view body = std::string_view(line).substr(0, comment);
        size_t indent = 0;
        while (indent < body.size() && body[indent] == ' ') ++indent;
        try {
            LineWords words(body.substr(indent), indent, Where());
            if (IsLabel(words)) {
                const Lexeme label = words.Take();
                if (label.kind == Kind::Name) words.ExpectSymbol(":");
                if (indent != 0) Fail("a label does not start its line");
                Emit(kLabelledLine);
                Emit(kNoLink);
                Emit(NameOffset(label.text));
            } else {
                NewLine(indent);
            }
            Statements(words, procedure);
        } catch (const std::runtime_error& error) {
            if (dynamic_cast<const BinaryFileError*>(&error) != nullptr) throw;
            throw BinaryFileError(file_, 0, error.what());
        }
        if (comment < line.size()) Comment(line, comment);
    }

    void NewLine(size_t indent) {
        if (indent < 28) {
            Emit(Op(kNewLine, static_cast<uint16_t>(indent)));
        } else {
            Emit(kNewLineIndented);
            Emit(static_cast<uint16_t>(indent));
        }
    }

    static size_t CommentStart(std::string_view line) {
        bool inText = false;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') inText = !inText;
            else if (line[i] == '\'' && !inText) return i;
        }
        return line.size();
    }

    static bool IsLabel(const LineWords& words) {
        if (words.Peek().kind == Kind::Number && words.Peek().suffix == 0 && words.Peek().column == 0)
            return words.Peek().text.find_first_not_of("0123456789") == std::string::npos;
        return words.Peek().kind == Kind::Name && words.Peek().suffix == 0 && words.IsSymbol(":", 1) &&
               words.Peek().column == 0;
    }

    void Comment(const std::string& line, size_t at) {
        const std::string text = line.substr(at + 1);
        const auto size = static_cast<uint16_t>(2 + text.size());
        Emit(kComment);
        Emit(size);
        Emit(static_cast<uint16_t>(at));
        EmitBytes(text);
    }

    void EmitBytes(std::string_view bytes) {
        for (size_t i = 0; i < bytes.size(); i += 2) {
            const auto low = static_cast<uint8_t>(bytes[i]);
            const auto high = i + 1 < bytes.size() ? static_cast<uint8_t>(bytes[i + 1]) : uint8_t{0};
            Emit(static_cast<uint16_t>(low | (high << 8)));
        }
    }

    void Statements(LineWords& words, Procedure& procedure) {
        while (!words.AtEnd()) {
            Statement(words, procedure);
            if (words.AtEnd()) break;
            const Lexeme colon = words.Take();
            if (colon.kind != Kind::Symbol || colon.text != ":") words.Fail("expected the end of the statement");
            if (words.AtEnd()) {
                Emit(kColon);
            } else if (words.Peek().column == colon.column + 2) {
                Emit(kColon);
            } else {
                Emit(kColonAtColumn);
                Emit(static_cast<uint16_t>(words.Peek().column));
            }
        }
    }

    // --- statements ---------------------------------------------------------------------------

    void Statement(LineWords& words, Procedure& procedure) {
        const Lexeme& first = words.Peek();
        if (first.kind != Kind::Name) words.Fail("a statement does not start with a name");
        if (SameName(first.text, "Mid") && words.IsSymbol("(", 1)) {
            MidAssign(words);
            return;
        }
        if (first.suffix == 0 && Keyword(words, procedure)) return;
        NameStatement(words);
    }

    bool Keyword(LineWords& words, Procedure& procedure) {
        if (words.TakeWord("Dim")) return Declarations(words, kDim);
        if (words.TakeWord("Static")) return Declarations(words, kStatic);
        if (words.IsWord("Global") && words.IsWord("Const", 1)) {
            words.Take();
            words.Take();
            return Constants(words, kGlobalConst);
        }
        if (words.TakeWord("Global")) return Declarations(words, kGlobal);
        if (words.TakeWord("Const")) return Constants(words, kConst);
        if (words.TakeWord("ReDim")) return ReDim(words);
        if (words.TakeWord("If")) return If(words, procedure);
        if (words.TakeWord("ElseIf")) {
            Emit(Value(words));
            words.ExpectWord("Then");
            Emit({kElseIf, kLink});
            return true;
        }
        if (words.TakeWord("Else")) {
            Emit({kElse, kLink});
            return true;
        }
        if (words.IsWord("End")) return End(words);
        if (words.TakeWord("For")) return For(words);
        if (words.TakeWord("Next")) {
            if (words.AtStatementEnd()) {
                Emit({kNext, kNoLink, kLink});
            } else {
                Emit(Materialise(Reference(words)));
                Emit({kNextVariable, kNoLink, kLink});
            }
            return true;
        }
        if (words.TakeWord("Do")) return Do(words);
        if (words.TakeWord("Loop")) {
            Emit({kLoop, kLink});
            return true;
        }
        if (words.TakeWord("Select")) {
            words.ExpectWord("Case");
            Emit(Value(words));
            Emit({kSelectCase, kLink});
            return true;
        }
        if (words.TakeWord("Case")) return Case(words);
        if (words.TakeWord("Exit")) return Exit(words);
        if (words.TakeWord("GoTo")) return Label(words, kGoTo);
        if (words.TakeWord("GoSub")) return Label(words, kGoSub);
        if (words.TakeWord("On")) return On(words);
        if (words.TakeWord("Resume")) return Resume(words);
        if (words.IsWord("Sub") || words.IsWord("Function")) return Header(words, procedure, false);
        if (words.TakeWord("Declare")) return Header(words, procedure, true);
        if (words.TakeWord("Call")) return Call(words);
        if (words.TakeWord("Option")) return Option(words);
        if (words.IsWord("Print")) return Print(words, {kImplicitObject, kGraphicsObject});
        if (words.TakeWord("Write")) {
            Emit(kWrite);
            if (!words.IsSymbol("#")) words.Fail("Write is only written to a file here");
            return Print(words, {});
        }
        if (words.TakeWord("Input")) return Input(words);
        if (words.IsWord("Line") && words.IsWord("Input", 1)) {
            words.Take();
            words.Take();
            Emit(FileNumber(words));
            Emit(kInputFile);
            words.ExpectSymbol(",");
            Emit(Value(words));
            Emit({kLineInput, 0});
            return true;
        }
        if (words.TakeWord("Open")) return Open(words);
        if (words.TakeWord("Close")) return Close(words);
        if (words.IsWord("Get") || words.IsWord("Put")) return Record(words);
        if (words.TakeWord("MsgBox")) {
            MsgBoxArguments(words, false);
            Emit(kMsgBox);
            return true;
        }
        if (words.TakeWord("Erase")) {
            do {
                const Lexeme name = words.Take();
                if (name.kind != Kind::Name) words.Fail("Erase takes arrays' names");
                Emit({Op(kCallOrIndex, Suffix(name)), 0x8000, NameOffset(name.text)});
                Emit(kErase);
            } while (words.TakeSymbol(","));
            return true;
        }
        if (const char* def = DefKeyword(words.Peek().text)) return DefType(words, def);
        for (std::string_view graphics : {"Line", "Circle", "PSet", "Scale", "Cls"})
            if (words.IsWord(graphics)) return Graphics(words, {kImplicitObject}, graphics);
        return SimpleStatement(words);
    }

    static const char* DefKeyword(std::string_view word) {
        static constexpr const char* kKeywords[] = {"DefInt", "DefLng", "DefSng", "DefDbl",
                                                    "DefCur", "DefVar", "DefStr"};
        for (const char* keyword : kKeywords)
            if (SameName(keyword, word)) return keyword;
        return nullptr;
    }

    // A statement of one keyword and its arguments, the last of which may be left out.
    bool SimpleStatement(LineWords& words) {
        const std::string keyword = words.Peek().text;
        const SimpleOpcode* most = nullptr;
        for (uint8_t operands = 0; operands <= 2; ++operands)
            if (const SimpleOpcode* found = FindSimpleOpcode(Form::Statement, keyword, operands)) most = found;
        if (most == nullptr) return false;
        words.Take();
        std::vector<Code> arguments = words.AtStatementEnd() ? std::vector<Code>{} : Arguments(words, "");
        const SimpleOpcode* opcode = FindSimpleOpcode(Form::Statement, keyword, static_cast<uint8_t>(arguments.size()));
        if (opcode == nullptr && arguments.size() < most->operands) opcode = most;
        if (opcode == nullptr) words.Fail(keyword + " takes " + std::to_string(most->operands) + " arguments");
        for (const Code& argument : arguments) Emit(argument);
        for (size_t i = arguments.size(); i < opcode->operands; ++i) Emit(kMissingArgument);
        Emit(opcode->code);
        return true;
    }

    bool Declarations(LineWords& words, uint16_t keyword) {
        Emit({keyword, kLink});
        do {
            const Lexeme name = words.Take();
            if (name.kind != Kind::Name) words.Fail("expected a name to declare");
            std::vector<Code> bounds;
            const bool array = words.TakeSymbol("(");
            if (array && !words.TakeSymbol(")")) {
                do Bounds(words, bounds);
                while (words.TakeSymbol(","));
                words.ExpectSymbol(")");
            }
            for (const Code& bound : bounds) Emit(bound);
            AsClause(words);
            if (array)
                Emit({Op(kDeclaredArray, Suffix(name)), static_cast<uint16_t>(bounds.size()), NameOffset(name.text)});
            else Emit({Op(kDeclared, Suffix(name)), NameOffset(name.text)});
        } while (words.TakeSymbol(","));
        return true;
    }

    void Bounds(LineWords& words, std::vector<Code>& bounds) {
        Code first = Value(words);
        if (words.TakeWord("To")) {
            bounds.push_back(std::move(first));
            bounds.push_back(Value(words));
        } else {
            bounds.push_back({kDefaultLowerBound});
            bounds.push_back(std::move(first));
        }
    }

    void AsClause(LineWords& words) {
        if (!words.IsWord("As")) return;
        const size_t column = words.Take().column;
        const Lexeme type = words.Take();
        std::optional<uint16_t> number = BuiltInTypeNumber(type.text);
        if (type.kind != Kind::Name || !number) words.Fail("only the built-in types are kept in an As clause here");
        Emit({kAsType, *number, static_cast<uint16_t>(column)});
    }

    uint16_t Suffix(const Lexeme& name) {
        if (name.suffix == 0) return 0;
        std::optional<uint16_t> type = TypeOfCharacter(name.suffix);
        if (!type) Fail(std::string("type character ") + name.suffix + " is not known");
        return *type;
    }

    bool Constants(LineWords& words, uint16_t keyword) {
        Emit(keyword);
        do {
            const Lexeme name = words.Take();
            if (name.kind != Kind::Name) words.Fail("expected a constant's name");
            words.ExpectSymbol("=");
            Emit(Value(words));
            Emit({Op(kAssign, Suffix(name)), NameOffset(name.text)});
        } while (words.TakeSymbol(","));
        return true;
    }

    bool ReDim(LineWords& words) {
        const bool preserve = words.TakeWord("Preserve");
        const Lexeme name = words.Take();
        if (name.kind != Kind::Name) words.Fail("ReDim takes an array");
        words.ExpectSymbol("(");
        std::vector<Code> bounds;
        do Bounds(words, bounds);
        while (words.TakeSymbol(","));
        words.ExpectSymbol(")");
        for (const Code& bound : bounds) Emit(bound);
        AsClause(words);
        Emit({Op(kCallOrIndex, Suffix(name)), static_cast<uint16_t>(bounds.size()), NameOffset(name.text)});
        Emit(preserve ? kReDimPreserve : kReDim);
        return true;
    }

    bool If(LineWords& words, Procedure& procedure) {
        Emit(Value(words));
        words.ExpectWord("Then");
        if (words.AtEnd()) {
            Emit({kIfBlock, kLink});
            return true;
        }
        if (words.Peek().kind == Kind::Number && words.Peek(1).kind == Kind::End) {
            Emit({kIfThenLabel, NameOffset(words.Take().text)});
            return true;
        }
        Emit({kIfThen, kLink});
        while (!words.AtEnd()) {
            if (words.TakeWord("Else")) {
                Emit({kElse, kLink});
                continue;
            }
            Statement(words, procedure);
            if (words.TakeSymbol(":")) Emit(kColon);
        }
        return true;
    }

    bool End(LineWords& words) {
        words.Take();
        if (words.TakeWord("If")) Emit(0x038);
        else if (words.TakeWord("Select")) Emit(0x03A);
        else if (words.TakeWord("Sub") || words.TakeWord("Function")) Emit(kEndProcedure);
        else Emit(0x037);
        return true;
    }

    bool For(LineWords& words) {
        Emit(Materialise(Reference(words)));
        words.ExpectSymbol("=");
        Emit(Value(words));
        words.ExpectWord("To");
        Emit(Value(words));
        const bool step = words.TakeWord("Step");
        if (step) Emit(Value(words));
        Emit({step ? kForStep : kFor, kNoLink, kLink});
        return true;
    }

    bool Do(LineWords& words) {
        if (words.TakeWord("While")) {
            Emit(Value(words));
            Emit({kDoWhile, kLink});
        } else if (words.TakeWord("Until")) {
            Emit(Value(words));
            Emit({kDoUntil, kLink});
        } else {
            Emit(0x02F);
        }
        return true;
    }

    bool Case(LineWords& words) {
        if (words.TakeWord("Else")) {
            Emit(0x025);
            return true;
        }
        do {
            if (words.TakeWord("Is")) {
                static constexpr std::string_view kComparisons[] = {"=", "<", ">", "<=", ">=", "<>"};
                const Lexeme comparison = words.Take();
                const auto found = std::ranges::find(kComparisons, comparison.text);
                if (comparison.kind != Kind::Symbol || found == std::end(kComparisons))
                    words.Fail("expected a comparison after Is");
                Emit(Value(words));
                Emit(static_cast<uint16_t>(kCaseIs + (found - std::begin(kComparisons))));
                continue;
            }
            Emit(Value(words));
            if (words.TakeWord("To")) {
                Emit(Value(words));
                Emit(kCaseTo);
            } else {
                Emit(kCase);
            }
        } while (words.TakeSymbol(","));
        return true;
    }

    bool Exit(LineWords& words) {
        if (words.TakeWord("Do")) Emit({kExitDo, kLink});
        else if (words.TakeWord("For")) Emit({kExitFor, kLink});
        else if (words.TakeWord("Sub") || words.TakeWord("Function")) Emit({kExitProcedure, kLink});
        else words.Fail("expected Do, For, Sub or Function after Exit");
        return true;
    }

    bool Label(LineWords& words, uint16_t opcode) {
        const Lexeme label = words.Take();
        if (label.kind != Kind::Name && label.kind != Kind::Number) words.Fail("expected a label");
        Emit({opcode, NameOffset(label.text)});
        return true;
    }

    bool On(LineWords& words) {
        if (words.TakeWord("Error")) {
            if (words.TakeWord("Resume")) {
                words.ExpectWord("Next");
                Emit({kOnErrorGoTo, 0xFFFE});
                return true;
            }
            words.ExpectWord("GoTo");
            const Lexeme label = words.Take();
            if (label.kind == Kind::Number && label.text == "0") Emit({kOnErrorGoTo, kNoLink});
            else Emit({kOnErrorGoTo, NameOffset(label.text)});
            return true;
        }
        Emit(Value(words));
        words.ExpectWord("GoTo");
        std::vector<uint16_t> labels;
        do labels.push_back(NameOffset(words.Take().text));
        while (words.TakeSymbol(","));
        Emit({kOnGoTo, static_cast<uint16_t>(2 * labels.size())});
        Emit(labels);
        return true;
    }

    bool Resume(LineWords& words) {
        if (words.AtStatementEnd()) Emit(0x052);
        else if (words.TakeWord("Next")) Emit(0x054);
        else Emit({kResumeLabel, NameOffset(words.Take().text)});
        return true;
    }

    bool Header(LineWords& words, Procedure& procedure, bool declare) {
        const bool function = words.TakeWord("Function");
        if (!function) words.ExpectWord("Sub");
        const Lexeme name = words.Take();
        if (name.kind != Kind::Name) words.Fail("expected the procedure's name");
        const uint16_t nameOffset = NameOffset(name.text);
        std::string library;
        if (declare) {
            words.ExpectWord("Lib");
            const Lexeme text = words.Take();
            if (text.kind != Kind::Text) words.Fail("expected the library's name as a text");
            library = text.text;
        } else {
            procedure.name = name.text;
            procedure.header = {static_cast<uint8_t>(function ? 2 : 1), 0x08, 0x30};
        }
        Code parameters;
        uint16_t count = 0xFFFF;
        if (words.TakeSymbol("(")) {
            count = 0;
            while (!words.TakeSymbol(")")) {
                if (count > 0) words.ExpectSymbol(",");
                Append(parameters, Parameter(words));
                ++count;
            }
        }
        uint16_t flags = function ? 0x0200 : 0x0100;
        if (declare) flags |= 0x0020;
        uint16_t type = 0;
        if (function && name.suffix != 0) {
            type = Suffix(name);
            flags |= 0x0080 | type;
        }
        if (function && words.TakeWord("As")) {
            std::optional<uint16_t> number = BuiltInTypeNumber(words.Take().text);
            if (!number) words.Fail("a function returns a built-in type here");
            type = *number;
            flags |= 0x0080 | 0x0040 | type;
        }
        if (!declare) procedure.header[1] = static_cast<uint8_t>(0x08 | (function ? type : 0));
        if (!declare && count == 0xFFFF) words.Fail("a procedure's parameters are in parentheses");
        Emit({declare ? kDeclare : (function ? kFunction : kSub), kLink, nameOffset, flags, count});
        Emit(parameters);
        if (declare) {
            std::string lib(1, static_cast<char>(library.size()));
            lib += library;
            EmitBytes(lib);
        }
        return true;
    }

    Code Parameter(LineWords& words) {
        uint16_t mode = 0;
        if (words.TakeWord("ByVal")) mode |= 0x1000;
        const Lexeme name = words.Take();
        if (name.kind != Kind::Name) words.Fail("expected a parameter's name");
        uint16_t type = 6;
        if (name.suffix != 0) {
            mode |= 0x0200;
            type = Suffix(name);
        }
        if (words.TakeSymbol("(")) {
            words.ExpectSymbol(")");
            mode |= 0x0400;
        }
        if (words.TakeWord("As")) {
            mode |= 0x8000;
            const Lexeme typeName = words.Take();
            if (std::optional<uint16_t> number = BuiltInTypeNumber(typeName.text)) type = *number;
            else if (SameName(typeName.text, "Any")) type = 0;
            else type = NameOffset(typeName.text);
        }
        return {NameOffset(name.text), mode, type, 0};
    }

    bool Call(LineWords& words) {
        const Lexeme name = words.Take();
        if (name.kind != Kind::Name) words.Fail("expected the procedure to call");
        std::vector<Code> arguments;
        if (words.TakeSymbol("(")) arguments = Arguments(words, ")");
        for (const Code& argument : arguments) Emit(argument);
        Emit({kCall, static_cast<uint16_t>(arguments.size()), NameOffset(name.text)});
        return true;
    }

    bool Option(LineWords& words) {
        if (words.TakeWord("Explicit")) {
            Emit(0x13B);
            return true;
        }
        words.ExpectWord("Base");
        const Lexeme base = words.Take();
        if (base.kind != Kind::Number || (base.text != "0" && base.text != "1")) words.Fail("Option Base is 0 or 1");
        Emit({kOptionBase, static_cast<uint16_t>(base.text[0] - '0')});
        return true;
    }

    bool DefType(LineWords& words, const char* keyword) {
        words.Take();
        static constexpr const char* kKeywords[] = {"",       "DefInt", "DefLng", "DefSng",
                                                    "DefDbl", "DefCur", "DefVar", "DefStr"};
        uint32_t type = 0;
        for (uint32_t i = 1; i < 8; ++i)
            if (SameName(kKeywords[i], keyword)) type = i;
        uint32_t letters = 0;
        do {
            const Lexeme first = words.Take();
            if (first.kind != Kind::Name || first.text.size() != 1) words.Fail("expected a letter");
            char last = first.text[0];
            if (words.TakeSymbol("-")) last = words.Take().text[0];
            for (char letter = static_cast<char>(std::toupper(first.text[0])); letter <= std::toupper(last); ++letter)
                letters |= 0x80000000u >> (letter - 'A');
        } while (words.TakeSymbol(","));
        const uint32_t value = letters | type;
        Emit({kDefType, kNoLink, static_cast<uint16_t>(value & 0xFFFF), static_cast<uint16_t>(value >> 16)});
        return true;
    }

    // #n; where `hashOptional`, a file number may also stand without its #.
    Code FileNumber(LineWords& words, bool hashOptional = false) {
        const bool hash = words.TakeSymbol("#");
        if (!hash && !hashOptional) words.Fail("expected # and a file number");
        Code code = Materialise(Reference(words));
        if (hash) code.push_back(kFileNumber);
        return code;
    }

    // Print and Write: the target is already emitted when `target` is empty.
    bool Print(LineWords& words, const Code& target) {
        words.TakeWord("Print");
        if (words.IsSymbol("#")) {
            Emit(FileNumber(words));
            Emit({kPrintFile, kImplicitObject, kMethodStatement});
            if (!words.TakeSymbol(",") && !words.AtStatementEnd()) words.Fail("expected a comma after the file number");
        } else {
            Emit(target);
        }
        PrintItems(words);
        return true;
    }

    void PrintItems(LineWords& words) {
        bool separated = true;
        while (!words.AtStatementEnd()) {
            if (words.IsWord("Tab") && words.IsSymbol("(", 1)) {
                words.Take();
                words.Take();
                Emit(Value(words));
                words.ExpectSymbol(")");
                Emit(kPrintTab);
                if (words.TakeSymbol(";")) Emit(kPrintSemicolon);
                separated = true;
                continue;
            }
            Code item = Value(words);
            Emit(item);
            if (words.TakeSymbol(";")) {
                Emit(kPrintItemSemicolon);
                separated = true;
            } else if (words.TakeSymbol(",")) {
                Emit(kPrintItemComma);
                separated = true;
            } else {
                Emit(kPrintItem);
                separated = false;
            }
        }
        if (separated) Emit(kPrintEnd);
    }

    bool Input(LineWords& words) {
        Emit(FileNumber(words));
        Emit(kInputFile);
        words.ExpectSymbol(",");
        do {
            Emit(Value(words));
            Emit(kInputItem);
        } while (words.TakeSymbol(","));
        Emit(kInputEnd);
        return true;
    }

    bool Open(LineWords& words) {
        Emit(Value(words));
        words.ExpectWord("For");
        static constexpr std::pair<const char*, uint16_t> kModes[] = {
            {"Input", 0x01}, {"Output", 0x02}, {"Random", 0x04}, {"Append", 0x08}, {"Binary", 0x20}};
        uint16_t mode = 0;
        for (const auto& [name, bit] : kModes)
            if (words.TakeWord(name)) mode = bit;
        if (mode == 0) words.Fail("expected Input, Output, Random, Append or Binary");
        words.ExpectWord("As");
        Emit(FileNumber(words, true));
        Emit({kOpen, mode});
        return true;
    }

    bool Close(LineWords& words) {
        uint16_t count = 0;
        while (!words.AtStatementEnd()) {
            Emit(FileNumber(words, true));
            ++count;
            if (!words.TakeSymbol(",")) break;
        }
        Emit({kClose, count});
        return true;
    }

    bool Record(LineWords& words) {
        const bool get = words.TakeWord("Get");
        if (!get) words.ExpectWord("Put");
        Emit(FileNumber(words));
        words.ExpectSymbol(",");
        words.ExpectSymbol(",");
        Emit(Value(words));
        Emit({get ? kGetRecord : kPutRecord, 0});
        return true;
    }

    bool MidAssign(LineWords& words) {
        const Lexeme mid = words.Take();
        words.ExpectSymbol("(");
        Code target = Value(words);
        words.ExpectSymbol(",");
        Code start = Value(words);
        words.ExpectSymbol(",");
        Code length = Value(words);
        words.ExpectSymbol(")");
        words.ExpectSymbol("=");
        Emit(start);
        Emit(length);
        Emit(Value(words));
        Emit(target);
        Emit(Op(kMidAssign3, mid.suffix == '$' ? 0x20 : 0));
        return true;
    }

    // Arguments after the first that may be left out (MsgBox a, , c): empty where they are.
    std::vector<Code> LeavingOut(LineWords& words, bool parentheses = true) {
        std::vector<Code> arguments;
        if (parentheses && words.TakeSymbol(")")) return arguments;
        arguments.push_back(Value(words));
        while (words.TakeSymbol(",")) {
            if (words.IsSymbol(",") || words.IsSymbol(")") || words.AtStatementEnd()) arguments.push_back({});
            else arguments.push_back(Value(words));
        }
        if (parentheses) words.ExpectSymbol(")");
        return arguments;
    }

    void MsgBoxArguments(LineWords& words, bool parentheses) {
        std::vector<Code> arguments = LeavingOut(words, parentheses);
        if (arguments.size() > 3) words.Fail("MsgBox takes three arguments");
        arguments.resize(3);
        Emit(arguments[0]);
        Emit(arguments[1].empty() ? Code{kMissingArgument} : arguments[1]);
        Emit(arguments[2].empty() ? Code{kMissingText} : arguments[2]);
    }

    static bool IsMethodName(std::string_view name) {
        for (std::string_view graphics : {"Print", "Line", "Circle", "PSet", "Scale", "Cls"})
            if (SameName(name, graphics)) return true;
        return MethodNumber(name).has_value();
    }

    // A statement that starts with a name: an assignment, a method, a call of a Sub.
    bool NameStatement(LineWords& words) {
        if (MethodNumber(words.Peek().text) && !subs_.contains(UpperCase(words.Peek().text)) &&
            !words.IsSymbol("=", 1) && !words.IsSymbol(".", 1)) {
            const std::optional<uint16_t> method = MethodNumber(words.Take().text);
            Emit(kImplicitObject);
            return MethodCall(words, *method);
        }
        // "Name (x)" calls the Sub with the value of x; "Name(x) = v" assigns an element.
        const Lexeme& first = words.Peek();
        if (words.IsSymbol("(", 1) &&
            words.Peek(1).column > first.column + first.text.size() + (first.suffix ? 1 : 0)) {
            const Lexeme name = words.Take();
            std::vector<Code> arguments = Arguments(words, "");
            for (const Code& argument : arguments) Emit(argument);
            Emit({kCallSub, static_cast<uint16_t>(arguments.size()), NameOffset(name.text)});
            return true;
        }
        Expression target = Reference(words);
        if (words.TakeSymbol("=")) {
            Code value = Value(words);
            Assign(target, value);
            return true;
        }
        if (target.shape == Expression::Shape::Member || target.shape == Expression::Shape::MemberIndexed) {
            if (target.shape == Expression::Shape::Member) {
                for (std::string_view graphics : {"Print", "Line", "Circle", "PSet", "Scale", "Cls"})
                    if (SameName(target.name, graphics)) {
                        Code object = target.object;
                        object.push_back(kMethodObject);
                        return Graphics(words, object, graphics, true);
                    }
                if (std::optional<uint16_t> method = MethodNumber(target.name)) {
                    Emit(target.object);
                    Emit(kMethodObject);
                    return MethodCall(words, *method);
                }
            }
            words.Fail("." + target.name + " is no method this writer knows");
        }
        if (target.shape == Expression::Shape::Name) {
            if (std::optional<uint16_t> function = LibraryFunctionNumber(target.name)) {
                std::vector<Code> arguments = words.AtStatementEnd() ? std::vector<Code>{} : Arguments(words, "");
                for (const Code& argument : arguments) Emit(argument);
                Emit({kLibraryCall, *function, static_cast<uint16_t>(arguments.size()), kMethodStatement});
                return true;
            }
            std::vector<Code> arguments = words.AtStatementEnd() ? std::vector<Code>{} : Arguments(words, "");
            for (const Code& argument : arguments) Emit(argument);
            Emit({kCallSub, static_cast<uint16_t>(arguments.size()), NameOffset(target.name)});
            return true;
        }
        words.Fail("expected = after what the statement names");
    }

    bool MethodCall(LineWords& words, uint16_t method) {
        std::vector<Code> arguments = words.AtStatementEnd() ? std::vector<Code>{} : Arguments(words, "");
        for (const Code& argument : arguments) Emit(argument);
        Emit({kMethod, method, static_cast<uint16_t>(arguments.size()), kMethodStatement});
        return true;
    }

    bool Graphics(LineWords& words, const Code& object, std::string_view method, bool taken = false) {
        if (!taken) words.Take();
        if (SameName(method, "Cls")) {
            Emit(object);
            Emit(kCls);
            return true;
        }
        Code target = object;
        target.push_back(kGraphicsObject);
        if (SameName(method, "Print")) return Print(words, target);
        Emit(target);
        if (SameName(method, "Scale")) {
            words.ExpectSymbol("(");
            for (int i = 0; i < 4; ++i) {
                if (i == 2) {
                    words.ExpectSymbol(")");
                    words.ExpectSymbol("-");
                    words.ExpectSymbol("(");
                } else if (i > 0) {
                    words.ExpectSymbol(",");
                }
                Emit(Value(words));
            }
            words.ExpectSymbol(")");
            Emit(kScale);
            return true;
        }
        Emit(Point(words, kPoint));
        if (SameName(method, "PSet")) {
            Emit(kPSet);
            return true;
        }
        if (SameName(method, "Circle")) {
            words.ExpectSymbol(",");
            Emit(Value(words));
            if (words.TakeSymbol(",")) {
                for (int i = 0; i < 3; ++i) words.ExpectSymbol(",");
                Emit(Value(words));
                Emit(kCircleAspect);
            }
            Emit(kCircle);
            return true;
        }
        words.ExpectSymbol("-");
        Emit(Point(words, kPointTo));
        bool colour = false;
        uint16_t box = 0;
        if (words.TakeSymbol(",")) {
            if (!words.IsSymbol(",")) {
                Emit(Value(words));
                colour = true;
            }
            if (words.TakeSymbol(",")) {
                const Lexeme flag = words.Take();
                if (SameName(flag.text, "B")) box = 1;
                else if (SameName(flag.text, "BF")) box = 2;
                else words.Fail("expected B or BF");
            }
        }
        Emit({colour ? kLineColour : kLine, box});
        return true;
    }

    Code Point(LineWords& words, uint16_t opcode) {
        words.ExpectSymbol("(");
        Code point = Value(words);
        words.ExpectSymbol(",");
        Append(point, Value(words));
        words.ExpectSymbol(")");
        point.push_back(opcode);
        return point;
    }

    void Assign(const Expression& target, const Code& value) {
        Emit(value);
        switch (target.shape) {
        case Expression::Shape::Name: return Emit({Op(kAssign, target.typeParameter), NameOffset(target.name)});
        case Expression::Shape::Indexed:
            for (const Code& argument : target.arguments) Emit(argument);
            return Emit({Op(kAssignIndexed, target.typeParameter), static_cast<uint16_t>(target.arguments.size()),
                         NameOffset(target.name)});
        case Expression::Shape::Member:
            Emit(target.object);
            return Emit({Op(kAssignMember, target.typeParameter), NameOffset(target.name)});
        case Expression::Shape::MemberIndexed:
            for (const Code& argument : target.arguments) Emit(argument);
            Emit(target.object);
            return Emit({Op(kAssignMemberIndexed, target.typeParameter), static_cast<uint16_t>(target.arguments.size()),
                         NameOffset(target.name)});
        case Expression::Shape::Value: Fail("nothing to assign to");
        }
    }

    // --- expressions --------------------------------------------------------------------------

    std::vector<Code> Arguments(LineWords& words, std::string_view closing) {
        std::vector<Code> arguments;
        if (!closing.empty() && words.TakeSymbol(closing)) return arguments;
        do arguments.push_back(Value(words));
        while (words.TakeSymbol(","));
        if (!closing.empty()) words.ExpectSymbol(closing);
        return arguments;
    }

    Code Value(LineWords& words) { return Binary(words, 0); }

    struct BinaryOperator {
        std::string_view text;
        int level;
    };

    static std::optional<BinaryOperator> OperatorAt(const LineWords& words) {
        static constexpr BinaryOperator kOperators[] = {
            {"Imp", 1},  {"Eqv", 2}, {"Xor", 3}, {"Or", 4}, {"And", 5}, {"=", 7}, {"<>", 7},
            {"<", 7},    {">", 7},   {"<=", 7},  {">=", 7}, {"&", 8},   {"+", 9}, {"-", 9},
            {"Mod", 10}, {"\\", 11}, {"*", 12},  {"/", 12}, {"^", 14},
        };
        const Lexeme& word = words.Peek();
        if (word.kind != Kind::Symbol && !(word.kind == Kind::Name && word.suffix == 0)) return std::nullopt;
        for (const BinaryOperator& op : kOperators)
            if ((word.kind == Kind::Symbol && word.text == op.text) ||
                (word.kind == Kind::Name && SameName(word.text, op.text)))
                return op;
        return std::nullopt;
    }

    Code Binary(LineWords& words, int least) {
        Code left = Unary(words, least);
        while (true) {
            std::optional<BinaryOperator> op = OperatorAt(words);
            if (!op || op->level < least) return left;
            words.Take();
            Code right = Binary(words, op->level + 1);
            const SimpleOpcode* opcode = FindSimpleOpcode(Form::Binary, op->text, 2);
            if (opcode == nullptr) words.Fail("operator " + std::string(op->text) + " is not kept in tokens here");
            Append(left, right);
            left.push_back(opcode->code);
        }
    }

    Code Unary(LineWords& words, int least) {
        if (words.IsWord("Not")) {
            words.Take();
            Code operand = Binary(words, 6);
            operand.push_back(0x0F4);
            return operand;
        }
        if (words.IsSymbol("-")) {
            words.Take();
            Code operand = Binary(words, 13);
            operand.push_back(kNegate);
            return operand;
        }
        (void)least;
        Expression reference = Reference(words);
        if (reference.shape == Expression::Shape::Member && words.IsSymbol("("))
            if (std::optional<uint16_t> method = MethodNumber(reference.name)) {
                // A method as a function (Clipboard.GetText()): its object, then its arguments.
                words.Take();
                const std::vector<Code> arguments = Arguments(words, ")");
                Code code = reference.object;
                code.push_back(kMethodObject);
                for (const Code& argument : arguments) Append(code, argument);
                Append(code, {kMethod, static_cast<uint16_t>(*method | kMethodFunction),
                              static_cast<uint16_t>(arguments.size())});
                return code;
            }
        return Materialise(reference);
    }

    // The code of an expression as a value.
    Code Materialise(const Expression& expression) {
        Code code;
        switch (expression.shape) {
        case Expression::Shape::Value: return expression.value;
        case Expression::Shape::Name: return {Op(kVariable, expression.typeParameter), NameOffset(expression.name)};
        case Expression::Shape::Indexed:
            for (const Code& argument : expression.arguments) Append(code, argument);
            Append(code, {Op(kCallOrIndex, expression.typeParameter),
                          static_cast<uint16_t>(expression.arguments.size()), NameOffset(expression.name)});
            return code;
        case Expression::Shape::Member:
            if (IsMethodName(expression.name))
                Fail("method " + expression.name + " in an expression is not kept by this writer");
            code = expression.object;
            Append(code, {Op(kMember, expression.typeParameter), NameOffset(expression.name)});
            return code;
        case Expression::Shape::MemberIndexed:
            for (const Code& argument : expression.arguments) Append(code, argument);
            Append(code, expression.object);
            Append(code, {Op(kMemberIndexed, expression.typeParameter),
                          static_cast<uint16_t>(expression.arguments.size()), NameOffset(expression.name)});
            return code;
        }
        return code;
    }

    Code Literal(const Lexeme& number, LineWords& words) {
        const std::string& text = number.text;
        if (text.starts_with("&")) {
            uint32_t value = 0;
            std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
            if (number.suffix == '&' || value > 0xFFFF)
                return {kHexLong, static_cast<uint16_t>(value & 0xFFFF), static_cast<uint16_t>(value >> 16)};
            return {kHexInteger, static_cast<uint16_t>(value)};
        }
        const bool floating = text.find_first_of(".EeDd") != std::string::npos;
        if (!floating && number.suffix != '#') {
            int64_t value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            if (number.suffix == 0 && value <= 10) return {Op(kSmallInteger, static_cast<uint16_t>(value))};
            if (number.suffix == 0 && value <= 32767) return {kInteger, static_cast<uint16_t>(value)};
            if ((number.suffix == 0 || number.suffix == '&') && value <= 2147483647) {
                const auto bits = static_cast<uint32_t>(value);
                return {kLong, static_cast<uint16_t>(bits & 0xFFFF), static_cast<uint16_t>(bits >> 16)};
            }
            words.Fail("the number " + text + std::string(number.suffix ? 1 : 0, number.suffix) +
                       " is not kept in tokens here");
        }
        if (number.suffix != 0 && number.suffix != '#')
            words.Fail("only Double numbers with a point are kept in tokens here");
        std::string digits = text;
        for (char& c : digits)
            if (c == 'D' || c == 'd') c = 'E';
        const double value = std::strtod(digits.c_str(), nullptr);
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Code code{kDouble};
        for (int i = 0; i < 4; ++i) code.push_back(static_cast<uint16_t>(bits >> (16 * i)));
        return code;
    }

    Code TextLiteral(const std::string& text) {
        std::string bytes = text;
        bytes += '\0';
        if (bytes.size() % 2 != 0) bytes += '\0';
        Code code{kText, static_cast<uint16_t>(4 + bytes.size()), kLink, static_cast<uint16_t>(text.size())};
        for (size_t i = 0; i < bytes.size(); i += 2)
            code.push_back(
                static_cast<uint16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8)));
        return code;
    }

    // What a name, a literal or a parenthesised expression stands for, with the members after it.
    Expression Reference(LineWords& words) {
        Expression expression = Atom(words);
        while (words.IsSymbol(".") && words.Peek(1).kind == Kind::Name) {
            words.Take();
            const Lexeme member = words.Take();
            Expression next;
            next.object = Materialise(expression);
            next.name = member.text;
            next.typeParameter = Suffix(member);
            if (IsMethodName(member.text)) {
                // What follows a method is its arguments, parenthesised or not.
                next.shape = Expression::Shape::Member;
                return next;
            }
            if (words.TakeSymbol("(")) {
                next.shape = Expression::Shape::MemberIndexed;
                next.arguments = Arguments(words, ")");
            } else {
                next.shape = Expression::Shape::Member;
            }
            expression = std::move(next);
        }
        return expression;
    }

    Expression Atom(LineWords& words) {
        Expression expression;
        const Lexeme word = words.Take();
        switch (word.kind) {
        case Kind::Number: expression.value = Literal(word, words); return expression;
        case Kind::Text: expression.value = TextLiteral(word.text); return expression;
        case Kind::Symbol:
            if (word.text != "(") words.Fail("expected a value, found " + word.text);
            expression.value = Value(words);
            words.ExpectSymbol(")");
            expression.value.push_back(kParenthesis);
            return expression;
        case Kind::End: words.Fail("a value is missing");
        case Kind::Name: break;
        }
        if (std::optional<Code> builtIn = BuiltIn(word, words)) {
            expression.value = std::move(*builtIn);
            return expression;
        }
        expression.name = word.text;
        expression.typeParameter = Suffix(word);
        if (words.TakeSymbol("(")) {
            expression.shape = Expression::Shape::Indexed;
            expression.arguments = Arguments(words, ")");
        } else {
            expression.shape = Expression::Shape::Name;
        }
        return expression;
    }

    // The functions and constants of the language: their code, or none for a name of the program.
    std::optional<Code> BuiltIn(const Lexeme& word, LineWords& words) {
        const bool dollar = word.suffix == '$';
        if (word.suffix != 0 && !dollar) return std::nullopt;
        Code code;
        if (const SimpleOpcode* constant = FindSimpleOpcode(Form::Constant, word.text, 0);
            constant && !words.IsSymbol("(")) {
            code.push_back(constant->code);
        } else if (SameName(word.text, "Len") && !dollar && words.TakeSymbol("(")) {
            code = Value(words);
            words.ExpectSymbol(")");
            Append(code, {kLen, 0});
        } else if (std::optional<uint16_t> conversion = Conversion(word.text);
                   conversion && !dollar && words.TakeSymbol("(")) {
            code = Value(words);
            words.ExpectSymbol(")");
            code.push_back(Op(kTypeConversion, *conversion));
        } else if (SameName(word.text, "MsgBox") && !dollar && words.IsSymbol("(")) {
            words.Take();
            Code* saved = code_;
            Code arguments;
            code_ = &arguments;
            MsgBoxArguments(words, true);
            code_ = saved;
            code = std::move(arguments);
            code.push_back(kMsgBoxFunction);
        } else if (std::optional<uint16_t> function = LibraryFunctionNumber(word.text);
                   function && words.IsSymbol("(")) {
            words.Take();
            std::vector<Code> arguments = Arguments(words, ")");
            for (const Code& argument : arguments) Append(code, argument);
            Append(code,
                   {kLibraryCall, static_cast<uint16_t>(*function | 0x8000), static_cast<uint16_t>(arguments.size())});
        } else if (words.IsSymbol("(") && FindAnyFunction(word.text)) {
            words.Take();
            std::vector<Code> arguments = LeavingOut(words);
            const SimpleOpcode* function =
                FindSimpleOpcode(Form::Function, word.text, static_cast<uint8_t>(arguments.size()));
            // InputBox$ keeps a place for each text left out.
            const SimpleOpcode* inputBox = FindSimpleOpcode(Form::Function, "InputBox", 3);
            if (function == nullptr && SameName(word.text, "InputBox") && arguments.size() < 3) function = inputBox;
            if (function == nullptr)
                words.Fail(word.text + " does not take " + std::to_string(arguments.size()) + " arguments here");
            if (function != inputBox && std::ranges::any_of(arguments, &Code::empty))
                words.Fail("only InputBox$ leaves arguments out here");
            for (const Code& argument : arguments) Append(code, argument.empty() ? Code{kMissingText} : argument);
            for (size_t i = arguments.size(); i < function->operands; ++i) code.push_back(kMissingText);
            code.push_back(function->code);
        } else {
            return std::nullopt;
        }
        if (dollar) code.push_back(kStringFunctionMark);
        return code;
    }

    static bool FindAnyFunction(std::string_view name) {
        for (uint8_t operands = 0; operands <= 3; ++operands)
            if (FindSimpleOpcode(Form::Function, name, operands) != nullptr) return true;
        return false;
    }

    static std::optional<uint16_t> Conversion(std::string_view name) {
        static constexpr std::string_view kConversions[] = {"", "CInt", "CLng", "CSng", "CDbl", "CCur", "CVar", "CStr"};
        for (uint16_t i = 1; i < std::size(kConversions); ++i)
            if (SameName(kConversions[i], name)) return i;
        return std::nullopt;
    }

    const std::string& file_;
    ModuleImage image_;
    Code* code_ = nullptr;
    int lineNumber_ = 0;
    uint16_t nextName_ = FirstNameOffset();
    std::map<std::string, uint16_t> offsets_;
    std::map<uint16_t, std::string> names_;
    std::set<std::string> subs_;
};

ModuleImage WriteCode(std::string_view text, const std::string& file) { return Writer(file).Write(text); }

}  // namespace vbhost::tokenized
