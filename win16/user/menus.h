// Menus: a window's menu bar and the popup menus that drop from it, each an item list with texts
// ("&File", "&Open...\tCtrl+O"), command ids, check marks, greyed states and separators; and the
// calls that make, change and read them. A menu bar belongs to a top-level window (SetMenu); a
// popup menu to the item that drops it. Destroying a menu destroys its popups.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/types.h"

namespace win16 {

using HMENU = WORD;

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

struct MenuItem {
    UINT flags = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR, MF_HILITE
    WORD id = 0;     // the command; for a popup item, the popup's handle
    std::string text;

    bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool IsPopup() const { return (flags & MF_POPUP) != 0; }
    bool IsChoosable() const { return (flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR)) == 0; }
    HMENU popup() const { return IsPopup() ? id : HMENU{0}; }
    // The text before a tab, and the accelerator's after it.
    std::string_view Label() const;
    std::string_view Accelerator() const;
    // The letter after the first single '&', in lower case; 0 for none.
    char Mnemonic() const;
};

struct Menu {
    HMENU handle = 0;
    bool isPopup = false;
    std::vector<MenuItem> items;
};

class MenuTable {
public:
    HMENU Create(bool popup);
    Menu* Find(HMENU handle);
    // With its popups, unless another menu still holds one.
    void Destroy(HMENU handle);
    // The item at a position, or holding a command anywhere below the menu (its popups searched
    // too); also the menu that holds it.
    struct Found {
        Menu* menu;
        size_t position;
        MenuItem& item() const { return menu->items[position]; }
    };
    std::optional<Found> Locate(HMENU menu, UINT item, UINT flags);

private:
    std::map<HMENU, Menu> menus_;
    HMENU next_ = 0x0A00;
};

// The Windows API. Texts are far pointers to zero-terminated characters; the host has overloads.
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL AppendMenu(HMENU menu, UINT flags, WORD idOrPopup, SEGPTR text);
BOOL AppendMenu(HMENU menu, UINT flags, WORD idOrPopup, std::string_view text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, WORD idOrPopup, SEGPTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, WORD idOrPopup, std::string_view text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, WORD idOrPopup, SEGPTR text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, WORD idOrPopup, std::string_view text);
// RemoveMenu keeps a removed item's popup; DeleteMenu destroys it.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
// The item's previous state, or -1 when there is no such item.
INT16 CheckMenuItem(HMENU menu, UINT item, UINT check);
INT16 EnableMenuItem(HMENU menu, UINT item, UINT enable);
BOOL HiliteMenuItem(HWND window, HMENU menu, UINT item, UINT hilite);
// -1 for a menu that is none.
INT16 GetMenuItemCount(HMENU menu);
// The popup's item at the position; 0 when it drops no popup.
HMENU GetSubMenu(HMENU menu, INT16 position);
// -1 for a popup item or none.
UINT GetMenuItemID(HMENU menu, INT16 position);
// The item's flags; for a popup item the count of its items in the high byte; -1 for none.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
INT16 GetMenuString(HMENU menu, UINT item, SEGPTR buffer, INT16 bufferSize, UINT flags);
std::string GetMenuString(HMENU menu, UINT item, UINT flags);

HMENU GetMenu(HWND window);
// A top-level window takes the bar (or loses it, for 0); the client area gives it room.
BOOL SetMenu(HWND window, HMENU menu);
void DrawMenuBar(HWND window);

}  // namespace win16
