// WinHelp: the machine has no help viewer, so no help file is shown and the call says so; closing
// help, which is not open, succeeds.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;

BOOL WinHelp(HWND window, SEGPTR helpFile, UINT command, DWORD data);

}  // namespace win16
