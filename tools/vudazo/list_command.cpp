#include "tools/vudazo/list_command.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "tools/vudazo/declaration_text.h"
#include "tools/vudazo/session.h"
#include "vbhost/value.h"
#include "vudazo/frame/export_table.h"

namespace cli {

namespace {

std::string ParameterJson(const vbhost::Parameter& parameter) {
    return "{\"name\": " + vbhost::JsonString(parameter.name) +
           ", \"type\": " + vbhost::JsonString(vbhost::TypeName(parameter.type)) +
           ", \"passing\": " + vbhost::JsonString(PassingName(parameter.passing)) + "}";
}

std::string ExportJson(const vbhost::Declaration& declaration) {
    std::string text = "{\"name\": " + vbhost::JsonString(declaration.name);
    text += declaration.isFunction
                ? ", \"kind\": \"function\", \"result\": " + vbhost::JsonString(vbhost::TypeName(declaration.result))
                : ", \"kind\": \"procedure\", \"result\": null";
    text += ", \"parameters\": [";
    for (size_t i = 0; i < declaration.parameters.size(); ++i) {
        if (i > 0) text += ", ";
        text += ParameterJson(declaration.parameters[i]);
    }
    return text + "]}";
}

// One export a line, inside one array.
void WriteJson(vbhost::Host& host, std::ostream& out) {
    const auto exports = vudazo::ExportTable();
    out << "[\n";
    for (size_t i = 0; i < exports.size(); ++i)
        out << "  " << ExportJson(*host.FindDeclaration(exports[i].name)) << (i + 1 < exports.size() ? ",\n" : "\n");
    out << "]\n";
}

void WriteText(vbhost::Host& host, std::ostream& out) {
    for (const vudazo::ExportEntry& entry : vudazo::ExportTable())
        out << Signature(*host.FindDeclaration(entry.name)) << '\n';
}

}  // namespace

// A module of the machine's: its exports in the order of their ordinals, with the bytes of
// arguments each takes off the stack.
void WriteModule(const win16::ModuleDefinition& module, bool json, std::ostream& out) {
    std::vector<const win16::ExportDefinition*> exports;
    for (const win16::ExportDefinition& entry : module.exports) exports.push_back(&entry);
    std::ranges::sort(exports, {}, &win16::ExportDefinition::ordinal);
    if (json) out << "[\n";
    for (size_t i = 0; i < exports.size(); ++i) {
        const win16::ExportDefinition& entry = *exports[i];
        if (json)
            out << "  {\"name\": " << vbhost::JsonString(entry.name) << ", \"ordinal\": " << entry.ordinal
                << ", \"argumentBytes\": " << entry.argumentBytes << "}" << (i + 1 < exports.size() ? ",\n" : "\n");
        else out << entry.name << " @" << entry.ordinal << " (" << entry.argumentBytes << " bytes)\n";
    }
    if (json) out << "]\n";
}

void RunList(const Options& options, std::span<const std::string> operands, Streams& streams) {
    if (operands.size() > 1) throw UsageError("list takes at most one module");
    Session session;
    if (operands.empty()) {
        if (options.json) WriteJson(session.host, streams.out);
        else WriteText(session.host, streams.out);
        return;
    }
    win16::Loader& loader = session.machine.loader();
    win16::HINSTANCE instance = loader.LoadLibrary(operands[0]);
    if (instance < 32) throw UsageError("no module " + operands[0]);
    WriteModule(*loader.Definition(instance), options.json, streams.out);
    loader.FreeLibrary(instance);
}

}  // namespace cli
