// Tokenized code back to the lines of text Visual Basic listed for it: the indentation, the
// columns of comments and of As kept in the code, every other space as Visual Basic puts it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "vbhost/tokenized/module_image.h"

namespace vbhost::tokenized {

// The procedure's lines. Throws BinaryFileError naming `file` and the word's offset for an
// opcode or operand this reader does not know.
std::vector<std::string> ReadCode(const Procedure& procedure, const std::map<uint16_t, std::string>& names,
                                  const std::string& file);

}  // namespace vbhost::tokenized
