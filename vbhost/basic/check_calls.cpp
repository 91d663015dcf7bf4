// Calls: arguments bound to a procedure's parameters as Visual Basic binds them (a variable of
// the parameter's own type by reference, anything else as a copy), to a declared export's as its
// Declare says, and to the run-time library's by their kinds.
#include <cctype>
#include <cstring>
#include <optional>

#include "vbhost/basic/builtins.h"
#include "vbhost/basic/call_nodes.h"
#include "vbhost/basic/checker_state.h"
#include "vbhost/basic/object_nodes.h"
#include "vbhost/basic/value_nodes.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

bool IsNumberType(BaseType base) { return base <= BaseType::Currency; }

bool IsTextType(BaseType base) { return base == BaseType::String || base == BaseType::FixedString; }

void CheckArgumentCount(size_t given, size_t wanted, const std::string& name) {
    if (given != wanted)
        throw CheckError("Wrong number of arguments: " + name + " takes " + std::to_string(wanted) + ", " +
                         std::to_string(given) + " given");
}

// A value for a parameter of `type`: a number for a number, a text for a text.
void CheckFits(const Expression& value, const TypeRef& type, const std::string& parameter) {
    ValueKind kind = value.kind();
    if (IsRunTimeKind(kind)) return;
    if (type.base == BaseType::Variant && kind <= ValueKind::String) return;
    if (IsNumberType(type.base) && IsNumeric(kind)) return;
    if (IsTextType(type.base) && kind == ValueKind::String) return;
    throw CheckError("Type mismatch: " + parameter + " As " + TypeName(type) + " given a " + KindName(kind));
}

bool IsParenthesized(const ArgumentSyntax& argument) { return argument.value->form == ExpressionForm::Parenthesized; }

bool IsByValue(const ArgumentSyntax& argument) { return argument.value->form == ExpressionForm::ByValue; }

// What a function of the run-time library is given for an argument left out between others: the
// value that leaving it out at the end means (no buttons, no title, ...).
Scalar OmittedArgument(char code) {
    switch (code) {
    case 'l': return int32_t{0};
    case 'f': return 0.0f;
    case 'd': return 0.0;
    case 'c': return Currency{};
    case 't':
    case 's': return std::string();
    case 'v': return Empty{};
    default: return int16_t{0};
    }
}

}  // namespace

ExpressionNode ProcedureCompiler::ProcedureCallOf(const Meaning& meaning, const std::vector<ArgumentSyntax>& arguments,
                                                  bool asValue) {
    if (meaning.kind == Meaning::Kind::Declared) {
        size_t index = DeclarationForCall(meaning.declaration, arguments);
        const vbhost::Declaration& declaration = checker_.program().declarations[index];
        if (asValue && !declaration.isFunction) Fail("Sub " + declaration.name + " gives no value");
        ValueKind kind = declaration.isFunction ? KindOfType(declaration.result) : ValueKind::None;
        return std::make_unique<DeclaredCall>(kind, index, BindDeclared(declaration, arguments));
    }
    const Procedure& procedure = *meaning.procedure;
    if (asValue && !procedure.isFunction) Fail("Sub " + procedure.name + " gives no value");
    ValueKind kind = procedure.isFunction ? KindOfType(procedure.result) : ValueKind::None;
    return std::make_unique<ProcedureCall>(kind, procedure, BindArguments(procedure, arguments));
}

std::vector<BoundArgument> ProcedureCompiler::BindArguments(const Procedure& procedure,
                                                            const std::vector<ArgumentSyntax>& arguments) {
    CheckArgumentCount(arguments.size(), procedure.parameters.size(), procedure.name);
    std::vector<BoundArgument> bound;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const ParameterLayout& parameter = procedure.parameters[i];
        const ArgumentSyntax& argument = arguments[i];
        BoundArgument binding;
        if (parameter.object) {
            binding.mode = BoundArgument::Mode::Object;
            binding.expression = ObjectOf(*argument.value);
        } else if (parameter.array) {
            std::optional<ArrayAccess> array = WholeArray(*argument.value);
            if (!array) Fail("an array is needed for " + parameter.name + "()");
            if (!(array->element() == parameter.type)) Fail("Parameter type mismatch: " + parameter.name + "()");
            binding.mode = BoundArgument::Mode::Array;
            binding.array = array;
        } else if (!parameter.byValue && !IsParenthesized(argument)) {
            ExpressionNode node = CheckOperand(*argument.value, Use::Argument);
            const Place* place = node->AsPlace();
            if (place != nullptr && place->type() == parameter.type) {
                binding.mode = BoundArgument::Mode::Reference;
                binding.expression = std::move(node);
            } else {
                bool sameFamily = place != nullptr && IsTextType(place->type().base) && IsTextType(parameter.type.base);
                // A typed variable goes to a Variant parameter as a copy.
                bool intoVariant =
                    parameter.type.base == BaseType::Variant && place != nullptr && place->kind() <= ValueKind::String;
                if (place != nullptr && !sameFamily && !intoVariant)
                    Fail("ByRef argument type mismatch: " + parameter.name);
                if (parameter.type.base == BaseType::Record) Fail("ByRef argument type mismatch: " + parameter.name);
                node = AsValue(std::move(node));
                CheckFits(*node, parameter.type, parameter.name);
                binding.expression = std::move(node);
            }
        } else {
            binding.expression = CheckValue(*argument.value);
            CheckFits(*binding.expression, parameter.type, parameter.name);
        }
        bound.push_back(std::move(binding));
    }
    return bound;
}

// A call that writes ByVal before an argument for an As Any parameter passes the argument's value
// in place of its address: it calls a declaration of its own, whose parameter there is ByVal.
size_t ProcedureCompiler::DeclarationForCall(size_t declared, const std::vector<ArgumentSyntax>& arguments) {
    const vbhost::Declaration& declaration = checker_.program().declarations[declared];
    CheckArgumentCount(arguments.size(), declaration.parameters.size(), declaration.name);
    std::optional<vbhost::Declaration> ownCopy;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (!IsByValue(arguments[i])) continue;
        const Parameter& parameter = declaration.parameters[i];
        if (parameter.type.base != BaseType::Any)
            Fail("ByVal belongs only before an argument for an As Any parameter: " + parameter.name + " As " +
                 TypeName(parameter.type));
        if (!ownCopy) ownCopy = declaration;
        ownCopy->parameters[i].passing = Passing::ByVal;
    }
    if (!ownCopy) return declared;
    checker_.program().declarations.push_back(std::move(*ownCopy));
    return checker_.program().declarations.size() - 1;
}

std::vector<DeclaredArgument> ProcedureCompiler::BindDeclared(const vbhost::Declaration& declaration,
                                                              const std::vector<ArgumentSyntax>& arguments) {
    CheckArgumentCount(arguments.size(), declaration.parameters.size(), declaration.name);
    std::vector<DeclaredArgument> bound;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Parameter& parameter = declaration.parameters[i];
        const TypeRef& type = parameter.type;
        DeclaredArgument binding;
        binding.type = type;
        if (type.base == BaseType::Control) {
            binding.mode = DeclaredArgument::Mode::Object;
            binding.expression = ObjectOf(*arguments[i].value);
            bound.push_back(std::move(binding));
            continue;
        }
        if (IsByValue(arguments[i])) {
            // A String variable written ByVal passes its own characters, which the call may fill.
            const ExpressionSyntax& target = *arguments[i].value->target;
            ExpressionNode node = CheckValue(target);
            const Place* place = target.form == ExpressionForm::Parenthesized ? nullptr : node->AsPlace();
            bool ownText = place != nullptr && place->type().base == BaseType::String;
            binding.mode = ownText ? DeclaredArgument::Mode::Reference : DeclaredArgument::Mode::Value;
            binding.expression = std::move(node);
            bound.push_back(std::move(binding));
            continue;
        }
        bool parenthesized = IsParenthesized(arguments[i]);
        ExpressionNode node =
            parenthesized ? CheckValue(*arguments[i].value) : CheckOperand(*arguments[i].value, Use::Argument);
        node = AsValue(std::move(node));
        const Place* place = parenthesized ? nullptr : node->AsPlace();
        bool byValue = parameter.passing == Passing::ByVal;
        bool reference;
        if (type.base == BaseType::Any) {
            reference = place != nullptr;
            if (!reference && node->kind() == ValueKind::Record) Fail("a record is passed as itself");
        } else if (IsTextType(type.base) && (byValue || type.base == BaseType::String)) {
            CheckFits(*node, type, parameter.name);
            reference = place != nullptr && IsTextType(place->type().base);
        } else if (byValue) {
            CheckFits(*node, type, parameter.name);
            reference = place != nullptr && place->type() == type;
        } else {
            reference = place != nullptr && place->type() == type;
            if (!reference) {
                if (place != nullptr || type.base == BaseType::Record || type.base == BaseType::FixedString)
                    Fail("ByRef argument type mismatch: " + parameter.name + " As " + TypeName(type));
                CheckFits(*node, type, parameter.name);
            }
        }
        binding.mode = reference ? DeclaredArgument::Mode::Reference : DeclaredArgument::Mode::Value;
        binding.expression = std::move(node);
        bound.push_back(std::move(binding));
    }
    return bound;
}

ExpressionNode ProcedureCompiler::BuiltinCallOf(const Builtin& builtin, const std::vector<ArgumentSyntax>& arguments,
                                                bool asValue) {
    if (asValue && builtin.result == ValueKind::None) Fail(std::string(builtin.name) + " gives no value");
    if (!asValue && builtin.result != ValueKind::None && !builtin.statement)
        Fail(std::string(builtin.name) + " gives a value: use it in an expression");
    std::string_view codes = builtin.parameters;
    size_t required = static_cast<size_t>(
        std::count_if(codes.begin(), codes.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); }));
    if (arguments.size() < required || arguments.size() > codes.size())
        Fail("Wrong number of arguments for " + std::string(builtin.name));
    std::vector<ExpressionNode> values;
    for (size_t i = 0; i < arguments.size(); ++i) {
        char code = static_cast<char>(std::tolower(static_cast<unsigned char>(codes[i])));
        if (arguments[i].value->form == ExpressionForm::Omitted) {
            if (code != codes[i]) Fail("Argument not optional: " + std::string(builtin.name) + " needs it");
            values.push_back(std::make_unique<Literal>(OmittedArgument(code)));
            continue;
        }
        ExpressionNode value = CheckValue(*arguments[i].value);
        ValueKind kind = value->kind();
        bool text = kind == ValueKind::String;
        bool any = IsRunTimeKind(kind) || code == 'v' || code == 's';
        if (!any && code == 't' && !text) Fail("Type mismatch: " + std::string(builtin.name) + " takes a text here");
        if (!any && code != 't' && !IsNumeric(kind))
            Fail("Type mismatch: " + std::string(builtin.name) + " takes a number here");
        values.push_back(std::move(value));
    }
    ValueKind kind = builtin.resultOfArgument ? values[0]->kind() : builtin.result;
    if (builtin.givesDate && VariantForms()) kind = ValueKind::Variant;
    return std::make_unique<BuiltinCall>(kind, builtin, std::move(values));
}

// InStr([start,] text, sought[, compare]) and StrComp(first, second[, compare]) with all their
// arguments: the start 1, the compare the module's Option Compare, where the call leaves them out.
ExpressionNode ProcedureCompiler::CompareCall(const ExpressionSyntax& name,
                                              const std::vector<ArgumentSyntax>& arguments) {
    const Builtin& builtin = *FindBuiltin(name.name, 0);
    bool withStart = SameName(name.name, "InStr");
    if (arguments.size() < 2 || arguments.size() > (withStart ? 4u : 3u))
        Fail("Wrong number of arguments for " + std::string(builtin.name));
    std::vector<ExpressionNode> values;
    size_t at = 0;
    if (withStart) {
        if (arguments.size() >= 3) values.push_back(CheckValueOfKind(*arguments[at++].value, false, "a start"));
        else values.push_back(std::make_unique<Literal>(int32_t{1}));
    }
    values.push_back(CheckValue(*arguments[at++].value));
    values.push_back(CheckValue(*arguments[at++].value));
    if (at < arguments.size()) values.push_back(CheckValueOfKind(*arguments[at].value, false, "a compare"));
    else values.push_back(std::make_unique<Literal>(static_cast<int16_t>(module_.textCompare ? 1 : 0)));
    return std::make_unique<BuiltinCall>(builtin.result, builtin, std::move(values));
}

// Len of a variable of fixed size, LBound and UBound: what the checker itself knows or reaches.
ExpressionNode ProcedureCompiler::SpecialBuiltin(const ExpressionSyntax& name,
                                                 const std::vector<ArgumentSyntax>& arguments) {
    if (name.suffix != 0) return nullptr;
    if (SameName(name.name, "InStr") || SameName(name.name, "StrComp")) return CompareCall(name, arguments);
    if (SameName(name.name, "Len") && arguments.size() == 1 && !IsParenthesized(arguments[0])) {
        ExpressionNode node = CheckOperand(*arguments[0].value, Use::Value);
        const Place* place = node->AsPlace();
        if (place == nullptr || place->type().base == BaseType::String || place->type().base == BaseType::Variant)
            return nullptr;
        return std::make_unique<Literal>(static_cast<int32_t>(SizeOf(place->type())));
    }
    bool lower = SameName(name.name, "LBound");
    if (!lower && !SameName(name.name, "UBound")) return nullptr;
    if (arguments.empty() || arguments.size() > 2) Fail("Wrong number of arguments for " + name.name);
    std::optional<ArrayAccess> array = WholeArray(*arguments[0].value);
    if (!array) Fail(name.name + " takes an array");
    ExpressionNode dimension =
        arguments.size() == 2 ? CheckValueOfKind(*arguments[1].value, false, "a dimension") : nullptr;
    return std::make_unique<ArrayBoundOf>(*array, std::move(dimension), !lower);
}

}  // namespace vbhost::basic
