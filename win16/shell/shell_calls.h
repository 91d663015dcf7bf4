// SHELL's calls that start programs and open documents, find a document's program, show the
// About box, and take files dropped from a file manager. The machine runs the one program it
// was started with: whatever they would start answers that it could not be started.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr HINSTANCE SE_ERR_NOASSOC = 31;

// 2 (3) when the file (its folder) is not on the drives, SE_ERR_NOASSOC for a document no program
// is named for, and 0, what Windows answers when it cannot start a program, for the rest.
HINSTANCE ShellExecute(HWND window, SEGPTR operation, SEGPTR file, SEGPTR parameters, SEGPTR directory, INT16 show);
// The program that opens the document, as WIN.INI's [extensions] or the registration database
// names it (or the program itself), into `result`: a value above 32, or an error as above.
HINSTANCE FindExecutable(SEGPTR file, SEGPTR directory, SEGPTR result);
// A message box titled "About" and the text before a '#' of `application`, with `other` and the
// machine's Windows, mode, memory and resources.
INT16 ShellAbout(HWND window, SEGPTR application, SEGPTR other, WORD icon);
void DragAcceptFiles(HWND window, BOOL accept);
// Nothing is ever dropped here: no handle of dropped files is good.
UINT DragQueryFile(WORD drop, UINT index, SEGPTR file, UINT size);
void DragFinish(WORD drop);

// KERNEL's WinExec: as ShellExecute answers for a program.
UINT WinExec(SEGPTR commandLine, UINT show);

}  // namespace win16
