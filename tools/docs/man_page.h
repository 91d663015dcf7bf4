// The vudazo(1) manual page in roff, from the command's own help.
#pragma once
#include <iosfwd>

namespace docs {

void WriteManPage(std::ostream& out);

}  // namespace docs
