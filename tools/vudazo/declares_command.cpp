#include "tools/vudazo/declares_command.h"

#include <ostream>

#include "tools/vudazo/declaration_text.h"
#include "tools/vudazo/session.h"
#include "vudazo/frame/export_table.h"

namespace cli {

void RunDeclares(const Options&, std::span<const std::string> operands, Streams& streams) {
    if (!operands.empty()) throw UsageError("declares takes no arguments");
    Session session;
    // The types first: the declarations name them.
    for (const char* type : vudazo::RecordTypes()) streams.out << type << "\n\n";
    for (const vudazo::ExportEntry& entry : vudazo::ExportTable())
        streams.out << DeclareStatement(*session.host.FindDeclaration(entry.name)) << '\n';
}

}  // namespace cli
