// The library's own Type blocks and Declare statements, shared by every host of the process: they
// never change. Each is parsed the first time something names it, so a command that calls one
// export never parses the other declarations, and each record type is one object that all the
// declarations naming it point at.
#pragma once
#include <deque>
#include <string_view>

#include "vbhost/declare.h"
#include "vbhost/types.h"

namespace vbhost {

// The declaration of the export `name` (in any case), without its entry: each host finds that in
// the library it loaded. Null for a name the library does not export.
const Declaration* LibraryDeclaration(std::string_view name);
// The record type `name` (in any case); null for one the library does not define.
const RecordType* LibraryRecordType(std::string_view name);
// All of them, in the order the library defines them.
const std::deque<RecordType>& LibraryRecordTypes();

}  // namespace vbhost
