// What the file dialogs list, asked of MS-DOS as any program asks it: the names that a pattern
// matches in a folder, its subfolders, and the drives there are.
#pragma once
#include <string>
#include <vector>

namespace win16 {

// Names of files matching `pattern` ("C:\DATA\*.TXT"; several patterns separated by ';'), in
// the order DOS finds them; with `folders`, of the folders that one pattern (or "*.*" for none)
// matches, without "." but with "..".
std::vector<std::string> DosListing(const std::string& folder, const std::string& patterns, bool folders);
// "A" to "Z" of the drives DOS has.
std::vector<char> DosDrives();
char DosCurrentDrive();
// The drive's current directory, "C:\DATA".
std::string DosCurrentDirectory(char drive);

}  // namespace win16
