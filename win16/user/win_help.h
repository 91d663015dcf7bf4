// WinHelp: the request goes to whoever presents the common dialogs, since the machine has no
// help viewer; closing help, which is never open, succeeds unasked.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_SETINDEX = 0x0005;
constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
constexpr UINT HELP_FORCEFILE = 0x0009;
constexpr UINT HELP_KEY = 0x0101;
constexpr UINT HELP_COMMAND = 0x0102;
constexpr UINT HELP_PARTIALKEY = 0x0105;

// The commands whose data is a far pointer to a text rather than a number.
constexpr bool HelpDataIsText(UINT command) {
    return command == HELP_KEY || command == HELP_COMMAND || command == HELP_PARTIALKEY;
}

BOOL WinHelp(HWND window, SEGPTR helpFile, UINT command, DWORD data);

}  // namespace win16
