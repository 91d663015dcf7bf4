#include "tests/vbhost/basic_fixture.h"

#include "vbhost/basic/print_layout.h"
#include "vbhost/source_text.h"

using namespace vbhost::basic;

int16_t FakeSurroundings::MessageBox(std::string_view text, int16_t, std::string_view) {
    messages.emplace_back(text);
    if (answers.empty()) return 1;
    int16_t answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> FakeSurroundings::InputBox(std::string_view prompt, std::string_view,
                                                      std::string_view initial) {
    messages.emplace_back(prompt);
    if (inputs.empty()) return std::string(initial);
    auto answer = inputs.front();
    inputs.pop_front();
    return answer;
}

int16_t FakeSurroundings::DoEvents() {
    if (onDoEvents) onDoEvents();
    return 1;
}

std::string FakeSurroundings::Key(const ObjectName& object, std::string_view property) {
    std::string key = object.form;
    if (!object.control.empty()) key += "." + object.control;
    if (object.index) key += "(" + std::to_string(*object.index) + ")";
    if (!property.empty()) key += "." + std::string(property);
    return vbhost::UpperCase(key);
}

Scalar FakeSurroundings::GetProperty(const ObjectName& object, std::string_view name, std::span<const Scalar> indexes) {
    std::string key = Key(object, name);
    for (const Scalar& index : indexes) key += "(" + std::to_string(ToLong(index)) + ")";
    auto found = properties.find(key);
    if (found == properties.end()) throw RuntimeError(422);
    return found->second;
}

void FakeSurroundings::SetProperty(const ObjectName& object, std::string_view name, std::span<const Scalar> indexes,
                                   const Scalar& value, Conversion) {
    std::string key = Key(object, name);
    for (const Scalar& index : indexes) key += "(" + std::to_string(ToLong(index)) + ")";
    properties[key] = value;
}

void FakeSurroundings::CallMethod(const ObjectName& object, std::string_view name, std::span<const Scalar> arguments) {
    std::string call = Key(object, name);
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Scalar& argument = arguments[i];
        call += (i == 0 ? " " : ", ");
        call += KindOf(argument) == ValueKind::String ? "\"" + std::get<std::string>(argument) + "\""
                                                      : std::to_string(ToDouble(argument));
    }
    calls.push_back(call);
}

void FakeSurroundings::Print(const ObjectName& object, const PrintList& list) {
    std::string text;
    int column = 0;
    LayOut(list, "|", column, text);
    calls.push_back(Key(object, "Print") + " " + text);
}

void FakeSurroundings::Draw(const ObjectName& object, const GraphicsCall& call) {
    static constexpr const char* kMethods[] = {"Line", "Circle", "PSet", "Scale"};
    auto number = [](double value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
        return text;
    };
    auto point = [&](const std::optional<GraphicsPoint>& at) {
        if (!at) return std::string();
        return std::string(at->step ? "Step" : "") + "(" + number(at->x) + "," + number(at->y) + ")";
    };
    std::string text = Key(object, "") + " " + kMethods[static_cast<int>(call.method)] + " " + point(call.first);
    if (call.second) text += "-" + point(call.second);
    if (!call.values.empty()) {
        text += " [";
        for (size_t i = 0; i < call.values.size(); ++i)
            text += (i == 0 ? "" : " ") + (call.values[i] ? number(*call.values[i]) : std::string("_"));
        text += "]";
    }
    if (call.box) text += call.filled ? " BF" : " B";
    calls.push_back(text);
}

int16_t FakeSurroundings::LoadPicture(std::string_view bytes) {
    calls.push_back("LoadPicture " + std::string(bytes));
    return 7;
}

std::string FakeSurroundings::PictureFile(int16_t picture) { return "picture " + std::to_string(picture); }

vbapi::ControlHandle FakeSurroundings::HandleOf(const ObjectName& object) {
    auto found = handles.find(Key(object, ""));
    if (found == handles.end()) throw RuntimeError(424);
    return found->second;
}

std::string BasicFixture::RunModule(const std::string& text, const std::vector<FormOutline>& forms) {
    ProgramSource source{{{"TEST.BAS", text, 1, std::nullopt}}, forms, language};
    CompileResult result = Compile(source);
    for (const Diagnostic& diagnostic : result.diagnostics) ADD_FAILURE() << diagnostic.ToText();
    if (!result.program) return "";
    interpreter.reset();
    program = std::move(result.program);
    interpreter = std::make_unique<Interpreter>(host, surroundings, *program);
    surroundings.debug.clear();
    outcome = interpreter->RunMain();
    return surroundings.debug;
}

std::vector<std::string> BasicFixture::Problems(const std::string& text, const std::vector<FormOutline>& forms) {
    ProgramSource source{{{"TEST.BAS", text, 1, std::nullopt}}, forms, language};
    CompileResult result = Compile(source);
    std::vector<std::string> problems;
    for (const Diagnostic& diagnostic : result.diagnostics) problems.push_back(diagnostic.ToText());
    return problems;
}

std::string BasicFixture::RunError() const {
    if (outcome.ending != RunOutcome::Ending::Error) return "";
    return "run-time error " + std::to_string(outcome.number) + ": " + outcome.message;
}
