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

std::string FormatValue(const std::string& name, const vbhost::Value& value, bool json) {
    if (json) return "{" + vbhost::JsonString(name) + ": " + vbhost::ToJson(value) + "}\n";
    return ToTerminal(vbhost::ToText(value)) + "\n";
}

std::string FormatError(const std::string& message) { return "{\"error\": " + vbhost::JsonString(message) + "}\n"; }

std::string FormatSound(const win16::SoundedNote& note, bool json) {
    if (note.isBeep) return json ? "{\"beep\": 1}\n" : "beep\n";
    if (note.wave) {
        if (json) return "{\"sound\": " + vbhost::JsonString(note.waveName) + "}\n";
        return note.waveName.empty() ? "sound\n" : "sound " + ToTerminal(note.waveName) + "\n";
    }
    const std::string hertz = vbhost::ToJson(vbhost::Value{static_cast<double>(note.frequency) / 65536.0});
    const std::string milliseconds = std::to_string(std::chrono::round<std::chrono::milliseconds>(note.length).count());
    if (!json) return "note " + std::to_string(note.voice) + " " + hertz + " " + milliseconds + "\n";
    return "{\"sound\": {\"voice\": " + std::to_string(note.voice) + ", \"note\": " + hertz +
           ", \"ms\": " + milliseconds + "}}\n";
}

std::string FormatEvent(const std::string& procedure, bool json) {
    return json ? "{\"event\": " + vbhost::JsonString(procedure) + "}\n" : "event " + procedure + "\n";
}

std::string FormatPrinted(const std::string& file, bool json) {
    return json ? "{\"printed\": " + vbhost::JsonString(file) + "}\n" : "printed " + file + "\n";
}

}  // namespace cli
