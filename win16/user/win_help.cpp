#include "win16/user/win_help.h"

namespace win16 {

BOOL WinHelp(HWND window, SEGPTR helpFile, UINT command, DWORD data) {
    (void)window;
    (void)helpFile;
    (void)data;
    return command == HELP_QUIT ? 1 : 0;
}

}  // namespace win16
