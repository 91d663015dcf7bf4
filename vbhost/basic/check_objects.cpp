// Forms and controls as values: Nothing, Set, TypeOf, the Forms and Controls collections, and
// Screen.ActiveForm and ActiveControl (Visual Basic 2.0 and 3.0).
#include "vbhost/basic/checker_state.h"
#include "vbhost/basic/object_nodes.h"
#include "vbhost/basic/object_values.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

bool IsBareName(const ExpressionSyntax& expression, std::string_view name) {
    return expression.form == ExpressionForm::Name && expression.suffix == 0 && SameName(expression.name, name);
}

}  // namespace

// A name the program has not given a meaning of its own.
bool ProcedureCompiler::IsUnclaimed(const ExpressionSyntax& expression, std::string_view name) const {
    return IsBareName(expression, name) && LookUp(expression.name) == nullptr;
}

ExpressionNode ProcedureCompiler::CollectionIndex(const std::string& collection,
                                                  const std::vector<ArgumentSyntax>* arguments) {
    if (arguments == nullptr || arguments->size() != 1) Fail(collection + " is a collection: give one index");
    return CheckValueOfKind(*(*arguments)[0].value, false, "an index");
}

ExpressionNode ProcedureCompiler::ObjectsByName(const ExpressionSyntax& name,
                                                const std::vector<ArgumentSyntax>* arguments) {
    if (!VariantForms() || name.suffix != 0) return nullptr;
    if (SameName(name.name, "Nothing")) {
        if (arguments != nullptr) Fail("Nothing takes no subscripts");
        return std::make_unique<NothingObject>();
    }
    if (SameName(name.name, "Forms"))
        return std::make_unique<CollectionItem>(nullptr, CollectionIndex("Forms", arguments));
    if (module_.form == nullptr) return nullptr;
    if (SameName(name.name, "Controls"))
        return std::make_unique<CollectionItem>(Me(), CollectionIndex("Controls", arguments));
    if (SameName(name.name, "ActiveControl") && arguments == nullptr)
        return std::make_unique<ActiveObject>(ActiveObject::Which::Control, Me());
    if (SameName(name.name, "ActiveForm") && arguments == nullptr)
        return std::make_unique<ActiveObject>(ActiveObject::Which::Form, Me());
    return nullptr;
}

ExpressionNode ProcedureCompiler::ObjectMember(const ExpressionSyntax& member,
                                               const std::vector<ArgumentSyntax>* arguments) {
    if (!VariantForms()) return nullptr;
    const ExpressionSyntax& object = *member.target;
    const bool count = SameName(member.name, "Count") && arguments == nullptr;
    if (IsUnclaimed(object, "Forms")) {
        if (!count) Fail("the Forms collection has its Count and its items, not " + member.name);
        return std::make_unique<CollectionCount>(nullptr);
    }
    if (count && module_.form != nullptr && IsUnclaimed(object, "Controls"))
        return std::make_unique<CollectionCount>(Me());
    if (count && object.form == ExpressionForm::Member && SameName(object.name, "Controls"))
        return std::make_unique<CollectionCount>(ObjectOf(*object.target));
    if (IsUnclaimed(object, "Screen") &&
        (SameName(member.name, "ActiveForm") || SameName(member.name, "ActiveControl"))) {
        if (arguments != nullptr) Fail(member.name + " takes no subscripts");
        auto which = SameName(member.name, "ActiveForm") ? ActiveObject::Which::Form : ActiveObject::Which::Control;
        return std::make_unique<ActiveObject>(which, nullptr);
    }
    if (SameName(member.name, "Controls"))
        return std::make_unique<CollectionItem>(ObjectOf(object), CollectionIndex("Controls", arguments));
    if (SameName(member.name, "ActiveControl") && arguments == nullptr)
        return std::make_unique<ActiveObject>(ActiveObject::Which::Control, ObjectOf(object));
    if (SameName(member.name, "ActiveForm") && arguments == nullptr)
        return std::make_unique<ActiveObject>(ActiveObject::Which::Form, ObjectOf(object));
    if (SameName(member.name, "Parent") && arguments == nullptr) return std::make_unique<ParentOf>(ObjectOf(object));
    return nullptr;
}

ExpressionNode ProcedureCompiler::TypeOfNode(const ExpressionSyntax& expression) {
    std::optional<std::string> objectClass;
    try {
        TypeSyntax type{expression.name, nullptr, false};
        objectClass = checker_.ObjectClassOf(type);
    } catch (const CheckError&) {}
    if (!objectClass) Fail("TypeOf tests a form or control class, and " + expression.name + " is none");
    return std::make_unique<TypeOfTest>(ObjectOf(*expression.target), *objectClass);
}

void ProcedureCompiler::SetStatement(const StatementSyntax& statement) {
    const ExpressionSyntax& target = *statement.expressions[0];
    const bool element = target.form == ExpressionForm::Call;
    const ExpressionSyntax& name = element ? *target.target : target;
    const Meaning* meaning = name.form == ExpressionForm::Name ? LookUp(name.name) : nullptr;
    if (meaning != nullptr && meaning->kind == Meaning::Kind::Unsupported) Fail(meaning->objectClass);
    bool settable = meaning != nullptr &&
                    (element ? meaning->kind == Meaning::Kind::Array && meaning->type.base == BaseType::Control
                             : meaning->kind == Meaning::Kind::Object);
    if (!settable) Fail("Set needs a variable As Form, As Control or As a class");
    ExpressionNode place = MeaningOperand(*meaning, name, element ? &target.arguments : nullptr, Use::Target);
    builder_.SetObject(std::move(place), ObjectOf(*statement.expressions[1]), meaning->objectClass);
}

}  // namespace vbhost::basic
