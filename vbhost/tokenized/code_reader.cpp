#include "vbhost/tokenized/code_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "vbhost/source_text.h"
#include "vbhost/tokenized/binary_error.h"
#include "vbhost/tokenized/opcode_table.h"
#include "vbhost/tokenized/opcodes.h"

namespace vbhost::tokenized {

namespace {

constexpr uint16_t kNoLabel = 0xFFFF;
constexpr uint16_t kResumeNextLabel = 0xFFFE;
constexpr uint16_t kNoParentheses = 0x8000;
constexpr uint16_t kLibraryFunction = 0x8000;
// Sub, Function and Declare flags, and their parameters' modes.
constexpr uint16_t kTyped = 0x0080;
constexpr uint16_t kTypedWithAs = 0x0040;
constexpr uint16_t kFunctionFlag = 0x0200;
constexpr uint16_t kAliasLengthMask = 0x7C00;
constexpr uint16_t kParameterAs = 0x8000;
constexpr uint16_t kParameterByVal = 0x1000;
constexpr uint16_t kParameterCharacter = 0x0200;
constexpr uint16_t kParameterArray = 0x0400;
constexpr uint16_t kNoParameterList = 0xFFFF;
constexpr uint8_t kRepeatedCharacter = 0x0D;

enum class ItemKind : uint8_t {
    Value,
    Object,       // the object of a method or a graphics statement; empty text: the form itself
    PrintTarget,  // "Printer." / "" / "Print #1,"
    PrintPart,
    AsClause,
    DefaultBound,
    CircleAspect,
    Missing,
    WriteMark,
    InputFile,
    InputItem,
};

struct Item {
    ItemKind kind = ItemKind::Value;
    std::string text;
    // Values: where a $ goes when the function before the mark is the $ one.
    size_t nameEnd = std::string::npos;
    // Indexed names: the indexes or bounds, unrendered, for ReDim.
    std::vector<Item> indexes;
    uint16_t column = 0;  // As clauses
    char separator = 0;   // print parts
};

std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

std::string DoubleText(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15G", value);
    std::string result = text;
    if (result.starts_with("0.")) result.erase(0, 1);
    else if (result.starts_with("-0.")) result.erase(1, 1);
    if (std::isfinite(value) && value == std::floor(value) && result.find_first_of("E.") == std::string::npos)
        result += '#';
    return result;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator = ", ") {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) joined += (i > 0 ? std::string(separator) : "") + parts[i];
    return joined;
}

class Decoder {
public:
    Decoder(const Procedure& procedure, const std::map<uint16_t, std::string>& names, const std::string& file)
        : procedure_(procedure), names_(names), file_(file), inFunction_(procedure.header[0] == 2) {}

    std::vector<std::string> Decode() {
        if (procedure_.words.size() < 4 || procedure_.words[1] != kCodeStart)
            Fail("the code does not start as code does");
        at_ = 2;
        while (true) {
            wordAt_ = at_;
            const uint16_t word = Word();
            const auto opcode = static_cast<uint16_t>(word & kOpcodeMask);
            const auto parameter = static_cast<uint16_t>(word >> kParameterShift);
            if (opcode == kEndOfCodeMark) {
                if (Word() != kEndOfCode) Fail("the code's end mark is out of shape");
                break;
            }
            Step(opcode, parameter);
        }
        EndLine();
        if (!stack_.empty()) Fail("the code ends with an expression no statement takes");
        return lines_;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const {
        throw BinaryFileError(file_, procedure_.wordsAt + 2 * wordAt_, message);
    }

    uint16_t Word() {
        if (at_ >= procedure_.words.size()) Fail("the code ends inside an opcode");
        return procedure_.words[at_++];
    }

    const std::string& Name() {
        const uint16_t offset = Word();
        auto found = names_.find(offset);
        if (found == names_.end()) Fail("no name at offset " + std::to_string(offset) + " of the name table");
        return found->second;
    }

    std::string Suffixed(uint16_t parameter) {
        std::string name = Name();
        if (parameter != 0) {
            std::optional<char> character = TypeCharacter(parameter);
            if (!character) Fail("type character " + std::to_string(parameter) + " is not known");
            name += *character;
        }
        return name;
    }

    // Characters kept in the words from the current one on (little-endian, padded to a word).
    std::string TextBytes(size_t count) {
        if ((count + 1) / 2 > procedure_.words.size() - at_) Fail("a text runs past the end of the code");
        std::string text;
        for (size_t i = 0; i < count; ++i) {
            const uint16_t word = procedure_.words[at_ + i / 2];
            text += static_cast<char>(i % 2 == 0 ? word & 0xFF : word >> 8);
        }
        at_ += (count + 1) / 2;
        return text;
    }

    Item Pop(const char* what) {
        if (stack_.empty()) Fail(std::string("no ") + what + " for the opcode");
        Item item = std::move(stack_.back());
        stack_.pop_back();
        return item;
    }

    std::string PopValue() {
        Item item = Pop("operand");
        if (item.kind != ItemKind::Value) Fail("the opcode takes a value, not what comes before it");
        return item.text;
    }

    std::vector<std::string> PopValues(size_t count) {
        std::vector<std::string> values(count);
        for (size_t i = count; i-- > 0;) values[i] = PopValue();
        return values;
    }

    // An argument that may be left out: empty.
    std::string PopArgument() {
        if (!stack_.empty() && stack_.back().kind == ItemKind::Missing) {
            stack_.pop_back();
            return {};
        }
        return PopValue();
    }

    void Push(std::string text, size_t nameEnd = std::string::npos) {
        Item item;
        item.text = std::move(text);
        item.nameEnd = nameEnd;
        stack_.push_back(std::move(item));
    }

    void PushKind(ItemKind kind, std::string text = {}) {
        Item item;
        item.kind = kind;
        item.text = std::move(text);
        stack_.push_back(std::move(item));
    }

    void PushFunction(std::string_view name, const std::vector<std::string>& arguments, bool parentheses = true) {
        Push(std::string(name) + (parentheses ? "(" + Joined(arguments) + ")" : ""), name.size());
    }

    // Arguments of which the last may be left out ("MsgBox a, b"); one in the middle stays empty.
    static std::string Arguments(std::vector<std::string> arguments) {
        while (!arguments.empty() && arguments.back().empty()) arguments.pop_back();
        return Joined(arguments);
    }

    // --- lines --------------------------------------------------------------------------------

    void StartLine(size_t indent, std::string label = {}) {
        EndLine();
        if (!stack_.empty()) Fail("a line ends with an expression no statement takes");
        open_ = true;
        pendingList_ = nullptr;
        indent_ = indent;
        label_ = std::move(label);
    }

    void EndLine() {
        if (!open_) return;
        std::string line(indent_, ' ');
        line += label_;
        if (!label_.empty() && !text_.empty()) line += ' ';
        line += text_;
        lines_.push_back(std::move(line));
        open_ = false;
        text_.clear();
        label_.clear();
        list_ = List::None;
    }

    // The line's column where the next character goes.
    size_t Column() const { return indent_ + label_.size() + (label_.empty() || text_.empty() ? 0 : 1) + text_.size(); }

    void Statement(const std::string& statement) {
        if (!open_) Fail("a statement comes before the first line");
        if (!text_.empty() && text_.back() != ' ') text_ += ' ';
        text_ += statement;
        list_ = List::None;
        pendingList_ = nullptr;
    }

    // Declarations and Case take a list of items on one statement.
    enum class List : uint8_t { None, Declaration, Case, Erase };

    void ListItem(List list, const std::string& opening, const std::string& item) {
        if (list_ == list) text_ += ", " + item;
        else Statement(opening + " " + item);
        list_ = list;
    }

    // --- steps --------------------------------------------------------------------------------

    void Step(uint16_t opcode, uint16_t parameter) {
        if (const SimpleOpcode* simple = FindSimpleOpcode(opcode)) return Simple(*simple);
        switch (opcode) {
        case kNewLine: return StartLine(parameter);
        case kNewLineIndented: return StartLine(Word());
        case kLabelledLine: return LabelledLine();
        case kColon:
            text_ += ':';
            list_ = List::None;
            return;
        case kColonAtColumn: {
            const uint16_t column = Word();
            text_ += ':';
            text_ += std::string(column > Column() ? column - Column() : 1, ' ');
            list_ = List::None;
            return;
        }
        case kVariable: return Push(Suffixed(parameter));
        case kAssign: return Assign(parameter);
        case kDeclared: return Declared(parameter);
        case kCallOrIndex: return CallOrIndex(parameter);
        case kAssignIndexed: return AssignIndexed(parameter);
        case kDeclaredArray: return DeclaredArray(parameter);
        case kMember: {
            Item object = Pop("object");
            return Push(object.text + "." + Suffixed(parameter));
        }
        case kAssignMember: {
            Item object = Pop("object");
            const std::string value = PopValue();
            return Statement(object.text + "." + Suffixed(parameter) + " = " + value);
        }
        case kMemberIndexed: {
            const uint16_t count = Word();
            const std::string name = Suffixed(parameter);
            Item object = Pop("object");
            return Push(object.text + "." + name + "(" + Joined(PopValues(count)) + ")");
        }
        case kAssignMemberIndexed: {
            const uint16_t count = Word();
            const std::string name = Suffixed(parameter);
            Item object = Pop("object");
            const std::vector<std::string> indexes = PopValues(count);
            return Statement(object.text + "." + name + "(" + Joined(indexes) + ") = " + PopValue());
        }
        case kAsType: return AsType();
        case kDefaultLowerBound: return PushKind(ItemKind::DefaultBound);
        case kDefType: return DefType();
        case kReDim: return ReDim("ReDim ");
        case kReDimPreserve: return ReDim("ReDim Preserve ");
        case kConst: return StartList("Const");
        case kGlobalConst: return StartList("Global Const");
        case kDim: Word(); return StartList("Dim");
        case kGlobal: Word(); return StartList("Global");
        case kStatic: Word(); return StartList("Static");
        case kCall: return Call(true);
        case kCallSub: return Call(false);
        case kCase: return ListItem(List::Case, "Case", PopValue());
        case kCaseTo: {
            const std::vector<std::string> range = PopValues(2);
            return ListItem(List::Case, "Case", range[0] + " To " + range[1]);
        }
        case kDeclare: return Header("Declare ");
        case kSub: return Header("");
        case kFunction: return Header("");
        case kDoUntil: Word(); return Statement("Do Until " + PopValue());
        case kDoWhile: Word(); return Statement("Do While " + PopValue());
        case kLoop: Word(); return Statement("Loop");
        case kElse: Word(); return Statement("Else");
        case kElseIf: Word(); return Statement("ElseIf " + PopValue() + " Then");
        case kIfThen:
        case kIfBlock: Word(); return Statement("If " + PopValue() + " Then");
        case kIfThenLabel: {
            const std::string condition = PopValue();
            return Statement("If " + condition + " Then " + Name());
        }
        case kEndProcedure: return Statement(inFunction_ ? "End Function" : "End Sub");
        case kExitProcedure: Word(); return Statement(inFunction_ ? "Exit Function" : "Exit Sub");
        case kExitDo: Word(); return Statement("Exit Do");
        case kExitFor: Word(); return Statement("Exit For");
        case kFor:
        case kForStep: return For(opcode == kForStep);
        case kNext:
            Word();
            Word();
            return Statement("Next");
        case kNextVariable:
            Word();
            Word();
            return Statement("Next " + PopValue());
        case kGoSub: return Statement("GoSub " + Name());
        case kGoTo: return Statement("GoTo " + Name());
        case kOnErrorGoTo: return OnError();
        case kOnGoTo: return OnGoTo();
        case kResumeLabel: return Statement("Resume " + Name());
        case kSelectCase: Word(); return Statement("Select Case " + PopValue());
        case kCaseIs:
        case kCaseIs + 1:
        case kCaseIs + 2:
        case kCaseIs + 3:
        case kCaseIs + 4:
        case kCaseIs + 5: {
            static constexpr const char* kComparisons[] = {"=", "<", ">", "<=", ">=", "<>"};
            return ListItem(List::Case, "Case", std::string("Is ") + kComparisons[opcode - kCaseIs] + " " + PopValue());
        }
        case kComment: return Comment();
        case kText: return Text();
        case kSmallInteger: return Push(std::to_string(parameter));
        case kInteger: return Push(std::to_string(static_cast<int16_t>(Word())));
        case kLong: {
            const auto value = static_cast<int32_t>(Long());
            return Push(std::to_string(value) + (value >= -32768 && value <= 32767 ? "&" : ""));
        }
        case kHexInteger: return Push("&H" + Hex(Word()));
        case kHexLong: {
            const uint32_t value = Long();
            return Push("&H" + Hex(value) + (value <= 0xFFFF ? "&" : ""));
        }
        case kDouble: return Double();
        case kParenthesis: return Push("(" + PopValue() + ")");
        case kTypeConversion: return TypeConversion(parameter);
        case kLen: Word(); return PushFunction("Len", {PopValue()});
        case kMissingArgument:
        case kMissingText: return PushKind(ItemKind::Missing);
        case kMsgBox: {
            const std::string title = PopArgument(), buttons = PopArgument(), prompt = PopValue();
            return Statement("MsgBox " + Arguments({prompt, buttons, title}));
        }
        case kMsgBoxFunction: {
            const std::string title = PopArgument(), buttons = PopArgument(), prompt = PopValue();
            return Push("MsgBox(" + Arguments({prompt, buttons, title}) + ")", 6);
        }
        case kMethodObject: return PushKind(ItemKind::Object, PopValue());
        case kImplicitObject: return PushKind(ItemKind::Object);
        case kMethod: return Method();
        case kLibraryCall: return LibraryCall();
        case kMethodStatement:
            // A MsgBox statement may be followed by it too, with nothing left to take.
            if (!stack_.empty()) Statement(PopValue());
            return;
        case kGraphicsObject: {
            Item object = Pop("object");
            if (object.kind != ItemKind::Object) Fail("a graphics method without its object");
            return PushKind(ItemKind::PrintTarget, object.text.empty() ? "" : object.text + ".");
        }
        case kCls: {
            Item object = Pop("object");
            return Statement(object.text.empty() ? "Cls" : object.text + ".Cls");
        }
        case kPoint: {
            const std::vector<std::string> point = PopValues(2);
            return Push("(" + point[0] + ", " + point[1] + ")");
        }
        case kPointTo: {
            const std::vector<std::string> point = PopValues(2);
            return Push("-(" + point[0] + ", " + point[1] + ")");
        }
        case kLine:
        case kLineColour: return Line(opcode == kLineColour);
        case kCircleAspect: return PushKind(ItemKind::CircleAspect, PopValue());
        case kCircle: return Circle();
        case kPSet: {
            const std::string point = PopValue();
            return Statement(Target() + "PSet " + point);
        }
        case kScale: {
            const std::vector<std::string> corners = PopValues(4);
            return Statement(Target() + "Scale (" + corners[0] + ", " + corners[1] + ")-(" + corners[2] + ", " +
                             corners[3] + ")");
        }
        case kPrintFile: return PrintFile();
        case kWrite: return PushKind(ItemKind::WriteMark);
        case kPrintTab: return PrintPart("Tab(" + PopValue() + ")", 0);
        case kPrintSemicolon: return PrintPart({}, ';');
        case kPrintItemComma: return PrintPart(PopValue(), ',');
        case kPrintItemSemicolon: return PrintPart(PopValue(), ';');
        case kPrintEnd: return PrintEnd({});
        case kPrintItem: return PrintEnd(PopValue());
        case kFileNumber: return Push("#" + PopValue());
        case kOpen: return Open();
        case kClose: {
            const uint16_t count = Word();
            const std::vector<std::string> files = PopValues(count);
            return Statement(files.empty() ? "Close" : "Close " + Joined(files));
        }
        case kInputFile: return PushKind(ItemKind::InputFile, PopValue());
        case kInputItem: return PushKind(ItemKind::InputItem, PopValue());
        case kInputEnd: return InputEnd();
        case kLineInput: {
            Word();
            const std::string variable = PopValue();
            Item file = Pop("file number");
            if (file.kind != ItemKind::InputFile) Fail("Line Input without its file number");
            return Statement("Line Input " + file.text + ", " + variable);
        }
        case kGetRecord:
        case kPutRecord: {
            Word();
            const std::vector<std::string> operands = PopValues(2);
            return Statement((opcode == kGetRecord ? "Get " : "Put ") + operands[0] + ", , " + operands[1]);
        }
        case kMidAssign3: {
            const std::vector<std::string> operands = PopValues(4);
            return Statement(std::string(parameter == 0x20 ? "Mid$(" : "Mid(") + operands[3] + ", " + operands[0] +
                             ", " + operands[1] + ") = " + operands[2]);
        }
        case kOptionBase: return Statement("Option Base " + std::to_string(Word()));
        default: break;
        }
        char text[48];
        std::snprintf(text, sizeof text, "opcode %03X (word %04X) is not known", opcode, procedure_.words[wordAt_]);
        Fail(text);
    }

    void Simple(const SimpleOpcode& opcode) {
        switch (opcode.form) {
        case Form::Function: {
            // InputBox$'s title and default may be left out.
            std::vector<std::string> arguments(opcode.operands);
            for (size_t i = opcode.operands; i-- > 0;) arguments[i] = PopArgument();
            return Push(std::string(opcode.text) + "(" + Arguments(std::move(arguments)) + ")", opcode.text.size());
        }
        case Form::Constant: return Push(std::string(opcode.text), opcode.text.size());
        case Form::Binary: {
            const std::vector<std::string> operands = PopValues(2);
            return Push(operands[0] + " " + std::string(opcode.text) + " " + operands[1]);
        }
        case Form::Prefix: return Push(std::string(opcode.text) + PopValue());
        case Form::Statement: {
            std::vector<std::string> operands(opcode.operands);
            for (size_t i = opcode.operands; i-- > 0;) operands[i] = PopArgument();
            // "Erase A, B" is an Erase for each array.
            if (opcode.code == kErase) return ListItem(List::Erase, "Erase", operands[0]);
            const std::string arguments = Arguments(operands);
            return Statement(std::string(opcode.text) + (arguments.empty() ? "" : " " + arguments));
        }
        }
    }

    uint32_t Long() {
        const uint16_t low = Word();
        return low | (static_cast<uint32_t>(Word()) << 16);
    }

    void LabelledLine() {
        Word();
        std::string label = Name();
        const bool number = !label.empty() && label[0] >= '0' && label[0] <= '9';
        StartLine(0, number ? label : label + ":");
    }

    void Assign(uint16_t parameter) {
        const std::string value = PopValue();
        const std::string assignment = Suffixed(parameter) + " = " + value;
        if (list_ == List::Declaration && constants_) text_ += ", " + assignment;
        else if (pendingList_) Opening(assignment);
        else Statement(assignment);
    }

    void StartList(const char* keyword) {
        pendingList_ = keyword;
        constants_ = std::strstr(keyword, "Const") != nullptr;
    }

    // The first item of a declaration list opens it.
    void Opening(const std::string& item) {
        Statement(std::string(pendingList_) + " " + item);
        list_ = List::Declaration;
    }

    void DeclarationItem(const std::string& name, const std::optional<Item>& as) {
        const bool opening = pendingList_ != nullptr;
        if (!opening && list_ != List::Declaration) Fail("a declaration without Dim, Global or Static");
        const std::string lead = opening ? std::string(text_.empty() ? "" : " ") + pendingList_ + " " : ", ";
        std::string item = name;
        if (as) {
            // As goes where it was typed, or a space after the name.
            const size_t end = Column() + lead.size() + name.size();
            item += std::string(as->column > end ? as->column - end : 1, ' ') + "As " + as->text;
        }
        text_ += lead + item;
        pendingList_ = nullptr;
        list_ = List::Declaration;
    }

    std::optional<Item> PopAs() {
        if (!stack_.empty() && stack_.back().kind == ItemKind::AsClause) return Pop("As clause");
        return std::nullopt;
    }

    void Declared(uint16_t parameter) {
        const std::string name = Suffixed(parameter);
        DeclarationItem(name, PopAs());
    }

    std::string Bounds(const std::vector<Item>& indexes) {
        if (indexes.size() % 2 != 0) Fail("an array's bounds do not come in pairs");
        std::vector<std::string> bounds;
        for (size_t i = 0; i < indexes.size(); i += 2) {
            if (indexes[i + 1].kind != ItemKind::Value) Fail("an array's upper bound is no value");
            if (indexes[i].kind == ItemKind::DefaultBound) bounds.push_back(indexes[i + 1].text);
            else if (indexes[i].kind == ItemKind::Value)
                bounds.push_back(indexes[i].text + " To " + indexes[i + 1].text);
            else Fail("an array's lower bound is no value");
        }
        return Joined(bounds);
    }

    std::vector<Item> PopItems(size_t count) {
        std::vector<Item> items(count);
        for (size_t i = count; i-- > 0;) items[i] = Pop("bound");
        return items;
    }

    void DeclaredArray(uint16_t parameter) {
        const uint16_t count = Word();
        const std::string name = Suffixed(parameter);
        std::optional<Item> as = PopAs();
        const std::string bounds = Bounds(PopItems(count));
        DeclarationItem(name + "(" + bounds + ")", as);
    }

    void CallOrIndex(uint16_t parameter) {
        const uint16_t count = Word();
        const std::string name = Suffixed(parameter);
        if ((count & kNoParentheses) != 0) return Push(name);
        std::optional<Item> as = PopAs();
        Item item;
        item.indexes = PopItems(count);
        const bool bounds = as.has_value() || std::ranges::any_of(item.indexes, [](const Item& index) {
                                return index.kind == ItemKind::DefaultBound;
                            });
        if (bounds) {
            item.text = name + "(" + Bounds(item.indexes) + ")" + (as ? " As " + as->text : "");
        } else {
            std::vector<std::string> arguments;
            for (const Item& index : item.indexes) {
                if (index.kind != ItemKind::Value) Fail("an argument is no value");
                arguments.push_back(index.text);
            }
            item.text = name + "(" + Joined(arguments) + ")";
            item.nameEnd = name.size();
        }
        stack_.push_back(std::move(item));
    }

    void AssignIndexed(uint16_t parameter) {
        const uint16_t count = Word();
        const std::string name = Suffixed(parameter);
        const std::vector<std::string> indexes = PopValues(count);
        const std::string value = PopValue();
        Statement(name + "(" + Joined(indexes) + ") = " + value);
    }

    void ReDim(const char* keyword) {
        Item array = Pop("array");
        if (array.kind != ItemKind::Value) Fail("ReDim without its array");
        Statement(keyword + array.text);
    }

    void AsType() {
        const uint16_t type = Word();
        Item as;
        as.kind = ItemKind::AsClause;
        as.column = Word();
        std::optional<std::string_view> name = BuiltInTypeName(type);
        if (!name) Fail("type " + std::to_string(type) + " in an As clause is not known");
        as.text = std::string(*name);
        stack_.push_back(std::move(as));
    }

    void DefType() {
        Word();
        const uint32_t value = Long();
        static constexpr const char* kKeywords[] = {"",       "DefInt", "DefLng", "DefSng",
                                                    "DefDbl", "DefCur", "DefVar", "DefStr"};
        const uint32_t type = value & 0x3F;
        if (type == 0 || type > 7) Fail("a Def statement of type " + std::to_string(type) + " is not known");
        // Letter A is the top bit, Z the seventh.
        std::vector<std::string> ranges;
        for (int letter = 0; letter < 26;) {
            if ((value & (0x80000000u >> letter)) == 0) {
                ++letter;
                continue;
            }
            int last = letter;
            while (last + 1 < 26 && (value & (0x80000000u >> (last + 1))) != 0) ++last;
            std::string range(1, static_cast<char>('A' + letter));
            if (last > letter) range += std::string("-") + static_cast<char>('A' + last);
            ranges.push_back(range);
            letter = last + 1;
        }
        Statement(std::string(kKeywords[type]) + " " + Joined(ranges));
    }

    void Call(bool keyword) {
        const uint16_t count = Word();
        const std::string name = Name();
        const std::vector<std::string> arguments = PopValues(count);
        if (keyword) Statement("Call " + name + (arguments.empty() ? "" : "(" + Joined(arguments) + ")"));
        else Statement(name + (arguments.empty() ? "" : " " + Joined(arguments)));
    }

    std::string TypeText(uint16_t type) {
        if (std::optional<std::string_view> name = BuiltInTypeName(type)) return std::string(*name);
        if (type == 0) return "Any";
        auto found = names_.find(type);
        if (found == names_.end()) Fail("type " + std::to_string(type) + " is neither built in nor a name");
        return found->second;
    }

    std::string Parameter() {
        const std::string name = Name();
        const uint16_t mode = Word();
        const uint16_t type = Word();
        Word();
        std::string text = (mode & kParameterByVal) != 0 ? "ByVal " + name : name;
        if ((mode & kParameterCharacter) != 0) {
            std::optional<char> character = TypeCharacter(type);
            if (!character) Fail("a parameter's type character is not known");
            text += *character;
        }
        if ((mode & kParameterArray) != 0) text += "()";
        if ((mode & kParameterAs) != 0) text += " As " + TypeText(type);
        if ((mode & ~(kParameterAs | kParameterByVal | kParameterCharacter | kParameterArray)) != 0)
            Fail("a parameter's mode " + Hex(mode) + " is not known");
        return text;
    }

    std::string LengthCountedText() {
        const uint16_t first = Word();
        const auto length = static_cast<size_t>(first & 0xFF);
        std::string text;
        if (length > 0) text += static_cast<char>(first >> 8);
        if (length > 1) text += TextBytes(length - 1);
        // TextBytes rounds up to whole words; the length byte made the total odd or even.
        return text.substr(0, length);
    }

    void Header(const char* declare) {
        Word();
        const std::string name = Name();
        const uint16_t flags = Word();
        const uint16_t count = Word();
        const bool function = (flags & kFunctionFlag) != 0;
        std::vector<std::string> parameters;
        if (count != kNoParameterList)
            for (uint16_t i = 0; i < count; ++i) parameters.push_back(Parameter());
        std::string text = std::string(declare) + (function ? "Function " : "Sub ") + name;
        const uint16_t type = flags & 0x1F;
        if (function && (flags & kTyped) != 0 && (flags & kTypedWithAs) == 0) {
            std::optional<char> character = TypeCharacter(type);
            if (!character) Fail("a function's type character is not known");
            text += *character;
        }
        if (*declare != '\0') {
            if ((flags & kAliasLengthMask) != 0) Fail("a Declare with an Alias is not known");
            text += " Lib " + QuotedText(LengthCountedText());
        }
        if (count != kNoParameterList) text += " (" + Joined(parameters) + ")";
        if (function && (flags & kTyped) != 0 && (flags & kTypedWithAs) != 0) text += " As " + TypeText(type);
        Statement(text);
    }

    void For(bool step) {
        Word();
        Word();
        const std::vector<std::string> operands = PopValues(step ? 4 : 3);
        Statement("For " + operands[0] + " = " + operands[1] + " To " + operands[2] +
                  (step ? " Step " + operands[3] : ""));
    }

    void OnError() {
        const uint16_t label = Word();
        if (label == kNoLabel) return Statement("On Error GoTo 0");
        if (label == kResumeNextLabel) return Statement("On Error Resume Next");
        --at_;
        Statement("On Error GoTo " + Name());
    }

    void OnGoTo() {
        const uint16_t count = Word();
        std::vector<std::string> labels;
        for (uint16_t i = 0; i < count / 2; ++i) labels.push_back(Name());
        Statement("On " + PopValue() + " GoTo " + Joined(labels));
    }

    void Comment() {
        const uint16_t size = Word();
        if (size < 2) Fail("a comment is shorter than its column");
        const uint16_t column = Word();
        const std::string stored = TextBytes(size - 2);
        std::string text;
        for (size_t i = 0; i < stored.size(); ++i) {
            if (static_cast<uint8_t>(stored[i]) == kRepeatedCharacter && i + 2 < stored.size()) {
                text.append(static_cast<uint8_t>(stored[i + 1]), stored[i + 2]);
                i += 2;
            } else {
                text += stored[i];
            }
        }
        if (text_.empty() && label_.empty()) {
            const size_t at = indent_;
            text_ = std::string(column > at ? column - at : 0, ' ') + "'" + text;
        } else {
            text_ += std::string(column > Column() ? column - Column() : 1, ' ') + "'" + text;
        }
        list_ = List::None;
    }

    void Text() {
        const uint16_t size = Word();
        const size_t start = at_;
        if (size < 4) Fail("a text is shorter than its length");
        Word();
        const uint16_t length = Word();
        if (length + 4u > size) Fail("a text runs past its size");
        std::string text = TextBytes(length);
        at_ = start + (size + 1) / 2;
        if (at_ > procedure_.words.size()) Fail("a text runs past the end of the code");
        Push(QuotedText(text));
    }

    void Double() {
        uint64_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= static_cast<uint64_t>(Word()) << (16 * i);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        Push(DoubleText(value));
    }

    void TypeConversion(uint16_t parameter) {
        if (parameter == (kStringFunctionMark >> kParameterShift)) {
            Item function = Pop("function");
            if (function.kind != ItemKind::Value || function.nameEnd == std::string::npos)
                Fail("the $ mark follows no function");
            function.text.insert(function.nameEnd, "$");
            function.nameEnd = std::string::npos;
            stack_.push_back(std::move(function));
            return;
        }
        static constexpr const char* kConversions[] = {"", "CInt", "CLng", "CSng", "CDbl", "CCur", "CVar", "CStr"};
        if (parameter == 0 || parameter > 7) Fail("type conversion " + std::to_string(parameter) + " is not known");
        PushFunction(kConversions[parameter], {PopValue()});
    }

    void Method() {
        const uint16_t number = Word();
        const uint16_t count = Word();
        const bool function = (number & kMethodFunction) == kMethodFunction;
        std::optional<std::string_view> name = MethodName(number & ~kMethodFunction);
        if (!name) Fail("method " + Hex(number & ~kMethodFunction) + " is not known");
        const std::vector<std::string> arguments = PopValues(count);
        Item object = Pop("object");
        if (object.kind != ItemKind::Object) Fail("a method without its object");
        const std::string call = (object.text.empty() ? "" : object.text + ".") + std::string(*name);
        if (function) Push(call + "(" + Joined(arguments) + ")");
        else Push(call + (arguments.empty() ? "" : " " + Joined(arguments)));
    }

    void LibraryCall() {
        const uint16_t number = Word();
        const uint16_t count = Word();
        std::optional<std::string_view> name = LibraryFunctionName(number & ~kLibraryFunction);
        if (!name) Fail("library function " + Hex(number & ~kLibraryFunction) + " is not known");
        const std::vector<std::string> arguments = PopValues(count);
        if ((number & kLibraryFunction) != 0) PushFunction(*name, arguments);
        else Push(std::string(*name) + (arguments.empty() ? "" : " " + Joined(arguments)));
    }

    std::string Target() {
        Item target = Pop("object");
        if (target.kind != ItemKind::PrintTarget) Fail("a graphics method without its object");
        return target.text;
    }

    void Line(bool colour) {
        const uint16_t box = Word();
        if (box > 2) Fail("Line's B flags " + std::to_string(box) + " are not known");
        const std::string colourText = colour ? PopValue() : "";
        const std::string to = PopValue(), from = PopValue();
        std::string text = Target() + "Line " + from + to;
        if (colour || box != 0) text += ", " + colourText;
        if (box != 0) text += box == 1 ? ", B" : ", BF";
        Statement(text);
    }

    void Circle() {
        std::string aspect;
        if (!stack_.empty() && stack_.back().kind == ItemKind::CircleAspect) aspect = Pop("aspect").text;
        const std::string radius = PopValue(), centre = PopValue();
        Statement(Target() + "Circle " + centre + ", " + radius + (aspect.empty() ? "" : ", , , , " + aspect));
    }

    void PrintFile() {
        const std::string file = PopValue();
        if (Word() != kImplicitObject || Word() != kMethodStatement) Fail("Print # is out of shape");
        const bool write = !stack_.empty() && stack_.back().kind == ItemKind::WriteMark;
        if (write) stack_.pop_back();
        PushKind(ItemKind::PrintTarget, (write ? "Write " : "Print ") + file + ",");
    }

    void PrintPart(std::string text, char separator) {
        Item part;
        part.kind = ItemKind::PrintPart;
        part.text = std::move(text);
        part.separator = separator;
        stack_.push_back(std::move(part));
    }

    void PrintEnd(std::string last) {
        std::vector<Item> parts;
        while (!stack_.empty() && stack_.back().kind == ItemKind::PrintPart) {
            parts.insert(parts.begin(), std::move(stack_.back()));
            stack_.pop_back();
        }
        Item lastPart;
        lastPart.text = std::move(last);
        parts.push_back(std::move(lastPart));
        std::string list;
        for (const Item& part : parts) {
            if (!part.text.empty()) {
                if (!list.empty() && (list.back() == ';' || list.back() == ',')) list += ' ';
                list += part.text;
            }
            if (part.separator != 0) list += part.separator;
        }
        const std::string target = Target();
        if (target.ends_with(",")) Statement(target + (list.empty() ? "" : " " + list));
        else Statement(target + "Print" + (list.empty() ? "" : " " + list));
    }

    void Open() {
        const uint16_t flags = Word();
        const std::vector<std::string> operands = PopValues(2);
        static constexpr std::pair<uint16_t, const char*> kModes[] = {
            {0x01, "Input"}, {0x02, "Output"}, {0x04, "Random"}, {0x08, "Append"}, {0x20, "Binary"}};
        const char* mode = nullptr;
        for (const auto& [bit, text] : kModes)
            if ((flags & 0xFF) == bit) mode = text;
        if (mode == nullptr || (flags & 0xFF00) != 0) Fail("Open's mode " + Hex(flags) + " is not known");
        Statement("Open " + operands[0] + " For " + mode + " As " + operands[1]);
    }

    void InputEnd() {
        std::vector<std::string> items;
        while (!stack_.empty() && stack_.back().kind == ItemKind::InputItem) {
            items.insert(items.begin(), stack_.back().text);
            stack_.pop_back();
        }
        Item file = Pop("file number");
        if (file.kind != ItemKind::InputFile) Fail("Input without its file number");
        Statement("Input " + file.text + ", " + Joined(items));
    }

    const Procedure& procedure_;
    const std::map<uint16_t, std::string>& names_;
    const std::string& file_;
    const bool inFunction_;
    size_t at_ = 0;
    size_t wordAt_ = 0;
    std::vector<Item> stack_;
    std::vector<std::string> lines_;
    bool open_ = false;
    size_t indent_ = 0;
    std::string label_;
    std::string text_;
    List list_ = List::None;
    const char* pendingList_ = nullptr;
    bool constants_ = false;
};

}  // namespace

std::vector<std::string> ReadCode(const Procedure& procedure, const std::map<uint16_t, std::string>& names,
                                  const std::string& file) {
    return Decoder(procedure, names, file).Decode();
}

}  // namespace vbhost::tokenized
