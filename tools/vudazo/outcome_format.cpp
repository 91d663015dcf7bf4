#include "tools/vudazo/outcome_format.h"

#include <chrono>

#include "tools/vudazo/terminal_text.h"

namespace cli {

namespace {

std::string OutcomeText(const std::string& name, const vbhost::CallOutcome& outcome) {
    std::string text;
    if (outcome.result) text += name + " = " + ToTerminal(vbhost::ToText(*outcome.result)) + "\n";
    for (const vbhost::NamedValue& output : outcome.byReference)
        text += output.name + " = " + ToTerminal(vbhost::ToText(output.value)) + "\n";
    return text;
}

std::string OutcomeJson(const vbhost::CallOutcome& outcome) {
    std::string text = "{\"result\": ";
    text += outcome.result ? vbhost::ToJson(*outcome.result) : "null";
    text += ", \"out\": {";
    for (size_t i = 0; i < outcome.byReference.size(); ++i) {
        if (i > 0) text += ", ";
        text += vbhost::JsonString(outcome.byReference[i].name) + ": " + vbhost::ToJson(outcome.byReference[i].value);
    }
    return text + "}}\n";
}

}  // namespace

std::string FormatOutcome(const std::string& name, const vbhost::CallOutcome& outcome, bool json) {
    return json ? OutcomeJson(outcome) : OutcomeText(name, outcome);
}

std::string FormatValue(const vbhost::Value& value, bool json) {
    return (json ? vbhost::ToJson(value) : ToTerminal(vbhost::ToText(value))) + "\n";
}

std::string FormatError(const std::string& message) { return "{\"error\": " + vbhost::JsonString(message) + "}\n"; }

std::string FormatSound(const win16::SoundedNote& note) {
    if (note.isBeep) return "{\"beep\": 1}\n";
    if (note.wave) return "{\"sound\": " + vbhost::JsonString(note.waveName) + "}\n";
    const double hertz = static_cast<double>(note.frequency) / 65536.0;  // the low word is the fraction
    const auto milliseconds = std::chrono::round<std::chrono::milliseconds>(note.length).count();
    return "{\"sound\": {\"voice\": " + std::to_string(note.voice) +
           ", \"note\": " + vbhost::ToJson(vbhost::Value{hertz}) + ", \"ms\": " + std::to_string(milliseconds) + "}}\n";
}

}  // namespace cli
