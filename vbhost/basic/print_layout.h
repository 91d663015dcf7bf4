// Print items laid out in character columns, as the Debug window and files receive them: a
// comma moves to the next zone of fourteen columns, Tab(n) to column n (on a new line if the
// column is past), Spc(n) writes n blanks.
#pragma once
#include <string>
#include <string_view>

#include "vbhost/basic/surroundings.h"

namespace vbhost::basic {

constexpr int kPrintZoneWidth = 14;

// Adds the list's characters to `out`, `column` counting from 0 at the start of a line.
void LayOut(const PrintList& list, std::string_view lineEnd, int& column, std::string& out);

}  // namespace vbhost::basic
