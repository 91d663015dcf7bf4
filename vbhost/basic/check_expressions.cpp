// Expressions: every name resolved, in this order, to a variable, constant, array or procedure
// of the procedure, its module or the program; a function of the run-time library; in a form's
// code, a control of the form or one of the form's own properties; a form; or else, where a
// variable can stand, a new variable of the procedure (Visual Basic declares by use).
#include <algorithm>
#include <cctype>

#include "vbhost/basic/builtins.h"
#include "vbhost/basic/call_nodes.h"
#include "vbhost/basic/checker_state.h"
#include "vbhost/basic/form_members.h"
#include "vbhost/basic/node_factory.h"
#include "vbhost/basic/object_nodes.h"
#include "vbhost/basic/object_values.h"
#include "vbhost/basic/value_nodes.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

constexpr const char* kSystemObjects[] = {"Screen", "Printer", "Clipboard", "App"};

bool Matches(char suffix, const TypeRef& type) {
    switch (suffix) {
    case 0: return true;
    case '%': return type.base == BaseType::Integer;
    case '&': return type.base == BaseType::Long;
    case '!': return type.base == BaseType::Single;
    case '#': return type.base == BaseType::Double;
    case '@': return type.base == BaseType::Currency;
    case '$': return type.base == BaseType::String || type.base == BaseType::FixedString;
    default: return false;
    }
}

TypeRef TypeOfKind(ValueKind kind) {
    static constexpr BaseType kBases[] = {BaseType::Integer, BaseType::Long,     BaseType::Single,
                                          BaseType::Double,  BaseType::Currency, BaseType::String};
    return TypeRef{kBases[std::min(static_cast<size_t>(kind), size_t{5})]};
}

}  // namespace

ProcedureCompiler::ProcedureCompiler(ProgramChecker& checker, ModuleContext& module, Procedure& procedure,
                                     const ProcedureSyntax& syntax, CodeBuilder& builder)
    : checker_(checker), module_(module), procedure_(procedure), syntax_(syntax), builder_(builder) {
    line_ = procedure.line;
    for (const ParameterLayout& parameter : procedure.parameters) {
        Meaning meaning;
        meaning.name = parameter.name;
        meaning.type = parameter.type;
        meaning.local = true;
        meaning.slot = parameter.slot;
        meaning.kind = parameter.object  ? Meaning::Kind::Object
                       : parameter.array ? Meaning::Kind::Array
                                         : Meaning::Kind::Variable;
        meaning.objectClass = parameter.objectClass;
        for (const ParameterSyntax& written : syntax.parameters)
            if (std::optional<std::string> problem = DataAccessProblem(written.type.name);
                problem && SameName(written.name, parameter.name)) {
                meaning.kind = Meaning::Kind::Unsupported;
                meaning.objectClass = *problem;
            }
        meaning.dynamic = parameter.array;  // whether it is shows when it is called
        if (!locals_.emplace(UpperCase(parameter.name), meaning).second)
            checker_.Problem(module_, procedure.line, "Duplicate definition: parameter " + parameter.name);
    }
    if (procedure.isFunction) {
        Meaning result;
        result.kind = Meaning::Kind::FunctionResult;
        result.name = procedure.name;
        result.type = procedure.result;
        result.local = true;
        result.slot = procedure.resultSlot;
        result.procedure = &procedure;
        if (!locals_.emplace(UpperCase(procedure.name), result).second)
            checker_.Problem(module_, procedure.line, "Duplicate definition: " + procedure.name);
    }
}

const Meaning* ProcedureCompiler::LookUp(std::string_view name) const {
    return checker_.LookUp(name, module_, &locals_);
}

Meaning& ProcedureCompiler::AddLocal(const std::string& name, const TypeRef& type, VariableLayout::Kind kind,
                                     std::vector<ArrayBound> bounds, bool isStatic) {
    std::string key = UpperCase(name);
    if (locals_.contains(key)) Fail("Duplicate definition: " + name);
    Meaning meaning;
    bool array = kind == VariableLayout::Kind::FixedArray || kind == VariableLayout::Kind::DynamicArray;
    meaning.kind = array ? Meaning::Kind::Array : Meaning::Kind::Variable;
    meaning.name = name;
    meaning.type = type;
    meaning.dimensions = static_cast<int>(bounds.size());
    meaning.dynamic = kind == VariableLayout::Kind::DynamicArray;
    VariableLayout layout{name, type, kind, std::move(bounds)};
    // A form's Static variables, as its own, are each instance's.
    if (isStatic || syntax_.isStatic) {
        meaning.slot = checker_.AddStatic(std::move(layout), module_.form != nullptr);
    } else {
        meaning.local = true;
        meaning.slot = static_cast<uint16_t>(procedure_.locals.size());
        procedure_.locals.push_back(std::move(layout));
    }
    return locals_.emplace(key, meaning).first->second;
}

// A declared variable's type; an object's is Control, its class kept by its meaning.
TypeRef ProcedureCompiler::VariableType(const VariableSyntax& variable) {
    if (checker_.ObjectClassOf(variable.type)) return {BaseType::Control};
    return checker_.ResolveType(module_, variable.name, variable.suffix, variable.type, false, &locals_);
}

Meaning& ProcedureCompiler::AddArray(const VariableSyntax& variable, VariableLayout::Kind kind,
                                     std::vector<ArrayBound> bounds, bool isStatic) {
    Meaning& meaning = AddLocal(variable.name, VariableType(variable), kind, std::move(bounds), isStatic);
    if (std::optional<std::string> objectClass = checker_.ObjectClassOf(variable.type)) {
        meaning.objectClass = *objectClass;
        if (variable.type.isNew) meaning.newForm = *objectClass;
    }
    return meaning;
}

void ProcedureCompiler::AddObject(const std::string& name, const std::string& objectClass, bool isStatic, bool isNew) {
    std::string key = UpperCase(name);
    if (locals_.contains(key)) Fail("Duplicate definition: " + name);
    Meaning meaning;
    meaning.kind = Meaning::Kind::Object;
    meaning.name = name;
    meaning.objectClass = objectClass;
    if (isNew) meaning.newForm = objectClass;
    meaning.local = !(isStatic || syntax_.isStatic);
    meaning.slot = meaning.local ? procedure_.objectSlots++ : checker_.AddStaticObject(module_.form != nullptr);
    locals_.emplace(key, std::move(meaning));
}

const Meaning& ProcedureCompiler::Implicit(const std::string& name, char suffix) {
    if (module_.explicitOnly) Fail("Variable not defined: " + name);
    TypeSyntax none;
    TypeRef type = checker_.ResolveType(module_, name, suffix, none, false, &locals_);
    return AddLocal(name, type, VariableLayout::Kind::Scalar, {}, false);
}

void ProcedureCompiler::CheckSuffix(const Meaning& meaning, char suffix) const {
    if (suffix == 0) return;
    bool fits = meaning.kind == Meaning::Kind::Constant ? Matches(suffix, TypeOfKind(KindOf(meaning.constant)))
                                                        : Matches(suffix, meaning.type);
    if (!fits) Fail("Duplicate definition: " + meaning.name + suffix + " is not the " + meaning.name + " declared");
}

const ControlOutline* ProcedureCompiler::FormControl(std::string_view name) const {
    if (module_.form == nullptr) return nullptr;
    for (const ControlOutline& control : module_.form->controls)
        if (SameName(control.name, name)) return &control;
    return nullptr;
}

// A control, or an element of a control array with its index; `ofMe`: of the instance of the form
// the code runs for.
ExpressionNode ProcedureCompiler::ControlOf(const std::string& form, const ControlOutline& control,
                                            const std::vector<ArgumentSyntax>* arguments, bool ofMe) {
    if (SameName(control.className, "Data")) Fail("the Data control of the data-access objects is not supported here");
    if (control.isArray != (arguments != nullptr && arguments->size() == 1))
        Fail(control.isArray ? control.name + " is a control array: give its index"
                             : control.name + " is not a control array");
    ExpressionNode index = control.isArray ? CheckValueOfKind(*(*arguments)[0].value, false, "an index") : nullptr;
    return std::make_unique<ObjectReference>(form, control.name, std::move(index), nullptr, ofMe);
}

ExpressionNode ProcedureCompiler::AsValue(ExpressionNode node) const {
    if (node->kind() != ValueKind::Object) return node;
    return std::make_unique<PropertyRead>(std::move(node), "", std::vector<ExpressionNode>{}, PropertyKind());
}

bool ProcedureCompiler::IsFormMember(std::string_view name) const {
    return module_.form != nullptr && std::ranges::any_of(module_.form->members, [&](const std::string& member) {
               return SameName(member, name);
           });
}

ExpressionNode ProcedureCompiler::Me() const {
    if (module_.form == nullptr) Fail("Me belongs in a form's code");
    return std::make_unique<ObjectReference>(module_.form->name, "", nullptr, nullptr, true);
}

ExpressionNode ProcedureCompiler::StandIn() { return std::make_unique<Literal>(int16_t{0}); }

ExpressionNode ProcedureCompiler::CheckValue(const ExpressionSyntax& expression) {
    ExpressionNode node = AsValue(CheckOperand(expression, Use::Value));
    switch (node->kind()) {
    case ValueKind::Record: Fail("Type mismatch: a record has no value here");
    case ValueKind::None: Fail("a Sub gives no value");
    default: return node;
    }
}

ExpressionNode ProcedureCompiler::CheckValueOfKind(const ExpressionSyntax& expression, bool text, const char* what) {
    ExpressionNode node = CheckValue(expression);
    ValueKind kind = node->kind();
    if (IsRunTimeKind(kind)) return node;
    if (text && kind != ValueKind::String) Fail(std::string("Type mismatch: ") + what + " needs a text, not a number");
    if (!text && !IsNumeric(kind)) Fail(std::string("Type mismatch: ") + what + " needs a number, not a text");
    return node;
}

ExpressionNode ProcedureCompiler::Condition(const ExpressionSyntax& expression) {
    return CheckValueOfKind(expression, false, "a condition");
}

ExpressionNode ProcedureCompiler::CheckOperand(const ExpressionSyntax& expression, Use use) {
    switch (expression.form) {
    case ExpressionForm::Literal: return std::make_unique<Literal>(expression.literal);
    case ExpressionForm::Parenthesized: return CheckValue(*expression.target);
    case ExpressionForm::Unary:
    case ExpressionForm::Binary: return OperatorNode(expression);
    case ExpressionForm::Name: return NameOperand(expression, nullptr, use);
    case ExpressionForm::Me: return Me();
    case ExpressionForm::Member:
    case ExpressionForm::Bang: return MemberOperand(expression, nullptr);
    case ExpressionForm::Call: {
        const ExpressionSyntax& target = *expression.target;
        if (target.form == ExpressionForm::Name) return NameOperand(target, &expression.arguments, use);
        if (target.form == ExpressionForm::Member || target.form == ExpressionForm::Bang)
            return MemberOperand(target, &expression.arguments);
        Fail("only a name or a property can have arguments");
    }
    case ExpressionForm::ByValue: Fail("ByVal belongs only before an argument for an As Any parameter of a Declare");
    case ExpressionForm::Omitted: Fail("Argument not optional: only Visual Basic's own functions may leave one out");
    case ExpressionForm::TypeOf: return TypeOfNode(expression);
    case ExpressionForm::New: {
        const FormOutline* form = checker_.FindForm(expression.name);
        if (form == nullptr) Fail("New makes a form, and " + expression.name + " is none");
        return std::make_unique<NewForm>(form->name);
    }
    }
    Fail("unknown expression");
}

ExpressionNode ProcedureCompiler::NameOperand(const ExpressionSyntax& name,
                                              const std::vector<ArgumentSyntax>* arguments, Use use) {
    if (const Meaning* meaning = LookUp(name.name)) {
        CheckSuffix(*meaning, name.suffix);
        return MeaningOperand(*meaning, name, arguments, use);
    }
    static const std::vector<ArgumentSyntax> kNone;
    if (ExpressionNode collection = ObjectsByName(name, arguments)) return collection;
    if (std::optional<Scalar> intrinsic = checker_.IntrinsicConstant(name.name); intrinsic && name.suffix == 0) {
        if (arguments != nullptr) Fail(name.name + " is a constant");
        if (use == Use::Target) Fail(name.name + " is a constant and cannot change");
        return std::make_unique<Literal>(*intrinsic);
    }
    if (const ControlOutline* control = FormControl(name.name))
        return ControlOf(module_.form->name, *control, arguments, true);
    if (arguments != nullptr)
        if (ExpressionNode special = SpecialBuiltin(name, *arguments)) return special;
    const Builtin* builtin = FindBuiltin(name.name, name.suffix, VariantForms());
    // In a form's code its own properties go by their bare names: Left = 0 is the form's, and
    // Left(s, 1) the function.
    if (module_.form != nullptr && name.suffix == 0 && (arguments == nullptr || builtin == nullptr)) {
        if (IsFormMember(name.name))
            return std::make_unique<PropertyRead>(
                Me(), name.name, arguments != nullptr ? Values(*arguments) : std::vector<ExpressionNode>{},
                PropertyKind());
        if (IsVisualBasicFormMember(name.name)) Fail("the form's " + name.name + " is not supported here yet");
    }
    if (builtin != nullptr) {
        bool needsParentheses = std::string_view(builtin->name).ends_with('$') && name.suffix == 0;
        if (arguments != nullptr || !needsParentheses)
            return BuiltinCallOf(*builtin, arguments != nullptr ? *arguments : kNone, use != Use::Callee);
    }
    if (const FormOutline* form = checker_.FindForm(name.name)) {
        if (arguments != nullptr) Fail(name.name + " is a form");
        return std::make_unique<ObjectReference>(form->name, "");
    }
    for (const char* system : kSystemObjects)
        if (SameName(name.name, system) && arguments == nullptr) return std::make_unique<ObjectReference>(system, "");
    if (SameName(name.name, "Debug")) Fail("Debug has only its Print method: Debug.Print");
    if (std::optional<std::string> problem = DataAccessProblem(name.name)) Fail(*problem);
    if (arguments == nullptr && use != Use::Callee)
        return MeaningOperand(Implicit(name.name, name.suffix), name, nullptr, use);
    Fail("Sub or Function not defined: " + name.name);
}

ExpressionNode ProcedureCompiler::MeaningOperand(const Meaning& meaning, const ExpressionSyntax& name,
                                                 const std::vector<ArgumentSyntax>* arguments, Use use) {
    switch (meaning.kind) {
    case Meaning::Kind::Variable:
        if (arguments != nullptr) Fail(meaning.name + " is not an array or a function");
        if (meaning.local) return std::make_unique<LocalVariable>(meaning.type, meaning.slot);
        return std::make_unique<StaticVariable>(meaning.type, meaning.slot);
    case Meaning::Kind::FunctionResult:
        if (arguments != nullptr || use == Use::Callee) {
            static const std::vector<ArgumentSyntax> kNone;
            return ProcedureCallOf(meaning, arguments != nullptr ? *arguments : kNone, use != Use::Callee);
        }
        return std::make_unique<LocalVariable>(meaning.type, meaning.slot);
    case Meaning::Kind::Array: {
        if (arguments == nullptr || arguments->empty()) Fail(meaning.name + " is an array: give its subscripts");
        if (meaning.dimensions > 0 && static_cast<size_t>(meaning.dimensions) != arguments->size())
            Fail("Wrong number of dimensions: " + meaning.name + " has " + std::to_string(meaning.dimensions));
        ArrayAccess array(meaning.type, meaning.local, meaning.slot);
        if (meaning.type.base == BaseType::Control)
            return std::make_unique<ObjectElement>(array, Indexes(*arguments), meaning.newForm);
        return std::make_unique<ArrayElement>(array, Indexes(*arguments));
    }
    case Meaning::Kind::Constant:
        if (arguments != nullptr) Fail(meaning.name + " is a constant");
        if (use == Use::Target) Fail(meaning.name + " is a constant and cannot change");
        return std::make_unique<Literal>(meaning.constant);
    case Meaning::Kind::Procedure:
    case Meaning::Kind::Declared: {
        static const std::vector<ArgumentSyntax> kNone;
        return ProcedureCallOf(meaning, arguments != nullptr ? *arguments : kNone, use != Use::Callee);
    }
    case Meaning::Kind::Unsupported: Fail(meaning.objectClass);
    case Meaning::Kind::Object:
        if (arguments != nullptr) Fail(meaning.name + " is a form or control: it takes no subscripts");
        return std::make_unique<ObjectVariable>(meaning.local, meaning.slot, meaning.newForm);
    }
    Fail("unknown name " + name.name);
}

// The form an object names before the program runs: a form by its name, or Me.
const FormOutline* ProcedureCompiler::KnownForm(const ExpressionSyntax& object) const {
    if (object.form == ExpressionForm::Me) return module_.form;
    if (object.form == ExpressionForm::Name && LookUp(object.name) == nullptr) return checker_.FindForm(object.name);
    return nullptr;
}

// X.Y and X.Y(...): a record's field, a control of a form, or a property of an object; X!Y: a
// control of a form, found when the program runs where X is a parameter As Form.
ExpressionNode ProcedureCompiler::MemberOperand(const ExpressionSyntax& member,
                                                const std::vector<ArgumentSyntax>* arguments) {
    const ExpressionSyntax& object = *member.target;
    const bool bang = member.form == ExpressionForm::Bang;
    if (!bang)
        if (ExpressionNode special = ObjectMember(member, arguments)) return special;
    if (const FormOutline* form = KnownForm(object)) {
        for (const ControlOutline& control : form->controls)
            if (SameName(control.name, member.name))
                return ControlOf(form->name, control, arguments, object.form == ExpressionForm::Me);
        if (bang) Fail("Control not found: " + form->name + " has no " + member.name);
    }
    if (bang) {
        if (arguments != nullptr && arguments->size() != 1) Fail(member.name + " takes one index of its array");
        ExpressionNode index =
            arguments != nullptr ? CheckValueOfKind(*(*arguments)[0].value, false, "an index") : nullptr;
        ExpressionNode form = ObjectOf(object);
        if (dynamic_cast<const ObjectReference*>(form.get()) != nullptr) Fail("! follows a form: " + member.name);
        return std::make_unique<ObjectReference>("", member.name, std::move(index), std::move(form));
    }
    ExpressionNode base = LateControl(object);
    if (base == nullptr) base = CheckOperand(object, Use::Value);
    if (base->kind() == ValueKind::Record) {
        const RecordType& record = *base->AsPlace()->type().record;
        auto field =
            std::ranges::find_if(record.fields, [&](const RecordField& f) { return SameName(f.name, member.name); });
        if (field == record.fields.end()) Fail(record.name + " has no field " + member.name);
        if (arguments != nullptr) Fail("a field of a record has no subscripts");
        return std::make_unique<Field>(std::move(base), *field);
    }
    if (base->kind() == ValueKind::Object)
        return std::make_unique<PropertyRead>(std::move(base), member.name,
                                              arguments != nullptr ? Values(*arguments) : std::vector<ExpressionNode>{},
                                              PropertyKind());
    Fail("Object required before ." + member.name);
}

// F.Text1 or F.Text1(2) before a member, where F is a form that only the running program knows
// (a parameter As Form, Screen.ActiveForm): a control of it, found as F!Text1 is.
ExpressionNode ProcedureCompiler::LateControl(const ExpressionSyntax& object) {
    const bool indexed = object.form == ExpressionForm::Call;
    const ExpressionSyntax& member = indexed ? *object.target : object;
    if (member.form != ExpressionForm::Member || KnownForm(*member.target) != nullptr) return nullptr;
    if (indexed && object.arguments.size() != 1) return nullptr;
    ExpressionNode form = CheckOperand(*member.target, Use::Value);
    if (form->kind() != ValueKind::Object || dynamic_cast<const ObjectReference*>(form.get()) != nullptr)
        return nullptr;
    ExpressionNode index = indexed ? CheckValueOfKind(*object.arguments[0].value, false, "an index") : nullptr;
    return std::make_unique<ObjectReference>("", member.name, std::move(index), std::move(form));
}

ExpressionNode ProcedureCompiler::ObjectOf(const ExpressionSyntax& expression) {
    if (ExpressionNode control = LateControl(expression)) return control;
    ExpressionNode node = CheckOperand(expression, Use::Value);
    if (node->kind() == ValueKind::Object) return node;
    if (expression.form == ExpressionForm::Name) Fail("Object required: " + expression.name + " is no form or control");
    Fail("Object required: a form or a control");
}

std::optional<ArrayAccess> ProcedureCompiler::WholeArray(const ExpressionSyntax& expression) {
    const ExpressionSyntax* name = &expression;
    if (expression.form == ExpressionForm::Call && expression.arguments.empty()) name = expression.target.get();
    if (name->form != ExpressionForm::Name) return std::nullopt;
    const Meaning* meaning = LookUp(name->name);
    if (meaning == nullptr || meaning->kind != Meaning::Kind::Array) return std::nullopt;
    CheckSuffix(*meaning, name->suffix);
    return ArrayAccess(meaning->type, meaning->local, meaning->slot);
}

std::vector<ExpressionNode> ProcedureCompiler::Indexes(const std::vector<ArgumentSyntax>& arguments) {
    std::vector<ExpressionNode> indexes;
    for (const ArgumentSyntax& argument : arguments)
        indexes.push_back(CheckValueOfKind(*argument.value, false, "a subscript"));
    return indexes;
}

std::vector<ExpressionNode> ProcedureCompiler::Values(const std::vector<ArgumentSyntax>& arguments) {
    std::vector<ExpressionNode> values;
    for (const ArgumentSyntax& argument : arguments) values.push_back(CheckValue(*argument.value));
    return values;
}

std::vector<ExpressionNode> ProcedureCompiler::MethodArguments(const std::string& method,
                                                               const std::vector<ArgumentSyntax>& arguments) {
    if (!SameName(method, "PopupMenu") || arguments.empty()) return Values(arguments);
    std::vector<ExpressionNode> values;
    values.push_back(std::make_unique<ObjectHandle>(ObjectOf(*arguments.front().value)));
    for (size_t i = 1; i < arguments.size(); ++i) values.push_back(CheckValue(*arguments[i].value));
    return values;
}

ExpressionNode ProcedureCompiler::OperatorNode(const ExpressionSyntax& expression) {
    CompareMode mode = module_.textCompare ? CompareMode::Text : CompareMode::Binary;
    if (expression.op == Operator::Is)
        return std::make_unique<ObjectsAreSame>(ObjectOf(*expression.target), ObjectOf(*expression.right));
    if (expression.form == ExpressionForm::Unary) {
        ExpressionNode operand = CheckValue(*expression.target);
        if (IsRunTimeKind(operand->kind()))
            return std::make_unique<RunTimeUnary>(operand->kind(), expression.op, std::move(operand));
        ValueKind kind = OperandKind(expression.op, operand->kind(), operand->kind());
        if (kind == ValueKind::None) Fail(std::string("Type mismatch: ") + OperatorText(expression.op) + " of a text");
        return MakeUnaryNode(expression.op, kind, std::move(operand));
    }
    ExpressionNode left = CheckValue(*expression.target);
    ExpressionNode right = CheckValue(*expression.right);
    if (left->kind() == ValueKind::Variant || right->kind() == ValueKind::Variant)
        return std::make_unique<RunTimeBinary>(ValueKind::Variant, expression.op, std::move(left), std::move(right),
                                               mode);
    if (expression.op == Operator::Concatenate)
        return std::make_unique<Concatenation>(std::move(left), std::move(right));
    bool typedTexts = left->kind() == ValueKind::String && right->kind() == ValueKind::String;
    if (expression.op == Operator::Like && !typedTexts && !IsRunTimeKind(left->kind()) && !IsRunTimeKind(right->kind()))
        Fail("Type mismatch: Like matches a text to a pattern");
    if (left->kind() == ValueKind::Dynamic || right->kind() == ValueKind::Dynamic || expression.op == Operator::Like)
        return std::make_unique<RunTimeBinary>(ValueKind::Dynamic, expression.op, std::move(left), std::move(right),
                                               mode);
    ValueKind kind = OperandKind(expression.op, left->kind(), right->kind());
    if (kind == ValueKind::None)
        Fail(std::string("Type mismatch: ") + KindName(left->kind()) + " " + OperatorText(expression.op) + " " +
             KindName(right->kind()));
    if (kind == ValueKind::String && IsComparison(expression.op) && mode == CompareMode::Text)
        return MakeTextComparison(expression.op, std::move(left), std::move(right));
    return MakeBinaryNode(expression.op, kind, std::move(left), std::move(right));
}

}  // namespace vbhost::basic
