#include "win16/user/win_help.h"

#include "win16/commdlg/common_dialogs.h"
#include "win16/kernel/lstr.h"
#include "win16/machine.h"
#include "win16/user/user_system.h"

namespace win16 {

BOOL WinHelp(HWND window, SEGPTR helpFile, UINT command, DWORD data) {
    (void)window;
    if (command == HELP_QUIT) return 1;
    HelpRequest request{TextAt(helpFile), command, data, ""};
    if (HelpDataIsText(command)) {
        request.key = TextAt(static_cast<SEGPTR>(data));
        request.context = 0;
    }
    return Machine::Current().user().commonDialogs().Help(request) ? 1 : 0;
}

}  // namespace win16
