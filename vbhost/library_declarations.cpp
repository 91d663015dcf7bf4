#include "vbhost/library_declarations.h"

#include <mutex>
#include <optional>
#include <vector>

#include "vbhost/source_text.h"
#include "vudazo/frame/export_table.h"

namespace vbhost {

namespace {

const RecordType* Named(const std::deque<RecordType>& types, std::string_view name) {
    for (const RecordType& type : types)
        if (SameName(type.name, name)) return &type;
    return nullptr;
}

std::deque<RecordType> ParseRecordTypes() {
    std::deque<RecordType> types;  // a deque keeps them where the declarations point
    for (const char* type : vudazo::RecordTypes())
        types.push_back(ParseType(type, [&types](std::string_view name) { return Named(types, name); }));
    return types;
}

}  // namespace

const std::deque<RecordType>& LibraryRecordTypes() {
    static const std::deque<RecordType> types = ParseRecordTypes();
    return types;
}

const RecordType* LibraryRecordType(std::string_view name) { return Named(LibraryRecordTypes(), name); }

const Declaration* LibraryDeclaration(std::string_view name) {
    static std::mutex parsing;  // hosts on other threads share the parsed declarations
    static std::vector<std::optional<Declaration>> parsed(vudazo::ExportTable().size());
    const auto exports = vudazo::ExportTable();
    for (size_t i = 0; i < exports.size(); ++i) {
        if (!SameName(exports[i].name, name)) continue;
        std::lock_guard lock(parsing);
        if (!parsed[i]) parsed[i] = ParseDeclare(exports[i].declaration, LibraryRecordType);
        return &*parsed[i];
    }
    return nullptr;
}

}  // namespace vbhost
