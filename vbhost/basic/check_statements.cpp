// Statements other than blocks and jumps: assignments, calls, Print, declarations inside a
// procedure, ReDim, Erase, Const and the file statements.
#include <algorithm>
#include <cctype>

#include "vbhost/basic/builtins.h"
#include "vbhost/basic/checker_state.h"
#include "vbhost/basic/form_members.h"
#include "vbhost/basic/object_nodes.h"
#include "vbhost/basic/value_nodes.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

bool IsWord(const ExpressionSyntax& expression, std::string_view word, char suffix = 0) {
    return expression.form == ExpressionForm::Name && SameName(expression.name, word) &&
           (expression.suffix == 0 || expression.suffix == suffix);
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

void ProcedureCompiler::Compile(std::span<const StatementPointer> body, int endLine) {
    builder_.BeginProcedure(procedure_);
    builder_.At(line_, lineNumber_);
    procedureExit_ = builder_.NewLabel();
    for (const StatementPointer& statement : body) Statement(*statement);
    line_ = endLine;
    builder_.At(line_, lineNumber_);
    CloseBlocks(0, endLine);
    builder_.Place(procedureExit_);
    ResolveLabels();
    builder_.EndProcedure();
}

void ProcedureCompiler::Statements(const std::vector<StatementPointer>& statements) {
    for (const StatementPointer& statement : statements) Statement(*statement);
}

void ProcedureCompiler::Statement(const StatementSyntax& statement) {
    line_ = statement.line;
    if (!statement.label.empty()) {
        if (IsDigits(statement.label)) lineNumber_ = std::stoi(statement.label);
        std::string name = UpperCase(statement.label);
        NamedLabel(name);
        NamedTarget& target = labels_.at(name);
        if (target.placed) {
            checker_.Problem(module_, line_, "Duplicate label: " + statement.label);
        } else {
            target.placed = true;
            builder_.Place(target.label);
        }
    }
    builder_.At(line_, lineNumber_);
    try {
        switch (statement.kind) {
        case StatementKind::Empty:
        case StatementKind::EndProcedure: return;
        case StatementKind::Assign: Assignment(statement); return;
        case StatementKind::SetObject: SetStatement(statement); return;
        case StatementKind::Call: CallStatement(statement); return;
        case StatementKind::Print: Print(statement); return;
        case StatementKind::Graphics: Graphics(statement); return;
        case StatementKind::WriteFile:
        case StatementKind::InputFile:
        case StatementKind::LineInputFile:
        case StatementKind::Open:
        case StatementKind::Close:
        case StatementKind::GetPut:
        case StatementKind::Seek:
        case StatementKind::NameFile: FileStatement(statement); return;
        case StatementKind::IfLine: LineIf(statement); return;
        case StatementKind::Exit: ExitStatement(statement); return;
        case StatementKind::GoTo:
        case StatementKind::GoSub:
        case StatementKind::Return:
        case StatementKind::OnJump:
        case StatementKind::OnError:
        case StatementKind::Resume: Jumps(statement); return;
        case StatementKind::Error:
            builder_.RaiseError(CheckValueOfKind(*statement.expressions[0], false, "an error number"));
            return;
        case StatementKind::End: builder_.EndProgram(); return;
        case StatementKind::Stop: builder_.StopProgram(); return;
        case StatementKind::Dim: Declare(statement); return;
        case StatementKind::Erase: EraseArrays(statement); return;
        case StatementKind::Const: LocalConstants(statement); return;
        case StatementKind::Declare:
        case StatementKind::Type:
        case StatementKind::DefType:
        case StatementKind::OptionBase:
        case StatementKind::OptionExplicit:
        case StatementKind::OptionCompare: Fail("this belongs with the declarations, outside a Sub or Function");
        case StatementKind::Procedure: Fail("a Sub or Function cannot stand inside another");
        default: Block(statement); return;
        }
    } catch (const CheckError& error) {
        checker_.Problem(module_, line_, error.what());
    }
}

ExpressionNode ProcedureCompiler::StringTarget(const ExpressionSyntax& target) {
    ExpressionNode node = CheckOperand(target, Use::Target);
    const Place* place = node->AsPlace();
    if (place == nullptr || place->kind() != ValueKind::String) Fail("a String variable is needed here");
    return node;
}

void ProcedureCompiler::Assignment(const StatementSyntax& statement) {
    const ExpressionSyntax& target = *statement.expressions[0];
    const ExpressionSyntax& value = *statement.expressions[1];
    if (target.form == ExpressionForm::Call && IsWord(*target.target, "Mid", '$') && !LookUp("Mid")) {
        const auto& arguments = target.arguments;
        if (arguments.size() < 2 || arguments.size() > 3) Fail("Mid$ = takes a variable, a start and a length");
        ExpressionNode length =
            arguments.size() == 3 ? CheckValueOfKind(*arguments[2].value, false, "a length") : nullptr;
        builder_.MidAssign(StringTarget(*arguments[0].value), CheckValueOfKind(*arguments[1].value, false, "a start"),
                           std::move(length), CheckValueOfKind(value, true, "the new text"));
        return;
    }
    if (IsWord(target, "Err") && !LookUp("Err")) {
        builder_.SetErr(CheckValueOfKind(value, false, "an error number"));
        return;
    }
    if ((IsWord(target, "Date", '$') || IsWord(target, "Time", '$')) && (target.suffix == '$' || VariantForms()) &&
        !LookUp(target.name))
        Fail("the machine's date and time cannot be set from a program here");
    ExpressionNode node = CheckOperand(target, Use::Target);
    if (auto* property = dynamic_cast<PropertyRead*>(node.get())) {
        PropertyRead::Parts parts = std::move(*property).Take();
        ExpressionNode checked = CheckValue(value);
        const Conversion conversion = PropertyConversion(*checked);
        builder_.AssignProperty(std::move(parts.object), std::move(parts.name), std::move(parts.indexes),
                                std::move(checked), conversion);
        return;
    }
    if (node->kind() == ValueKind::Object) {
        ExpressionNode checked = CheckValue(value);
        const Conversion conversion = PropertyConversion(*checked);
        builder_.AssignProperty(std::move(node), "", {}, std::move(checked), conversion);
        return;
    }
    const Place* place = node->AsPlace();
    if (place == nullptr) Fail("this cannot be assigned to");
    if (place->kind() == ValueKind::Record) {
        ExpressionNode source = CheckOperand(value, Use::Value);
        const Place* from = source->AsPlace();
        if (from == nullptr || from->kind() != ValueKind::Record) Fail("Type mismatch: a record takes a record");
        if (statement.assign != AssignForm::LSet && !(from->type() == place->type()))
            Fail("Type mismatch: " + TypeName(from->type()) + " is not " + TypeName(place->type()));
        builder_.Assign(std::move(node), std::move(source));
        return;
    }
    bool text = place->kind() == ValueKind::String;
    ExpressionNode checked =
        place->kind() == ValueKind::Variant ? CheckValue(value) : CheckValueOfKind(value, text, "the variable");
    if (statement.assign == AssignForm::Let) {
        builder_.Assign(std::move(node), std::move(checked));
        return;
    }
    if (!text) Fail("LSet and RSet take a String variable");
    builder_.AlignedAssign(std::move(node), std::move(checked), statement.assign == AssignForm::RSet);
}

void ProcedureCompiler::CallStatement(const StatementSyntax& statement) {
    const ExpressionSyntax& callee = *statement.expressions[0];
    const auto& arguments = statement.arguments;
    if (callee.form == ExpressionForm::Member) {
        ExpressionNode object = ObjectOf(*callee.target);
        builder_.CallMethod(std::move(object), callee.name, MethodArguments(callee.name, arguments));
        return;
    }
    if (callee.form != ExpressionForm::Name) Fail("expected a Sub, a method or an assignment");
    const Meaning* meaning = LookUp(callee.name);
    if (meaning == nullptr && (IsWord(callee, "Load") || IsWord(callee, "Unload"))) {
        if (arguments.size() != 1) Fail(callee.name + " takes one form or control");
        builder_.LoadOrUnload(ObjectOf(*arguments[0].value), IsWord(callee, "Unload"));
        return;
    }
    if (meaning != nullptr) {
        if (meaning->kind == Meaning::Kind::Unsupported) Fail(meaning->objectClass);
        CheckSuffix(*meaning, callee.suffix);
        bool callable = meaning->kind == Meaning::Kind::Procedure || meaning->kind == Meaning::Kind::Declared ||
                        meaning->kind == Meaning::Kind::FunctionResult;
        if (!callable) Fail("expected a statement, but " + callee.name + " is a variable (= missing?)");
        builder_.Discard(ProcedureCallOf(*meaning, arguments, false));
        return;
    }
    if (IsFormMember(callee.name)) {
        builder_.CallMethod(Me(), callee.name, MethodArguments(callee.name, arguments));
        return;
    }
    if (const Builtin* builtin = FindBuiltin(callee.name, callee.suffix, VariantForms())) {
        builder_.Discard(BuiltinCallOf(*builtin, arguments, false));
        return;
    }
    if (module_.form != nullptr && IsVisualBasicFormMember(callee.name))
        Fail("the form's " + callee.name + " is not supported here yet");
    if (std::optional<std::string> problem = DataAccessProblem(callee.name)) Fail(*problem);
    Fail("Sub or Function not defined: " + callee.name);
}

void ProcedureCompiler::Print(const StatementSyntax& statement) {
    std::vector<PrintItem> items;
    for (const PrintItemSyntax& item : statement.printItems) {
        PrintItem checked{item.function, nullptr, item.after};
        if (item.value)
            checked.value = item.function == PrintFunction::Value
                                ? CheckValue(*item.value)
                                : CheckValueOfKind(*item.value, false, "a column or a count of blanks");
        items.push_back(std::move(checked));
    }
    if (statement.fileNumber) {
        builder_.Print(PrintTarget::File, CheckValueOfKind(*statement.fileNumber, false, "a file number"),
                       std::move(items));
        return;
    }
    const ExpressionSyntax* object = statement.objectTarget.get();
    if (object != nullptr && IsWord(*object, "Debug") && !LookUp("Debug")) {
        builder_.Print(PrintTarget::Debug, nullptr, std::move(items));
        return;
    }
    if (object == nullptr && module_.form == nullptr)
        Fail("Print needs its object outside a form's code: Debug.Print, Form1.Print or Print #n");
    ExpressionNode destination = object != nullptr ? ObjectOf(*object) : Me();
    builder_.Print(PrintTarget::Object, std::move(destination), std::move(items));
}

void ProcedureCompiler::Declare(const StatementSyntax& statement) {
    if (statement.keyword == Keyword::Global) Fail("Global belongs with a module's declarations");
    if (statement.keyword == Keyword::ReDim) {
        ReDimension(statement);
        return;
    }
    bool isStatic = statement.keyword == Keyword::Static;
    for (const VariableSyntax& variable : statement.variables) {
        try {
            if (std::optional<std::string> problem = DataAccessProblem(variable.type.name)) {
                Meaning meaning;
                meaning.kind = Meaning::Kind::Unsupported;
                meaning.name = variable.name;
                meaning.objectClass = *problem;
                locals_.emplace(UpperCase(variable.name), std::move(meaning));
                Fail(*problem);
            }
            std::optional<std::string> objectClass = checker_.ObjectClassOf(variable.type);
            if (objectClass && !variable.parentheses) {
                AddObject(variable.name, *objectClass, isStatic, variable.type.isNew);
                continue;
            }
            if (!variable.parentheses) {
                AddLocal(variable.name, VariableType(variable), VariableLayout::Kind::Scalar, {}, isStatic);
            } else if (variable.bounds.empty()) {
                AddArray(variable, VariableLayout::Kind::DynamicArray, {}, isStatic);
            } else {
                AddArray(variable, VariableLayout::Kind::FixedArray,
                         checker_.ConstantBounds(module_, variable, &locals_), isStatic);
            }
        } catch (const CheckError& error) {
            checker_.Problem(module_, variable.line, error.what());
        }
    }
}

void ProcedureCompiler::ReDimension(const StatementSyntax& statement) {
    for (const VariableSyntax& variable : statement.variables) {
        const Meaning* found = LookUp(variable.name);
        if (found == nullptr) {
            found = &AddArray(variable, VariableLayout::Kind::DynamicArray, {}, false);
        } else if (found->kind != Meaning::Kind::Array) {
            Fail(variable.name + " is not an array");
        } else if (!found->dynamic) {
            Fail("Array already dimensioned: " + variable.name);
        } else if (!variable.type.name.empty() || variable.suffix != 0) {
            TypeRef type = VariableType(variable);
            bool same = type == found->type && (type.base != BaseType::Control ||
                                                SameName(*checker_.ObjectClassOf(variable.type), found->objectClass));
            if (!same)
                Fail("Duplicate definition: " + variable.name + " is " +
                     (found->objectClass.empty() ? TypeName(found->type) : found->objectClass));
        }
        auto& meaning = const_cast<Meaning&>(*found);  // the checker's own tables
        if (meaning.dimensions == 0) meaning.dimensions = static_cast<int>(variable.bounds.size());
        else if (static_cast<size_t>(meaning.dimensions) != variable.bounds.size())
            Fail("Wrong number of dimensions: " + variable.name + " has " + std::to_string(meaning.dimensions));
        if (variable.bounds.size() > 60) Fail("an array has at most 60 dimensions");
        std::vector<BoundExpressions> bounds;
        for (const BoundSyntax& bound : variable.bounds)
            bounds.push_back({bound.lower ? CheckValueOfKind(*bound.lower, false, "a bound") : nullptr,
                              CheckValueOfKind(*bound.upper, false, "a bound")});
        builder_.ReDim(ArrayAccess(meaning.type, meaning.local, meaning.slot), std::move(bounds), module_.optionBase,
                       statement.flag);
    }
}

void ProcedureCompiler::EraseArrays(const StatementSyntax& statement) {
    for (const VariableSyntax& variable : statement.variables) {
        const Meaning* meaning = LookUp(variable.name);
        if (meaning == nullptr || meaning->kind != Meaning::Kind::Array)
            Fail("Erase takes arrays; " + variable.name + " is none");
        builder_.Erase(ArrayAccess(meaning->type, meaning->local, meaning->slot));
    }
}

void ProcedureCompiler::LocalConstants(const StatementSyntax& statement) {
    for (const ConstantSyntax& constant : statement.constants) {
        Meaning meaning;
        meaning.kind = Meaning::Kind::Constant;
        meaning.name = constant.name;
        meaning.constant = checker_.ConstantValue(*constant.value, module_, &locals_);
        if (!locals_.emplace(UpperCase(constant.name), std::move(meaning)).second)
            Fail("Duplicate definition: " + constant.name);
    }
}

void ProcedureCompiler::FileStatement(const StatementSyntax& statement) {
    auto number = [&] { return CheckValueOfKind(*statement.fileNumber, false, "a file number"); };
    auto text = [&](size_t index) { return CheckValueOfKind(*statement.expressions[index], true, "a file name"); };
    auto place = [&](const ExpressionSyntax& target) {
        ExpressionNode node = CheckOperand(target, Use::Target);
        if (node->AsPlace() == nullptr) Fail("a variable is needed here");
        return node;
    };
    switch (statement.kind) {
    case StatementKind::WriteFile: {
        std::vector<ExpressionNode> values;
        for (const ExpressionPointer& value : statement.expressions) values.push_back(CheckValue(*value));
        builder_.Write(number(), std::move(values));
        return;
    }
    case StatementKind::InputFile: {
        std::vector<ExpressionNode> targets;
        for (const ExpressionPointer& target : statement.expressions) {
            ExpressionNode node = place(*target);
            if (node->kind() == ValueKind::Record) Fail("Input # reads numbers and texts, not records");
            targets.push_back(std::move(node));
        }
        builder_.Input(number(), std::move(targets));
        return;
    }
    case StatementKind::LineInputFile: builder_.LineInput(number(), StringTarget(*statement.expressions[0])); return;
    case StatementKind::Open: {
        ExpressionNode length = statement.expressions.size() > 1
                                    ? CheckValueOfKind(*statement.expressions[1], false, "a record length")
                                    : nullptr;
        builder_.Open(text(0), statement.mode, statement.access, statement.number, number(), std::move(length));
        return;
    }
    case StatementKind::Close: {
        std::vector<ExpressionNode> numbers;
        for (const ExpressionPointer& value : statement.expressions)
            numbers.push_back(CheckValueOfKind(*value, false, "a file number"));
        builder_.Close(std::move(numbers));
        return;
    }
    case StatementKind::GetPut: {
        ExpressionNode position =
            statement.expressions[0] ? CheckValueOfKind(*statement.expressions[0], false, "a position") : nullptr;
        builder_.GetPut(statement.flag, number(), std::move(position), place(*statement.expressions[1]));
        return;
    }
    case StatementKind::Seek:
        builder_.Seek(number(), CheckValueOfKind(*statement.expressions[0], false, "a position"));
        return;
    case StatementKind::NameFile: builder_.Rename(text(0), text(1)); return;
    default: return;
    }
}

}  // namespace vbhost::basic
