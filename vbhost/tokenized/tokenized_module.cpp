#include "vbhost/tokenized/tokenized_module.h"

#include "vbhost/tokenized/binary_error.h"
#include "vbhost/tokenized/code_reader.h"
#include "vbhost/tokenized/code_writer.h"
#include "vbhost/tokenized/module_image.h"

namespace vbhost::tokenized {

bool IsTokenizedModule(std::string_view bytes) { return IsModuleImage(bytes); }

std::string CodeText(std::string_view bytes, size_t at, const std::string& file, size_t& end) {
    const ModuleImage image = ReadModuleImage(bytes, at, file, end);
    std::string text;
    for (const Procedure& procedure : image.procedures)
        for (const std::string& line : ReadCode(procedure, image.names, file)) text += line + "\r\n";
    return text;
}

std::string ModuleText(std::string_view bytes, const std::string& file) {
    size_t end = 0;
    std::string text = CodeText(bytes, 0, file, end);
    if (end != bytes.size()) throw BinaryFileError(file, end, "bytes follow the module's end");
    return text;
}

std::string TokenizedModule(std::string_view text, const std::string& file) {
    return WriteModuleImage(WriteCode(text, file));
}

}  // namespace vbhost::tokenized
