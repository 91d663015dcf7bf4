// The checker's own state: names and what they stand for, each module's scope and settings, and
// the compiler of one procedure's statements.
#pragma once
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vbhost/basic/checker.h"
#include "vbhost/basic/code_builder.h"
#include "vbhost/basic/interpreter_core.h"
#include "vbhost/basic/syntax.h"

namespace vbhost::basic {

struct Builtin;
struct DeclaredArgument;

// A problem in the statement being checked; reported once, then the checker goes on.
class CheckError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The problem of a name of the data-access objects (Database, OpenDatabase, ...), which stay out.
std::optional<std::string> DataAccessProblem(std::string_view name);

struct Meaning {
    // Object: a variable or parameter As Form, As Control or As a class; Unsupported: a name
    // declared As something this host lacks, whose every use is that problem (`objectClass`).
    enum class Kind : uint8_t { Variable, Array, Constant, Procedure, Declared, Object, FunctionResult, Unsupported };
    Kind kind = Kind::Variable;
    std::string name;
    TypeRef type;  // a variable's, an array's elements', a constant's kind as a type
    bool local = false;
    uint16_t slot = 0;
    int dimensions = 0;  // an array's; 0 while a dynamic array has had no ReDim
    bool dynamic = false;
    Scalar constant;
    Procedure* procedure = nullptr;
    size_t declaration = 0;
    std::string objectClass;  // an object's: "" any control, "Form" any form, a class or a form's name
    std::string newForm;      // As New Form1: the form a new instance is made of when first used
};

// By upper-case name.
using Scope = std::unordered_map<std::string, Meaning>;

struct ModuleContext {
    const SourceModule* source = nullptr;
    ModuleSyntax syntax;
    Module* module = nullptr;
    Scope symbols;
    std::array<BaseType, 26> defaults;            // DefInt and the like, by first letter
    BaseType languageDefault = BaseType::Single;  // for names that start with an accented letter

    // The type a name without a type character or As clause takes.
    BaseType DefaultType(std::string_view name) const {
        const int letter = name.empty() ? 0 : std::toupper(static_cast<unsigned char>(name[0]));
        return letter >= 'A' && letter <= 'Z' ? defaults[static_cast<size_t>(letter - 'A')] : languageDefault;
    }
    int16_t optionBase = 0;
    bool explicitOnly = false;  // Option Explicit: every variable declared
    bool textCompare = false;   // Option Compare Text
    const FormOutline* form = nullptr;

    struct Body {
        size_t header;  // the Sub or Function statement
        size_t end;     // its End Sub or End Function
        Procedure* procedure;
    };
    std::vector<Body> bodies;
};

class ProgramChecker {
public:
    ProgramChecker(const ProgramSource& source, Diagnostics& diagnostics, CodeBuilder& builder);
    std::unique_ptr<CompiledProgram> Run();

    void Problem(const ModuleContext& module, int line, const std::string& message);
    CompiledProgram& program() { return *program_; }
    const ProgramSource& source() const { return source_; }
    Scope& globals() { return globals_; }
    const RecordType* FindRecord(std::string_view name) const;
    const FormOutline* FindForm(std::string_view name) const;

    // A name's type from its type character, its As clause or its module's Def statements.
    TypeRef ResolveType(ModuleContext& module, const std::string& name, char suffix, const TypeSyntax& type,
                        bool objectsAllowed, const Scope* locals);
    // A constant expression's value (literals, constants and operators on them).
    Scalar ConstantValue(const ExpressionSyntax& expression, const ModuleContext& module, const Scope* locals);
    // A length or a bound: a constant that must be a number within a Long's range.
    int32_t ConstantLong(const ExpressionSyntax& expression, const ModuleContext& module, const Scope* locals);
    const Meaning* LookUp(std::string_view name, const ModuleContext& module, const Scope* locals) const;
    // A static variable (a form's own, `formOwn`, has a copy in each instance of the form); its slot.
    uint16_t AddStatic(VariableLayout layout, bool formOwn);
    uint16_t AddStaticObject(bool formOwn);
    // The class of a variable or parameter As Form, As Control or As a class ("" for any control);
    // none for a type of values. Data-access objects are problems.
    std::optional<std::string> ObjectClassOf(const TypeSyntax& type) const;
    // True, False, Null and Empty of Visual Basic 2.0 and 3.0, which a program's own names hide.
    std::optional<Scalar> IntrinsicConstant(std::string_view name) const;
    // Dim A(1 To 10, 5): bounds that must be constants; error 9 for bounds beyond an Integer's.
    std::vector<ArrayBound> ConstantBounds(const ModuleContext& module, const VariableSyntax& variable,
                                           const Scope* locals);

private:
    void Declarations(ModuleContext& module);
    void Declaration(ModuleContext& module, const StatementSyntax& statement);
    void TypeBlock(ModuleContext& module, const StatementSyntax& statement);
    void ModuleVariables(ModuleContext& module, const StatementSyntax& statement);
    void ModuleConstants(ModuleContext& module, const StatementSyntax& statement);
    void DeclareStatement(ModuleContext& module, const StatementSyntax& statement);
    void Signatures(ModuleContext& module);
    Procedure* Signature(ModuleContext& module, const StatementSyntax& header);
    void Bodies(ModuleContext& module);
    void Define(Scope& table, Meaning symbol, const ModuleContext& module, int line);

    const ProgramSource& source_;
    Diagnostics& diagnostics_;
    CodeBuilder& builder_;
    std::unique_ptr<CompiledProgram> program_;
    std::vector<ModuleContext> modules_;
    Scope globals_;
    std::map<std::string, const RecordType*, std::less<>> records_;
};

// How a name is used, which decides what an unknown one becomes.
enum class Use : uint8_t {
    Value,     // read
    Target,    // assigned, a For counter: an unknown name is a new variable
    Argument,  // passed ByRef: a variable itself, or a copy of a constant
    Callee,    // the procedure of a call statement
};

class ProcedureCompiler {
public:
    ProcedureCompiler(ProgramChecker& checker, ModuleContext& module, Procedure& procedure,
                      const ProcedureSyntax& syntax, CodeBuilder& builder);
    void Compile(std::span<const StatementPointer> body, int endLine);

private:
    // check_statements.cpp
    void Statement(const StatementSyntax& statement);
    void Statements(const std::vector<StatementPointer>& statements);
    void Assignment(const StatementSyntax& statement);
    void CallStatement(const StatementSyntax& statement);
    void Print(const StatementSyntax& statement);
    void Declare(const StatementSyntax& statement);
    void ReDimension(const StatementSyntax& statement);
    void EraseArrays(const StatementSyntax& statement);
    void LocalConstants(const StatementSyntax& statement);
    void FileStatement(const StatementSyntax& statement);
    ExpressionNode StringTarget(const ExpressionSyntax& target);

    // check_graphics.cpp
    void Graphics(const StatementSyntax& statement);

    // check_blocks.cpp: If, Select, For, Do, While, jumps and the error handler's statements.
    void Block(const StatementSyntax& statement);
    void LineIf(const StatementSyntax& statement);
    void ForStatement(const StatementSyntax& statement);
    void NextStatement(const StatementSyntax& statement);
    void CaseStatement(const StatementSyntax& statement);
    void ExitStatement(const StatementSyntax& statement);
    void Jumps(const StatementSyntax& statement);
    // The label of a line label or line number (upper case), made at its first use.
    CodeBuilder::Label NamedLabel(const std::string& name);
    CodeBuilder::Label JumpTo(const std::string& label);
    void ResolveLabels();
    void CloseBlocks(size_t depth, int line);

    // check_expressions.cpp
    ExpressionNode CheckValue(const ExpressionSyntax& expression);
    ExpressionNode CheckValueOfKind(const ExpressionSyntax& expression, bool text, const char* what);
    // The node `check` gives; when it finds a problem, the problem is reported and a stand-in
    // node returned, so that a block's head opens its block all the same.
    template <typename Check>
    ExpressionNode Reported(Check check);
    ExpressionNode Condition(const ExpressionSyntax& expression);
    ExpressionNode CheckOperand(const ExpressionSyntax& expression, Use use);
    ExpressionNode NameOperand(const ExpressionSyntax& expression, const std::vector<ArgumentSyntax>* arguments,
                               Use use);
    ExpressionNode MemberOperand(const ExpressionSyntax& member, const std::vector<ArgumentSyntax>* arguments);
    ExpressionNode MeaningOperand(const Meaning& symbol, const ExpressionSyntax& name,
                                  const std::vector<ArgumentSyntax>* arguments, Use use);
    ExpressionNode ObjectOf(const ExpressionSyntax& expression);
    ExpressionNode LateControl(const ExpressionSyntax& object);
    // A form or control where a value is wanted stands for its default property.
    static ExpressionNode AsValue(ExpressionNode node);
    ExpressionNode ControlOf(const std::string& form, const ControlOutline& control,
                             const std::vector<ArgumentSyntax>* arguments, bool ofMe);
    ExpressionNode OperatorNode(const ExpressionSyntax& expression);

    // check_objects.cpp
    bool IsUnclaimed(const ExpressionSyntax& expression, std::string_view name) const;
    ExpressionNode CollectionIndex(const std::string& collection, const std::vector<ArgumentSyntax>* arguments);
    ExpressionNode ObjectsByName(const ExpressionSyntax& name, const std::vector<ArgumentSyntax>* arguments);
    ExpressionNode ObjectMember(const ExpressionSyntax& member, const std::vector<ArgumentSyntax>* arguments);
    ExpressionNode TypeOfNode(const ExpressionSyntax& expression);
    void SetStatement(const StatementSyntax& statement);
    std::optional<ArrayAccess> WholeArray(const ExpressionSyntax& expression);
    const Meaning* LookUp(std::string_view name) const;
    const Meaning& Implicit(const std::string& name, char suffix);
    void AddObject(const std::string& name, const std::string& objectClass, bool isStatic, bool isNew);
    Meaning& AddLocal(const std::string& name, const TypeRef& type, VariableLayout::Kind kind,
                      std::vector<ArrayBound> bounds, bool isStatic);
    Meaning& AddArray(const VariableSyntax& variable, VariableLayout::Kind kind, std::vector<ArrayBound> bounds,
                      bool isStatic);
    TypeRef VariableType(const VariableSyntax& variable);
    void CheckSuffix(const Meaning& symbol, char suffix) const;
    std::vector<ExpressionNode> Indexes(const std::vector<ArgumentSyntax>& arguments);
    const ControlOutline* FormControl(std::string_view name) const;
    const FormOutline* KnownForm(const ExpressionSyntax& object) const;
    bool IsFormMember(std::string_view name) const;
    ExpressionNode Me() const;
    static ExpressionNode StandIn();
    // Visual Basic 2.0 and 3.0: the functions without $ that give a Variant.
    bool VariantForms() const { return checker_.source().language == Language::VisualBasic3; }
    // Visual Basic 2.0 and 3.0 give a property any value as a Variant would be given it
    // (Label1.Caption = Count, Check1.Value = "1"); 1.0 wants the property's own kind.
    Conversion PropertyConversion(const Expression& value) const {
        return VariantForms() || value.kind() == ValueKind::Variant ? Conversion::Variant : Conversion::Typed;
    }

    // check_calls.cpp
    ExpressionNode ProcedureCallOf(const Meaning& symbol, const std::vector<ArgumentSyntax>& arguments, bool asValue);
    std::vector<BoundArgument> BindArguments(const Procedure& procedure, const std::vector<ArgumentSyntax>& arguments);
    size_t DeclarationForCall(size_t declared, const std::vector<ArgumentSyntax>& arguments);
    std::vector<DeclaredArgument> BindDeclared(const vbhost::Declaration& declaration,
                                               const std::vector<ArgumentSyntax>& arguments);
    ExpressionNode BuiltinCallOf(const Builtin& builtin, const std::vector<ArgumentSyntax>& arguments, bool asValue);
    ExpressionNode SpecialBuiltin(const ExpressionSyntax& name, const std::vector<ArgumentSyntax>& arguments);
    ExpressionNode CompareCall(const ExpressionSyntax& name, const std::vector<ArgumentSyntax>& arguments);
    std::vector<ExpressionNode> Values(const std::vector<ArgumentSyntax>& arguments);
    // A method's arguments: values, but PopupMenu's menu is the object itself.
    std::vector<ExpressionNode> MethodArguments(const std::string& method,
                                                const std::vector<ArgumentSyntax>& arguments);

    [[noreturn]] void Fail(const std::string& message) const { throw CheckError(message); }

    ProgramChecker& checker_;
    ModuleContext& module_;
    Procedure& procedure_;
    const ProcedureSyntax& syntax_;
    CodeBuilder& builder_;
    Scope locals_;
    int line_ = 0;
    int32_t lineNumber_ = 0;  // the last line number met, for Erl

    struct OpenBlock {
        StatementKind kind = StatementKind::If;
        int line = 0;
        // The statement after the block: Exit For and Exit Do, a loop's end, the ends of the
        // branches of If and Select.
        CodeBuilder::Label exit = 0;
        std::optional<CodeBuilder::Label> pending;  // If: the next branch; Select: the next Case
        CodeBuilder::Label start = 0;               // loops: the first statement of the body
        bool sawElse = false;
        bool sawCase = false;
        CodeBuilder::Block block = 0;  // For and Select: the builder's
        std::string counter;           // For: its counter's name
        ValueKind counterKind = ValueKind::Integer;
        ExpressionNode nextCounter;  // For: the counter again, for Next
        bool forStarted = false;     // For: its head checked and built
    };
    OpenBlock& OpenNew(StatementKind kind);
    void EndBlock(OpenBlock& block);
    std::vector<OpenBlock> blocks_;
    struct NamedTarget {
        CodeBuilder::Label label;
        bool placed;
    };
    std::map<std::string, NamedTarget> labels_;
    struct LabelUse {
        std::string label;
        int line;
    };
    std::vector<LabelUse> labelUses_;
    CodeBuilder::Label procedureExit_ = 0;
};

template <typename Check>
ExpressionNode ProcedureCompiler::Reported(Check check) {
    try {
        return check();
    } catch (const CheckError& error) {
        checker_.Problem(module_, line_, error.what());
        return StandIn();
    }
}

}  // namespace vbhost::basic
