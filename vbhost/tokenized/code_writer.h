// Text of a module to tokenized code: the declarations and each procedure as streams of words,
// with the names they use, ready for WriteModuleImage.
#pragma once
#include <string>
#include <string_view>

#include "vbhost/tokenized/module_image.h"

namespace vbhost::tokenized {

// Throws BinaryFileError (offset 0; the message names the line) for a line this writer cannot
// put in tokens.
ModuleImage WriteCode(std::string_view text, const std::string& file);

}  // namespace vbhost::tokenized
