// A program's own files (project, forms, modules) as Visual Basic read them: text in the Windows
// character set, ending at the DOS end-of-file byte. Files saved otherwise are told apart, so that
// one of them is one clear problem rather than a flood of unexpected characters.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vbhost {

// The bytes of a regular file (a link to one followed) of at most 16 MB, more than any program's
// file (and a link to a device never ends); none, with in `problem` why: the system's reason, a
// directory, not a regular file, too long. With `fromPipe`, a pipe is read too, as a script may be.
std::optional<std::string> ReadProgramFile(const std::filesystem::path& path, std::string& problem,
                                           bool fromPipe = false);

// Nothing from the first ^Z (0x1A) on, and no UTF-8 byte-order mark; the UTF-8 after a mark is
// taken back into the Windows character set when every character has a code there.
std::string FileText(std::string_view bytes);

// Why the bytes are no text that Visual Basic wrote, for a file meant to be `what` ("form",
// "module", "project file"): a program (.EXE), a form or module saved in binary, or other bytes.
// None for text.
std::optional<std::string> NotTextProblem(std::string_view bytes, std::string_view what);

}  // namespace vbhost
