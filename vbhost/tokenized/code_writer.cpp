#include "vbhost/tokenized/code_writer.h"

#include "vbhost/tokenized/binary_error.h"

namespace vbhost::tokenized {

ModuleImage WriteCode(std::string_view, const std::string& file) { throw BinaryFileError(file, 0, "not yet"); }

}  // namespace vbhost::tokenized
