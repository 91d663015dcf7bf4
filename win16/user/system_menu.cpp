#include "win16/user/system_menu.h"

#include "win16/machine.h"
#include "win16/user/messages.h"
#include "win16/user/user_system.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

struct SystemItem {
    WORD command;  // 0: a separator
    const char* text;
};

constexpr SystemItem kFrameItems[] = {
    {SC_RESTORE, "&Restore"},
    {SC_MOVE, "&Move"},
    {SC_SIZE, "&Size"},
    {SC_MINIMIZE, "Mi&nimize"},
    {SC_MAXIMIZE, "Ma&ximize"},
    {0, ""},
    {SC_CLOSE, "&Close\tAlt+F4"},
    {0, ""},
    {SC_TASKLIST, "S&witch To...\tCtrl+Esc"},
};
constexpr SystemItem kDialogItems[] = {{SC_MOVE, "&Move"}, {SC_CLOSE, "&Close\tAlt+F4"}};
// A document window's, in its frame's client area.
constexpr SystemItem kDocumentItems[] = {
    {SC_RESTORE, "&Restore"},
    {SC_MOVE, "&Move"},
    {SC_SIZE, "&Size"},
    {SC_MINIMIZE, "Mi&nimize"},
    {SC_MAXIMIZE, "Ma&ximize"},
    {0, ""},
    {SC_CLOSE, "&Close\tCtrl+F4"},
    {0, ""},
    {SC_NEXTWINDOW, "Nex&t\tCtrl+F6"},
};

HMENU MakeSystemMenu(DWORD style) {
    HMENU menu = CreatePopupMenu();
    const bool dialog = (style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) == 0;
    auto add = [&](const SystemItem& item) {
        if (item.command == 0) AppendMenu(menu, MF_SEPARATOR, 0, std::string_view());
        else AppendMenu(menu, MF_STRING, item.command, std::string_view(item.text));
    };
    if ((style & WS_CHILD) != 0)
        for (const SystemItem& item : kDocumentItems) add(item);
    else if (dialog)
        for (const SystemItem& item : kDialogItems) add(item);
    else
        for (const SystemItem& item : kFrameItems) add(item);
    return menu;
}

void Allow(HMENU menu, WORD command, bool allowed) {
    EnableMenuItem(menu, command, static_cast<UINT>(MF_BYCOMMAND | (allowed ? MF_ENABLED : MF_GRAYED)));
}

}  // namespace

HMENU GetSystemMenu(HWND window, BOOL revert) {
    Window* found = Machine::Current().user().windows().Find(window);
    if (found == nullptr || (found->style & (WS_CHILD | WS_SYSMENU)) == WS_CHILD) return 0;
    if (revert != 0 && found->systemMenu != 0) {
        DestroyMenu(found->systemMenu);
        found->systemMenu = 0;
    }
    if (found->systemMenu == 0) found->systemMenu = MakeSystemMenu(found->style);
    return found->systemMenu;
}

void PrepareSystemMenu(HWND window) {
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    HMENU menu = GetSystemMenu(window, 0);
    const bool minimized = (style & WS_MINIMIZE) != 0;
    const bool maximized = (style & WS_MAXIMIZE) != 0;
    const bool normal = !minimized && !maximized;
    Allow(menu, SC_RESTORE, !normal);
    Allow(menu, SC_MOVE, !maximized);
    Allow(menu, SC_SIZE, normal && (style & WS_THICKFRAME) != 0);
    Allow(menu, SC_MINIMIZE, !minimized && (style & WS_MINIMIZEBOX) != 0);
    Allow(menu, SC_MAXIMIZE, !maximized && (style & WS_MAXIMIZEBOX) != 0);
    // There is no task list to switch to.
    Allow(menu, SC_TASKLIST, false);
}

}  // namespace win16
