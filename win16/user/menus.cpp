#include "win16/user/menus.h"

#include <algorithm>
#include <cctype>

#include "win16/kernel/lstr.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/menu_bar.h"
#include "win16/user/user_system.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

MenuTable& Menus() { return Machine::Current().user().menus(); }

// The flags that describe an item, as opposed to how a call finds it.
constexpr UINT kItemFlags =
    MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK | MF_HILITE | MF_SEPARATOR;

std::string TextAt(UINT flags, SEGPTR text) {
    if ((flags & MF_SEPARATOR) != 0 || text == 0) return {};
    auto characters = TerminatedText(text);
    return std::string(characters.begin(), characters.end());
}

MenuItem MakeItem(UINT flags, WORD idOrPopup, std::string_view text) {
    MenuItem item{static_cast<UINT>(flags & kItemFlags), idOrPopup, std::string(text)};
    if (item.IsSeparator()) item.text.clear();
    return item;
}

// A change to a bar shows once the program draws the bar again, as in Windows.
BOOL Changed() { return 1; }

}  // namespace

std::string_view MenuItem::Label() const {
    std::string_view whole = text;
    return whole.substr(0, whole.find('\t'));
}

std::string_view MenuItem::Accelerator() const {
    std::string_view whole = text;
    size_t tab = whole.find('\t');
    return tab == std::string_view::npos ? std::string_view() : whole.substr(tab + 1);
}

char MenuItem::Mnemonic() const {
    std::string_view label = Label();
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&') continue;
        if (label[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(label[i + 1])));
    }
    return 0;
}

HMENU MenuTable::Create(bool popup) {
    while (next_ == 0 || menus_.contains(next_)) next_ = static_cast<HMENU>(next_ + 2);
    HMENU handle = next_;
    next_ = static_cast<HMENU>(next_ + 2);
    menus_[handle] = Menu{handle, popup, {}};
    return handle;
}

Menu* MenuTable::Find(HMENU handle) {
    auto found = menus_.find(handle);
    return found == menus_.end() ? nullptr : &found->second;
}

void MenuTable::Destroy(HMENU handle) {
    Menu* menu = Find(handle);
    if (menu == nullptr) return;
    std::vector<HMENU> popups;
    for (const MenuItem& item : menu->items)
        if (item.IsPopup()) popups.push_back(item.popup());
    menus_.erase(handle);
    for (HMENU popup : popups) Destroy(popup);
}

std::optional<MenuTable::Found> MenuTable::Locate(HMENU handle, UINT item, UINT flags) {
    Menu* menu = Find(handle);
    if (menu == nullptr) return std::nullopt;
    if ((flags & MF_BYPOSITION) != 0) {
        if (item >= menu->items.size()) return std::nullopt;
        return Found{menu, item};
    }
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& each = menu->items[i];
        if (each.IsPopup()) {
            if (auto below = Locate(each.popup(), item, flags)) return below;
        } else if (!each.IsSeparator() && each.id == item) {
            return Found{menu, i};
        }
    }
    return std::nullopt;
}

HMENU CreateMenu() { return Menus().Create(false); }

HMENU CreatePopupMenu() { return Menus().Create(true); }

BOOL DestroyMenu(HMENU menu) {
    if (Menus().Find(menu) == nullptr) return 0;
    Menus().Destroy(menu);
    return 1;
}

BOOL AppendMenu(HMENU menu, UINT flags, WORD idOrPopup, std::string_view text) {
    Menu* found = Menus().Find(menu);
    if (found == nullptr) return 0;
    found->items.push_back(MakeItem(flags, idOrPopup, text));
    return Changed();
}

BOOL AppendMenu(HMENU menu, UINT flags, WORD idOrPopup, SEGPTR text) {
    return AppendMenu(menu, flags, idOrPopup, TextAt(flags, text));
}

// Before the item found, or at the end when none is (a position of -1).
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, WORD idOrPopup, std::string_view text) {
    Menu* found = Menus().Find(menu);
    if (found == nullptr) return 0;
    auto at = Menus().Locate(menu, position, flags);
    if (!at) return AppendMenu(menu, flags, idOrPopup, text);
    at->menu->items.insert(at->menu->items.begin() + static_cast<std::ptrdiff_t>(at->position),
                           MakeItem(flags, idOrPopup, text));
    return Changed();
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, WORD idOrPopup, SEGPTR text) {
    return InsertMenu(menu, position, flags, idOrPopup, TextAt(flags, text));
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, WORD idOrPopup, std::string_view text) {
    auto at = Menus().Locate(menu, position, flags);
    if (!at) return 0;
    at->item() = MakeItem(flags, idOrPopup, text);
    return Changed();
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, WORD idOrPopup, SEGPTR text) {
    return ModifyMenu(menu, position, flags, idOrPopup, TextAt(flags, text));
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    auto at = Menus().Locate(menu, position, flags);
    if (!at) return 0;
    at->menu->items.erase(at->menu->items.begin() + static_cast<std::ptrdiff_t>(at->position));
    return Changed();
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    auto at = Menus().Locate(menu, position, flags);
    if (!at) return 0;
    HMENU popup = at->item().popup();
    RemoveMenu(menu, position, flags);
    if (popup != 0) Menus().Destroy(popup);
    return 1;
}

INT16 CheckMenuItem(HMENU menu, UINT item, UINT check) {
    auto at = Menus().Locate(menu, item, check);
    if (!at) return -1;
    UINT& flags = at->item().flags;
    const auto previous = static_cast<INT16>(flags & MF_CHECKED);
    flags = static_cast<UINT>((flags & ~MF_CHECKED) | (check & MF_CHECKED));
    return previous;
}

INT16 EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    auto at = Menus().Locate(menu, item, enable);
    if (!at) return -1;
    UINT& flags = at->item().flags;
    const auto previous = static_cast<INT16>(flags & (MF_GRAYED | MF_DISABLED));
    flags = static_cast<UINT>((flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED)));
    return previous;
}

BOOL HiliteMenuItem(HWND window, HMENU menu, UINT item, UINT hilite) {
    auto at = Menus().Locate(menu, item, hilite);
    if (!at) return 0;
    UINT& flags = at->item().flags;
    flags = static_cast<UINT>((flags & ~MF_HILITE) | (hilite & MF_HILITE));
    if (GetMenu(window) == menu) DrawMenuBar(window);
    return 1;
}

INT16 GetMenuItemCount(HMENU menu) {
    Menu* found = Menus().Find(menu);
    return found == nullptr ? INT16{-1} : static_cast<INT16>(found->items.size());
}

HMENU GetSubMenu(HMENU menu, INT16 position) {
    auto at = Menus().Locate(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return at ? at->item().popup() : HMENU{0};
}

UINT GetMenuItemID(HMENU menu, INT16 position) {
    auto at = Menus().Locate(menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (!at || at->item().IsPopup()) return 0xFFFF;
    return at->item().id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    auto at = Menus().Locate(menu, item, flags);
    if (!at) return 0xFFFF;
    const MenuItem& found = at->item();
    if (!found.IsPopup()) return found.flags;
    return static_cast<UINT>((GetMenuItemCount(found.popup()) << 8) | (found.flags & 0xFF));
}

std::string GetMenuString(HMENU menu, UINT item, UINT flags) {
    auto at = Menus().Locate(menu, item, flags);
    return at ? at->item().text : std::string();
}

INT16 GetMenuString(HMENU menu, UINT item, SEGPTR buffer, INT16 bufferSize, UINT flags) {
    if (bufferSize <= 0) return 0;
    std::string text = GetMenuString(menu, item, flags);
    size_t count = std::min<size_t>(text.size(), static_cast<size_t>(bufferSize - 1));
    auto bytes = FarBytes(buffer, static_cast<DWORD>(count + 1));
    std::copy_n(text.begin(), count, bytes.begin());
    bytes[count] = 0;
    return static_cast<INT16>(count);
}

HMENU GetMenu(HWND window) {
    const Window* found = Machine::Current().user().windows().Find(window);
    return found == nullptr || (found->style & WS_CHILD) != 0 ? HMENU{0} : found->menu;
}

BOOL SetMenu(HWND window, HMENU menu) {
    WindowTree& windows = Machine::Current().user().windows();
    Window* found = windows.Find(window);
    if (found == nullptr || (found->style & WS_CHILD) != 0) return 0;
    if (menu != 0 && Menus().Find(menu) == nullptr) return 0;
    if (found->menu == menu) return 1;
    // The client area gives way to the bar, or takes its room back.
    found->menu = menu;
    RelayOutForMenuBar(window);
    return 1;
}

void DrawMenuBar(HWND window) {
    const Window* found = Machine::Current().user().windows().Find(window);
    if (found == nullptr || found->menu == 0) return;
    RelayOutForMenuBar(window);
}

}  // namespace win16
