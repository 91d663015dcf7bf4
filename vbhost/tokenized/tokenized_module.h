// Modules and code sections saved in Visual Basic 3.0's binary (tokenized) format, as the text
// Visual Basic's Save As Text gave for them, and back.
#pragma once
#include <string>
#include <string_view>

namespace vbhost::tokenized {

bool IsTokenizedModule(std::string_view bytes);

// The module's text, lines ending CR LF. Throws BinaryFileError naming `file`.
std::string ModuleText(std::string_view bytes, const std::string& file);
// The code that starts at `at` (a form's code section); `end` is left after it.
std::string CodeText(std::string_view bytes, size_t at, const std::string& file, size_t& end);

// The tokenized form of a module's text. Throws BinaryFileError (offset 0, the line's number in
// the message) for a line this writer cannot put in tokens.
std::string TokenizedModule(std::string_view text, const std::string& file);

}  // namespace vbhost::tokenized
