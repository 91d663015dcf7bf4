// Declare statements and Type blocks, parsed from their Visual Basic text.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vbhost/types.h"

namespace vbhost {

enum class Passing { ByVal, ByRef };

struct Parameter {
    std::string name;
    Passing passing = Passing::ByRef;
    TypeRef type;
};

struct Declaration {
    std::string name;
    std::string library;
    std::string alias;  // the export's name when it differs from `name`
    bool isFunction = false;
    TypeRef result;
    std::vector<Parameter> parameters;
    // The export's far address, found by the host when the declaration is made (0: not found).
    win16::FARPROC entry = 0;

    const std::string& ExportName() const { return alias.empty() ? name : alias; }
    // The bytes Visual Basic pushes for a call: ByVal numbers their width, all else 4.
    win16::WORD PushedBytes() const;
};

class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using RecordLookup = std::function<const RecordType*(std::string_view name)>;

// The type of a name that has no type of its own: Single, unless DefInt and the like say otherwise.
using DefaultTypeLookup = std::function<TypeRef(std::string_view name)>;
Declaration ParseDeclare(std::string_view text, const RecordLookup& records, const DefaultTypeLookup& defaults = {});
RecordType ParseType(std::string_view text, const RecordLookup& records);
// "Integer", "String * 8", "FileSpecRecord", ... as written after As.
TypeRef ParseTypeName(std::string_view text, const RecordLookup& records);

}  // namespace vbhost
