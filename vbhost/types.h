// Visual Basic's data types, user-defined types included, with their sizes in memory. A Variant
// is 16 bytes: its VarType word, then at offset 8 its value (a String's as its HostString).
#pragma once
#include <string>
#include <vector>

#include "win16/types.h"

namespace vbhost {

enum class BaseType { Integer, Long, Single, Double, Currency, String, FixedString, Record, Any, Control, Variant };

struct RecordType;

struct TypeRef {
    BaseType base = BaseType::Integer;
    win16::WORD fixedLength = 0;         // for String * N
    const RecordType* record = nullptr;  // for a user-defined type
    bool operator==(const TypeRef&) const = default;
};

struct RecordField {
    std::string name;
    TypeRef type;
    win16::WORD offset;
};

struct RecordType {
    std::string name;
    std::vector<RecordField> fields;
    win16::WORD size = 0;
};

// Bytes one element occupies in program memory; a variable-length String is its 2-byte slot.
win16::WORD SizeOf(const TypeRef& type);
// Bytes a field of the type takes in a record: a variable-length String field holds the 4-byte
// HostString of a string of its own.
win16::WORD FieldSize(const TypeRef& type);
std::string TypeName(const TypeRef& type);

}  // namespace vbhost
