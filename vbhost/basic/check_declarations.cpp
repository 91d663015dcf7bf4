// The program as a whole: its modules parsed, their Type blocks, module-level variables,
// constants and Declare statements, their procedures' signatures, then each procedure's body.
#include <algorithm>
#include <cctype>

#include "vbhost/basic/checker_state.h"
#include "vbhost/basic/lexer.h"
#include "vbhost/basic/operators.h"
#include "vbhost/basic/parser.h"
#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/tree_builder.h"
#include "vbhost/declare.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

std::optional<BaseType> SuffixBase(char suffix) {
    switch (suffix) {
    case '%': return BaseType::Integer;
    case '&': return BaseType::Long;
    case '!': return BaseType::Single;
    case '#': return BaseType::Double;
    case '@': return BaseType::Currency;
    case '$': return BaseType::String;
    default: return std::nullopt;
    }
}

std::optional<BaseType> NamedBase(std::string_view name) {
    static constexpr std::pair<const char*, BaseType> kNames[] = {
        {"Integer", BaseType::Integer}, {"Long", BaseType::Long},         {"Single", BaseType::Single},
        {"Double", BaseType::Double},   {"Currency", BaseType::Currency}, {"String", BaseType::String},
        {"Control", BaseType::Control}, {"Form", BaseType::Control},      {"Variant", BaseType::Variant},
    };
    for (const auto& [word, base] : kNames)
        if (SameName(name, word)) return base;
    return std::nullopt;
}

bool IsExecutable(StatementKind kind) {
    switch (kind) {
    case StatementKind::Empty:
    case StatementKind::Dim:
    case StatementKind::Const:
    case StatementKind::Declare:
    case StatementKind::Type:
    case StatementKind::DefType:
    case StatementKind::OptionBase:
    case StatementKind::OptionExplicit:
    case StatementKind::OptionCompare: return false;
    default: return true;
    }
}

BaseType DefBase(Keyword keyword) {
    switch (keyword) {
    case Keyword::DefInt: return BaseType::Integer;
    case Keyword::DefLng: return BaseType::Long;
    case Keyword::DefDbl: return BaseType::Double;
    case Keyword::DefCur: return BaseType::Currency;
    case Keyword::DefStr: return BaseType::String;
    case Keyword::DefVar: return BaseType::Variant;
    default: return BaseType::Single;
    }
}

}  // namespace

CompileResult Compile(const ProgramSource& source) {
    CompileResult result;
    TreeBuilder builder;
    std::unique_ptr<CompiledProgram> program = ProgramChecker(source, result.diagnostics, builder).Run();
    if (result.diagnostics.empty()) result.program = std::move(program);
    return result;
}

ProgramChecker::ProgramChecker(const ProgramSource& source, Diagnostics& diagnostics, CodeBuilder& builder)
    : source_(source), diagnostics_(diagnostics), builder_(builder), program_(std::make_unique<CompiledProgram>()) {}

void ProgramChecker::Problem(const ModuleContext& module, int line, const std::string& message) {
    diagnostics_.push_back({module.source->file, line, message});
}

const RecordType* ProgramChecker::FindRecord(std::string_view name) const {
    auto found = records_.find(UpperCase(name));
    return found == records_.end() ? nullptr : found->second;
}

const FormOutline* ProgramChecker::FindForm(std::string_view name) const {
    for (const FormOutline& form : source_.forms)
        if (SameName(form.name, name)) return &form;
    return nullptr;
}

const Meaning* ProgramChecker::LookUp(std::string_view name, const ModuleContext& module, const Scope* locals) const {
    std::string key = UpperCase(name);
    for (const Scope* table : {locals, &module.symbols, &globals_}) {
        if (table == nullptr) continue;
        auto found = table->find(key);
        if (found != table->end()) return &found->second;
    }
    return nullptr;
}

std::optional<std::string> DataAccessProblem(std::string_view name) {
    static constexpr const char* kDataAccess[] = {"Database",
                                                  "Dynaset",
                                                  "Snapshot",
                                                  "Table",
                                                  "Field",
                                                  "Fields",
                                                  "QueryDef",
                                                  "TableDef",
                                                  "Index",
                                                  "Recordset",
                                                  "TableDefs",
                                                  "OpenDatabase",
                                                  "CreateDatabase",
                                                  "BeginTrans",
                                                  "CommitTrans",
                                                  "Rollback",
                                                  "CompactDatabase",
                                                  "RepairDatabase",
                                                  "FreeLocks",
                                                  "SetDataAccessOption",
                                                  "SetDefaultWorkspace"};
    for (const char* dataAccess : kDataAccess)
        if (SameName(name, dataAccess))
            return std::string("data-access objects (") + dataAccess + ") are not supported here";
    return std::nullopt;
}

std::optional<std::string> ProgramChecker::ObjectClassOf(const TypeSyntax& type) const {
    if (type.name.empty() || type.fixedLength) return std::nullopt;
    if (std::optional<std::string> problem = DataAccessProblem(type.name)) throw CheckError(*problem);
    std::optional<std::string> objectClass;
    if (SameName(type.name, "Control")) objectClass = "";
    else if (SameName(type.name, "Form") || SameName(type.name, "MDIForm")) objectClass = type.name;
    else if (const FormOutline* form = FindForm(type.name)) objectClass = form->name;
    for (const std::string& name : source_.controlClasses)
        if (!objectClass && SameName(name, type.name)) objectClass = name;
    if (!objectClass) return std::nullopt;
    if (type.isNew && FindForm(type.name) == nullptr)
        throw CheckError("New makes a form, and " + type.name + " is none");
    return objectClass;
}

uint16_t ProgramChecker::AddStatic(VariableLayout layout, bool formOwn) {
    program_->statics.push_back(std::move(layout));
    program_->formStatics.push_back(formOwn);
    return static_cast<uint16_t>(program_->statics.size() - 1);
}

uint16_t ProgramChecker::AddStaticObject(bool formOwn) {
    program_->formObjects.push_back(formOwn);
    return program_->staticObjects++;
}

std::optional<Scalar> ProgramChecker::IntrinsicConstant(std::string_view name) const {
    if (source_.language != Language::VisualBasic3) return std::nullopt;
    if (SameName(name, "True")) return int16_t{-1};
    if (SameName(name, "False")) return int16_t{0};
    if (SameName(name, "Null")) return Null{};
    return std::nullopt;
}

void ProgramChecker::Define(Scope& table, Meaning symbol, const ModuleContext& module, int line) {
    std::string key = UpperCase(symbol.name);
    if (table.contains(key)) {
        Problem(module, line, "Duplicate definition: " + symbol.name);
        return;
    }
    table.emplace(std::move(key), std::move(symbol));
}

TypeRef ProgramChecker::ResolveType(ModuleContext& module, const std::string& name, char suffix, const TypeSyntax& type,
                                    bool objectsAllowed, const Scope* locals) {
    if (suffix != 0 && !type.name.empty()) throw CheckError(name + " has both a type character and an As clause");
    if (auto base = SuffixBase(suffix)) return {*base};
    if (type.name.empty()) return {module.DefaultType(name)};
    if (auto base = NamedBase(type.name)) {
        // Variables and parameters of objects are resolved before; what is left is a result.
        if (*base == BaseType::Control && !objectsAllowed)
            throw CheckError("a Function gives a number, a String or a Variant");
        if (*base == BaseType::String && type.fixedLength) {
            int32_t length = ConstantLong(*type.fixedLength, module, locals);
            if (length < 1 || length > 32767) throw CheckError("a fixed string holds 1 to 32767 characters");
            return {BaseType::FixedString, static_cast<win16::WORD>(length)};
        }
        return {*base};
    }
    if (const RecordType* record = FindRecord(type.name)) return {BaseType::Record, 0, record};
    throw CheckError("unknown type " + type.name);
}

Scalar ProgramChecker::ConstantValue(const ExpressionSyntax& expression, const ModuleContext& module,
                                     const Scope* locals) {
    try {
        switch (expression.form) {
        case ExpressionForm::Literal: return expression.literal;
        case ExpressionForm::Parenthesized: return ConstantValue(*expression.target, module, locals);
        case ExpressionForm::Name: {
            const Meaning* symbol = LookUp(expression.name, module, locals);
            if (symbol == nullptr)
                if (std::optional<Scalar> intrinsic = IntrinsicConstant(expression.name)) return *intrinsic;
            if (symbol == nullptr || symbol->kind != Meaning::Kind::Constant)
                throw CheckError("a constant is needed here, and " + expression.name + " is none");
            return symbol->constant;
        }
        case ExpressionForm::Unary: return ApplyUnary(expression.op, ConstantValue(*expression.target, module, locals));
        case ExpressionForm::Binary: {
            Scalar left = ConstantValue(*expression.target, module, locals);
            return ApplyBinary(expression.op, left, ConstantValue(*expression.right, module, locals));
        }
        default: throw CheckError("a constant is needed here");
        }
    } catch (const RuntimeError& error) {
        throw CheckError(error.what());
    }
}

int32_t ProgramChecker::ConstantLong(const ExpressionSyntax& expression, const ModuleContext& module,
                                     const Scope* locals) {
    Scalar value = ConstantValue(expression, module, locals);
    try {
        return ToLong(value);
    } catch (const RuntimeError& error) {
        throw CheckError(error.what());
    }
}

std::vector<ArrayBound> ProgramChecker::ConstantBounds(const ModuleContext& module, const VariableSyntax& variable,
                                                       const Scope* locals) {
    std::vector<ArrayBound> bounds;
    for (const BoundSyntax& bound : variable.bounds) {
        int32_t lower = bound.lower ? ConstantLong(*bound.lower, module, locals) : module.optionBase;
        int32_t upper = ConstantLong(*bound.upper, module, locals);
        if (lower < -32768 || upper > 32767 || upper < lower)
            throw CheckError("Subscript out of range: the bounds of " + variable.name);
        bounds.push_back({static_cast<int16_t>(lower), static_cast<int16_t>(upper)});
    }
    return bounds;
}

std::unique_ptr<CompiledProgram> ProgramChecker::Run() {
    modules_.reserve(source_.modules.size());
    for (const SourceModule& source : source_.modules) {
        ModuleContext& module = modules_.emplace_back();
        module.source = &source;
        module.languageDefault = source_.language == Language::VisualBasic3 ? BaseType::Variant : BaseType::Single;
        module.defaults.fill(module.languageDefault);
        std::vector<SourceLine> lines = Lex(source.text, source.file, source.firstLine, diagnostics_);
        module.syntax = Parse(lines, source.file, diagnostics_);
        program_->modules.push_back(std::make_unique<Module>(Module{source.file, source.form, {}}));
        module.module = program_->modules.back().get();
        if (source.form) {
            module.form = FindForm(*source.form);
            if (module.form == nullptr) Problem(module, source.firstLine, "no form " + *source.form + " is known");
        }
    }
    for (ModuleContext& module : modules_)
        for (const StatementPointer& statement : module.syntax.statements)
            if (statement->kind == StatementKind::Type) TypeBlock(module, *statement);
    for (ModuleContext& module : modules_) Declarations(module);
    for (ModuleContext& module : modules_) Signatures(module);
    for (ModuleContext& module : modules_) Bodies(module);
    builder_.Finish(*program_);
    return std::move(program_);
}

void ProgramChecker::TypeBlock(ModuleContext& module, const StatementSyntax& statement) {
    if (module.form != nullptr) {
        Problem(module, statement.line, "a Type belongs in a module, not in a form's code");
        return;
    }
    try {
        RecordType record = ParseType(statement.text, [this](std::string_view name) { return FindRecord(name); });
        std::string key = UpperCase(record.name);
        if (records_.contains(key)) {
            Problem(module, statement.line, "Duplicate definition: Type " + record.name);
            return;
        }
        program_->records.push_back(std::move(record));
        records_.emplace(key, &program_->records.back());
    } catch (const SyntaxError& error) {
        Problem(module, statement.line, error.what());
    }
}

// Outside the procedures: Def statements, Option Base, variables, constants and declarations,
// in their order; statements that do something belong inside a procedure.
void ProgramChecker::Declarations(ModuleContext& module) {
    const auto& statements = module.syntax.statements;
    int depth = 0;
    for (const StatementPointer& statement : statements) {
        if (statement->kind == StatementKind::Procedure) ++depth;
        if (depth == 0) Declaration(module, *statement);
        if (statement->kind == StatementKind::EndProcedure && depth > 0) --depth;
    }
}

void ProgramChecker::Declaration(ModuleContext& module, const StatementSyntax& statement) {
    try {
        switch (statement.kind) {
        case StatementKind::DefType:
            for (auto [first, last] : statement.letterRanges)
                for (char letter = first; letter <= last; ++letter)
                    module.defaults[static_cast<size_t>(letter - 'A')] = DefBase(statement.keyword);
            return;
        case StatementKind::OptionBase: module.optionBase = statement.number; return;
        case StatementKind::OptionExplicit: module.explicitOnly = true; return;
        case StatementKind::OptionCompare: module.textCompare = statement.flag; return;
        case StatementKind::Dim: ModuleVariables(module, statement); return;
        case StatementKind::Const: ModuleConstants(module, statement); return;
        case StatementKind::Declare: DeclareStatement(module, statement); return;
        case StatementKind::EndProcedure:
            Problem(module, statement.line, "End Sub or End Function without its Sub or Function");
            return;
        default:
            if (IsExecutable(statement.kind))
                Problem(module, statement.line, "only declarations may stand outside a Sub or Function");
            return;
        }
    } catch (const CheckError& error) {
        Problem(module, statement.line, error.what());
    }
}

void ProgramChecker::ModuleVariables(ModuleContext& module, const StatementSyntax& statement) {
    bool global = statement.keyword == Keyword::Global;
    if (statement.keyword == Keyword::ReDim || statement.keyword == Keyword::Static)
        throw CheckError(std::string(KeywordText(statement.keyword)) + " belongs inside a Sub or Function");
    if (global && module.form != nullptr)
        throw CheckError("Global belongs in a module; a form's variables are its own (use Dim)");
    for (const VariableSyntax& variable : statement.variables) {
        try {
            Meaning symbol;
            symbol.name = variable.name;
            if (std::optional<std::string> problem = DataAccessProblem(variable.type.name)) {
                Problem(module, variable.line, *problem);
                symbol.kind = Meaning::Kind::Unsupported;
                symbol.objectClass = *problem;
                Define(global ? globals_ : module.symbols, std::move(symbol), module, variable.line);
                continue;
            }
            std::optional<std::string> objectClass = ObjectClassOf(variable.type);
            if (objectClass) {
                symbol.objectClass = *objectClass;
                if (variable.type.isNew) symbol.newForm = *objectClass;
            }
            if (objectClass && !variable.parentheses) {
                symbol.kind = Meaning::Kind::Object;
                symbol.slot = AddStaticObject(module.form != nullptr);
                Define(global ? globals_ : module.symbols, std::move(symbol), module, variable.line);
                continue;
            }
            symbol.type = objectClass
                              ? TypeRef{BaseType::Control}
                              : ResolveType(module, variable.name, variable.suffix, variable.type, false, nullptr);
            VariableLayout layout{variable.name, symbol.type, VariableLayout::Kind::Scalar, {}};
            if (variable.parentheses) {
                symbol.kind = Meaning::Kind::Array;
                symbol.dynamic = variable.bounds.empty();
                symbol.dimensions = static_cast<int>(variable.bounds.size());
                layout.kind = symbol.dynamic ? VariableLayout::Kind::DynamicArray : VariableLayout::Kind::FixedArray;
                layout.bounds = ConstantBounds(module, variable, nullptr);
            }
            symbol.slot = AddStatic(std::move(layout), module.form != nullptr);
            Define(global ? globals_ : module.symbols, std::move(symbol), module, variable.line);
        } catch (const CheckError& error) {
            Problem(module, variable.line, error.what());
        }
    }
}

void ProgramChecker::ModuleConstants(ModuleContext& module, const StatementSyntax& statement) {
    bool global = statement.flag;
    if (global && module.form != nullptr) throw CheckError("Global Const belongs in a module; use Const in a form");
    for (const ConstantSyntax& constant : statement.constants) {
        Meaning symbol;
        symbol.kind = Meaning::Kind::Constant;
        symbol.name = constant.name;
        symbol.constant = ConstantValue(*constant.value, module, nullptr);
        if (auto base = SuffixBase(constant.suffix)) {
            ValueKind kind = static_cast<ValueKind>(std::min(static_cast<int>(*base), 5));
            try {
                symbol.constant = ConvertTo(symbol.constant, kind);
            } catch (const RuntimeError& error) {
                throw CheckError(std::string(error.what()) + ": " + constant.name);
            }
        }
        Define(global ? globals_ : module.symbols, std::move(symbol), module, statement.line);
    }
}

void ProgramChecker::DeclareStatement(ModuleContext& module, const StatementSyntax& statement) {
    vbhost::Declaration declaration;
    try {
        declaration = ParseDeclare(
            statement.text, [this](std::string_view name) { return FindRecord(name); },
            [&module](std::string_view name) { return TypeRef{module.DefaultType(name)}; });
    } catch (const SyntaxError& error) {
        throw CheckError(error.what());
    }
    if (declaration.isFunction) {
        BaseType result = declaration.result.base;
        if (result != BaseType::Integer && result != BaseType::Long && result != BaseType::String)
            throw CheckError("a library's function gives an Integer, a Long or a String here, not " +
                             TypeName(declaration.result) + ": " + declaration.name);
    }
    Scope& table = module.form != nullptr ? module.symbols : globals_;
    // The same function declared again (programs paste the same Declare into several modules):
    // the first stands.
    if (auto found = table.find(UpperCase(declaration.name));
        found != table.end() && found->second.kind == Meaning::Kind::Declared)
        return;
    Meaning symbol;
    symbol.kind = Meaning::Kind::Declared;
    symbol.name = declaration.name;
    symbol.type = declaration.result;
    symbol.declaration = program_->declarations.size();
    program_->declarations.push_back(std::move(declaration));
    Define(table, std::move(symbol), module, statement.line);
}

// Sub and Function statements with their End: each becomes a procedure known by name before any
// body is checked, so that procedures may call each other in any order.
void ProgramChecker::Signatures(ModuleContext& module) {
    const auto& statements = module.syntax.statements;
    constexpr size_t kNone = SIZE_MAX;
    size_t open = kNone;
    auto unclosed = [&] {
        if (open != kNone) Problem(module, statements[open]->line, statements[open]->procedure.name + " has no End");
    };
    for (size_t index = 0; index < statements.size(); ++index) {
        const StatementSyntax& statement = *statements[index];
        if (statement.kind == StatementKind::Procedure) {
            unclosed();
            open = index;
        } else if (statement.kind == StatementKind::EndProcedure && open != kNone) {
            const StatementSyntax& header = *statements[open];
            bool isFunction = statement.keyword == Keyword::Function;
            if (isFunction != header.procedure.isFunction)
                Problem(module, statement.line, isFunction ? "End Function ends a Sub" : "End Sub ends a Function");
            if (Procedure* procedure = Signature(module, header)) module.bodies.push_back({open, index, procedure});
            open = kNone;
        }
    }
    unclosed();
}

Procedure* ProgramChecker::Signature(ModuleContext& module, const StatementSyntax& header) {
    const ProcedureSyntax& syntax = header.procedure;
    auto procedure = std::make_unique<Procedure>();
    procedure->name = syntax.name;
    procedure->module = module.module;
    procedure->line = header.line;
    procedure->isFunction = syntax.isFunction;
    try {
        uint16_t objects = 0;
        for (const ParameterSyntax& parameter : syntax.parameters) {
            std::optional<std::string> objectClass;
            if (std::optional<std::string> problem = DataAccessProblem(parameter.type.name)) {
                Problem(module, header.line, *problem);
                objectClass = "";  // every use of it says so in the body
            } else {
                objectClass = ObjectClassOf(parameter.type);
            }
            TypeRef type = objectClass
                               ? TypeRef{BaseType::Control}
                               : ResolveType(module, parameter.name, parameter.suffix, parameter.type, true, nullptr);
            // A() As Control is an array of objects, passed as other arrays are.
            bool object = type.base == BaseType::Control && !parameter.array;
            ParameterLayout layout{parameter.name,           type, parameter.byValue, parameter.array, object,
                                   objectClass.value_or(""), 0};
            if (parameter.type.isNew) throw CheckError("a parameter is no New form: " + parameter.name);
            if (parameter.byValue && (parameter.array || type.base == BaseType::Record ||
                                      type.base == BaseType::FixedString || type.base == BaseType::Control))
                throw CheckError("ByVal cannot pass " + parameter.name);
            if (layout.object) {
                layout.slot = objects++;
            } else {
                auto kind = parameter.array     ? VariableLayout::Kind::ArrayReference
                            : parameter.byValue ? VariableLayout::Kind::Scalar
                                                : VariableLayout::Kind::Reference;
                layout.slot = static_cast<uint16_t>(procedure->locals.size());
                procedure->locals.push_back({parameter.name, type, kind, {}});
            }
            procedure->parameters.push_back(std::move(layout));
        }
        procedure->objectSlots = objects;
        if (syntax.isFunction) {
            procedure->result = ResolveType(module, syntax.name, syntax.suffix, syntax.result, false, nullptr);
            if (procedure->result.base == BaseType::Record || procedure->result.base == BaseType::FixedString ||
                ObjectClassOf(syntax.result))
                throw CheckError("a Function gives a number, a String or a Variant");
            procedure->resultSlot = static_cast<uint16_t>(procedure->locals.size());
            procedure->locals.push_back({syntax.name, procedure->result, VariableLayout::Kind::Scalar, {}});
        }
    } catch (const CheckError& error) {
        Problem(module, header.line, error.what());
        return nullptr;
    }
    Meaning symbol;
    symbol.kind = Meaning::Kind::Procedure;
    symbol.name = syntax.name;
    symbol.type = procedure->result;  // a call may name it with the result's type character
    symbol.procedure = procedure.get();
    std::string key = UpperCase(syntax.name);
    module.module->procedures[key] = procedure.get();
    if (module.form == nullptr) {
        Define(globals_, symbol, module, header.line);
        if (key == "MAIN" && !syntax.isFunction && syntax.parameters.empty()) program_->main = procedure.get();
    } else {
        Define(module.symbols, symbol, module, header.line);
    }
    program_->procedures.push_back(std::move(procedure));
    return program_->procedures.back().get();
}

void ProgramChecker::Bodies(ModuleContext& module) {
    const auto& statements = module.syntax.statements;
    for (const ModuleContext::Body& body : module.bodies) {
        const StatementSyntax& header = *statements[body.header];
        ProcedureCompiler compiler(*this, module, *body.procedure, header.procedure, builder_);
        compiler.Compile(
            std::span<const StatementPointer>(statements.data() + body.header + 1, statements.data() + body.end),
            statements[body.end]->line);
    }
}

const Procedure* CompiledProgram::FindFormProcedure(std::string_view form, std::string_view name) const {
    for (const auto& module : modules) {
        if (!module->form || !SameName(*module->form, form)) continue;
        auto found = module->procedures.find(UpperCase(name));
        if (found != module->procedures.end()) return found->second;
    }
    return nullptr;
}

}  // namespace vbhost::basic
