#include "tools/vudazo/classes_command.h"

#include <cstdio>
#include <ostream>

#include "tools/vudazo/session.h"
#include "vbhost/forms/forms.h"
#include "vbhost/value.h"

namespace cli {

namespace {

using vbhost::ControlClass;
using vbhost::JsonString;
using vbhost::PropertyEntry;

std::string Hex(win16::DWORD value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, static_cast<unsigned>(value));
    return text;
}

// The low byte of a custom property's flags.
std::string DataTypeName(win16::DWORD flags) {
    switch (flags & 0xFF) {
    case 1: return "text";
    case 2: return "Integer";
    case 3: return "Long";
    case 4: return "Boolean";
    case 5: return "colour";
    case 6: return "enumerated";
    case 7: return "Single";
    case 12: return "picture";
    default: return "unknown";
    }
}

std::string PropertyText(const PropertyEntry& property) {
    std::string text(property.Name());
    if (property.standard != nullptr)
        return text + ": standard " + std::to_string(static_cast<int>(property.standard->code));
    const vbhost::CustomProperty& custom = property.custom;
    text += ": flags " + Hex(custom.flags, 8) + ", type " + std::to_string(custom.flags & 0xFF) + ' ' +
            DataTypeName(custom.flags) + ", offset " + std::to_string(custom.dataOffset);
    if (custom.enumeration.empty()) return text;
    text += ", values";
    for (size_t i = 0; i < custom.enumeration.size(); ++i)
        text += (i == 0 ? " \"" : ", \"") + custom.enumeration[i] + '"';
    return text + " (highest " + std::to_string(custom.highest) + ')';
}

std::string EventText(const std::string& name, const vbhost::CustomEvent& event) {
    if (event.standardCode != 0) return name + ": standard " + std::to_string(event.standardCode);
    std::string text = name + ": flags " + Hex(event.flags, 8);
    return event.parameters.empty() ? text : text + ", parameters " + event.parameters;
}

void WriteText(const ControlClass& controlClass, std::ostream& out) {
    const vbhost::CustomModel& model = *controlClass.custom;
    out << controlClass.name << ": window class " << controlClass.windowClass;
    if (!model.parentWindowClass.empty()) out << " over " << model.parentWindowClass;
    out << ", class style " << Hex(model.classStyle, 4) << ", window style " << Hex(model.windowStyle, 8)
        << ", private data " << model.privateDataSize << " bytes, class flags " << Hex(model.classFlags, 8)
        << ", toolbox bitmap " << model.toolboxBitmap << ", default property " << unsigned{model.defaultProperty}
        << ", default event " << unsigned{model.defaultEvent} << '\n';
    for (size_t i = 0; i < controlClass.properties.size(); ++i)
        out << "  property " << i << ' ' << PropertyText(controlClass.properties[i]) << '\n';
    for (size_t i = 0; i < controlClass.events.size(); ++i)
        out << "  event " << i << ' ' << EventText(controlClass.events[i], model.events[i]) << '\n';
}

std::string PropertyJson(const PropertyEntry& property) {
    std::string text = "{\"name\": " + JsonString(std::string(property.Name()));
    if (property.standard != nullptr)
        return text + ", \"standard\": " + std::to_string(static_cast<int>(property.standard->code)) + '}';
    const vbhost::CustomProperty& custom = property.custom;
    text += ", \"flags\": " + std::to_string(custom.flags) + ", \"type\": " + std::to_string(custom.flags & 0xFF) +
            ", \"offset\": " + std::to_string(custom.dataOffset) + ", \"enumeration\": [";
    for (size_t i = 0; i < custom.enumeration.size(); ++i)
        text += (i == 0 ? "" : ", ") + JsonString(custom.enumeration[i]);
    return text + "], \"highest\": " + std::to_string(custom.highest) + '}';
}

std::string EventJson(const std::string& name, const vbhost::CustomEvent& event) {
    std::string text = "{\"name\": " + JsonString(name);
    if (event.standardCode != 0) return text + ", \"standard\": " + std::to_string(event.standardCode) + '}';
    text += ", \"flags\": " + std::to_string(event.flags);
    return (event.parameters.empty() ? text : text + ", \"parameters\": " + JsonString(event.parameters)) + '}';
}

std::string ClassJson(const ControlClass& controlClass) {
    const vbhost::CustomModel& model = *controlClass.custom;
    std::string text =
        "{\"name\": " + JsonString(controlClass.name) + ", \"windowClass\": " + JsonString(controlClass.windowClass) +
        ", \"parentWindowClass\": " + (model.parentWindowClass.empty() ? "null" : JsonString(model.parentWindowClass)) +
        ", \"classFlags\": " + std::to_string(model.classFlags) +
        ", \"classStyle\": " + std::to_string(model.classStyle) +
        ", \"windowStyle\": " + std::to_string(model.windowStyle) +
        ", \"privateDataSize\": " + std::to_string(model.privateDataSize) +
        ", \"toolboxBitmap\": " + std::to_string(model.toolboxBitmap) +
        ", \"defaultProperty\": " + std::to_string(model.defaultProperty) +
        ", \"defaultEvent\": " + std::to_string(model.defaultEvent) + ", \"properties\": [";
    for (size_t i = 0; i < controlClass.properties.size(); ++i)
        text += (i == 0 ? "" : ", ") + PropertyJson(controlClass.properties[i]);
    text += "], \"events\": [";
    for (size_t i = 0; i < controlClass.events.size(); ++i)
        text += (i == 0 ? "" : ", ") + EventJson(controlClass.events[i], model.events[i]);
    return text + "]}";
}

}  // namespace

void RunClasses(const Options& options, std::span<const std::string> operands, Streams& streams) {
    if (operands.size() > 1) throw UsageError("classes takes one control file at most");
    Session session;
    vbhost::Forms& forms = session.host.forms();
    forms.ReadCustomClasses();
    // The library's own, or those that the control file named registers.
    std::vector<const ControlClass*> classes;
    const win16::HINSTANCE library = session.host.LibraryInstance("VUDAZO");
    if (operands.empty()) {
        for (const auto& controlClass : forms.customClasses())
            if (controlClass->custom->library == library) classes.push_back(controlClass.get());
    } else {
        const size_t before = forms.customClasses().size();
        if (!forms.LoadControlLibrary(operands[0]))
            throw UsageError(operands[0] + " is not a control file this host provides");
        for (size_t i = before; i < forms.customClasses().size(); ++i)
            classes.push_back(forms.customClasses()[i].get());
    }
    if (!options.json) {
        for (const ControlClass* controlClass : classes) WriteText(*controlClass, streams.out);
        return;
    }
    // One class a line, inside one array.
    streams.out << "[\n";
    for (size_t i = 0; i < classes.size(); ++i)
        streams.out << "  " << ClassJson(*classes[i]) << (i + 1 < classes.size() ? ",\n" : "\n");
    streams.out << "]\n";
}

}  // namespace cli
