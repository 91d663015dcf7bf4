#include "vbhost/program.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "vbhost/argument_text.h"
#include "vbhost/forms/forms.h"
#include "vbhost/source_text.h"
#include "win16/memory/far_memory.h"

namespace vbhost {

namespace {

// Finds " AS " outside of the value part, case-insensitively.
size_t FindWord(std::string_view text, std::string_view word) {
    std::string upper = UpperCase(text);
    return upper.find(word);
}

struct VariableReference {
    std::string name;
    std::optional<win16::WORD> index;
};

// NAME or NAME(i)
VariableReference ParseReference(std::string_view text) {
    text = Trim(text);
    VariableReference reference;
    size_t open = text.find('(');
    if (open == std::string_view::npos) {
        reference.name = std::string(text);
        return reference;
    }
    if (text.back() != ')') throw std::invalid_argument("'" + std::string(text) + "' is not NAME or NAME(i)");
    reference.name = std::string(Trim(text.substr(0, open)));
    std::string_view digits = Trim(text.substr(open + 1, text.size() - open - 2));
    unsigned index = 0;
    auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size() || index > 0xFFFF)
        throw std::invalid_argument("'" + std::string(digits) + "' is not an array index");
    reference.index = static_cast<win16::WORD>(index);
    return reference;
}

Variable Element(const Variable& array, win16::WORD index, const std::string& name) {
    if (!array.isArray) throw std::invalid_argument(name + " is not an array");
    if (index >= array.count)
        throw std::invalid_argument("Subscript out of range: " + name + "(" + std::to_string(index) + ")");
    Variable element = array;
    element.isArray = false;
    element.count = 1;
    element.address = array.type.base == BaseType::String
                          ? win16::FarAdvance(array.address, static_cast<win16::WORD>(2 * index))
                          : array.ElementAddress(index);
    return element;
}

}  // namespace

Program::~Program() {
    for (auto& [name, variable] : variables_) host_.memory().ReleaseStrings(variable);
}

void Program::Dim(std::string_view statement) {
    size_t as = FindWord(statement, " AS ");
    if (as == std::string_view::npos) throw std::invalid_argument("Dim needs NAME AS TYPE: " + std::string(statement));
    VariableReference reference = ParseReference(statement.substr(0, as));
    std::string_view rest = statement.substr(as + 4);
    std::optional<std::string_view> initial;
    size_t equals = rest.find('=');
    if (equals != std::string_view::npos) {
        initial = Trim(rest.substr(equals + 1));
        rest = rest.substr(0, equals);
    }
    std::string key = UpperCase(reference.name);
    if (key.empty() || !std::isalpha(static_cast<unsigned char>(key[0])))
        throw std::invalid_argument("'" + reference.name + "' is not a variable name");
    if (variables_.contains(key)) throw std::invalid_argument("Duplicate definition: " + reference.name);
    TypeRef type = ParseTypeName(Trim(rest), [this](std::string_view name) { return host_.FindRecordType(name); });
    if (type.base == BaseType::Any || type.base == BaseType::Control)
        throw std::invalid_argument("a variable cannot be As " + TypeName(type));
    bool isArray = reference.index.has_value();
    // Dim A(N) gives the elements 0 to N.
    win16::WORD count = isArray ? static_cast<win16::WORD>(*reference.index + 1) : 1;
    if (isArray && count == 0) throw std::invalid_argument("array too large");
    AllocationScope scope(host_.memory());
    Variable variable = scope.Allocate(type, count, isArray);
    if (initial) {
        if (isArray) {
            std::vector<std::string> items = SplitList(*initial);
            if (items.size() > count) throw std::invalid_argument("more values than elements in " + reference.name);
            for (size_t i = 0; i < items.size(); ++i)
                host_.memory().WriteElement(variable, static_cast<win16::WORD>(i), ParseValueText(items[i], type));
        } else {
            host_.memory().WriteElement(variable, 0, ParseValueText(*initial, type));
        }
    }
    variables_[key] = variable;
    scope.Keep();
}

const Variable& Program::Find(std::string_view name) const {
    auto found = variables_.find(UpperCase(Trim(name)));
    if (found == variables_.end()) throw std::invalid_argument("no variable " + std::string(name));
    return found->second;
}

Value Program::Print(std::string_view text) const {
    VariableReference reference = ParseReference(text);
    const Variable& variable = Find(reference.name);
    if (reference.index) return host_.memory().Read(Element(variable, *reference.index, reference.name));
    return host_.memory().Read(variable);
}

CallOutcome Program::Call(std::string_view exportName, const std::vector<std::string>& arguments) {
    const Declaration* declaration = host_.FindDeclaration(exportName);
    if (declaration == nullptr) throw CallError("no such export: " + std::string(exportName));
    const size_t wanted = declaration->parameters.size();
    if (arguments.size() != wanted) {
        std::string message = declaration->name + " takes " + std::to_string(wanted) +
                              (wanted == 1 ? " argument, " : " arguments, ") + std::to_string(arguments.size()) +
                              " given";
        // Words split at blanks are the likeliest reason for too many.
        if (arguments.size() > wanted) message += "; quote a text with blanks in it: 'two words'";
        throw CallError(message);
    }
    AllocationScope temporaries(host_.memory());
    try {
        std::vector<Variable> variables;
        for (size_t i = 0; i < arguments.size(); ++i)
            variables.push_back(Prepare(declaration->parameters[i], arguments[i], temporaries));
        CallOutcome outcome;
        outcome.result = host_.Call(*declaration, variables);
        for (size_t i = 0; i < variables.size(); ++i) {
            const Parameter& parameter = declaration->parameters[i];
            // A control is no variable of the program: nothing of it comes back.
            if (parameter.passing == Passing::ByRef && parameter.type.base != BaseType::Control)
                outcome.byReference.push_back({parameter.name, host_.memory().Read(variables[i])});
        }
        return outcome;
    } catch (const CallError&) {
        throw;
    } catch (const std::exception& error) {
        throw CallError(error.what());
    }
}

Variable Program::Prepare(const Parameter& parameter, const std::string& text, AllocationScope& temporaries) {
    if (text.size() > 1 && text[0] == '@') {
        VariableReference reference = ParseReference(std::string_view(text).substr(1));
        const Variable& variable = Find(reference.name);
        return reference.index ? Element(variable, *reference.index, reference.name) : variable;
    }
    const TypeRef& type = parameter.type;
    if (type.base == BaseType::Control) {
        // A control or form of a loaded form, by its name.
        Variable control = temporaries.Allocate(type, 1, false);
        host_.memory().WriteElement(control, 0, Value{static_cast<int32_t>(host_.forms().Get(text).handle)});
        return control;
    }
    if (type.base == BaseType::Any) {
        // Areas of any kind: a list is an Integer array, a number an Integer, anything else a String.
        if (IsListText(text)) return MakeTemporary({BaseType::Integer}, text, true, temporaries);
        if (IsIntegerText(text)) return MakeTemporary({BaseType::Integer}, text, false, temporaries);
        return MakeTemporary({BaseType::String}, text, false, temporaries);
    }
    bool array = parameter.passing == Passing::ByRef && type.base != BaseType::Record && IsListText(text);
    return MakeTemporary(type, text, array, temporaries);
}

Variable Program::MakeTemporary(const TypeRef& type, const std::string& text, bool isArray,
                                AllocationScope& temporaries) {
    if (!isArray) {
        Variable variable = temporaries.Allocate(type, 1, false);
        host_.memory().WriteElement(variable, 0, ParseValueText(text, type));
        return variable;
    }
    std::vector<std::string> items = SplitList(text);
    if (items.empty() || items.size() > 0xFFFF)
        throw std::invalid_argument("an array needs at least one element: " + text);
    Variable variable = temporaries.Allocate(type, static_cast<win16::WORD>(items.size()), true);
    for (size_t i = 0; i < items.size(); ++i)
        host_.memory().WriteElement(variable, static_cast<win16::WORD>(i), ParseValueText(items[i], type));
    return variable;
}

}  // namespace vbhost
