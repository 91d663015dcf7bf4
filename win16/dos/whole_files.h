// Whole files by DOS name, for what Windows keeps in files of its own (profiles): read at once,
// or replaced at once, so that the file on the drive is always either the old or the new one,
// never half of either. The sharing rules of the machine's own opens hold; errors are DOS's.
#pragma once
#include <string>
#include <string_view>

#include "win16/dos/dos_state.h"

namespace win16 {

// Files beyond this are refused: whatever keeps one so large is no file of settings.
constexpr size_t kLargestWholeFile = 16 * 1024 * 1024;

WORD ReadWholeFile(DosState& state, std::string_view name, std::string& contents);
// Writes the new contents beside the file and puts them in its place in one step, keeping the
// file's attributes (and setting its archive bit).
WORD ReplaceWholeFile(DosState& state, std::string_view name, std::string_view contents);
// Makes the folder `name` and every folder on the way to it that is missing.
WORD MakeFolders(DosState& state, std::string_view name);

}  // namespace win16
