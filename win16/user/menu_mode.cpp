#include "win16/user/menu_mode.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <vector>

#include "win16/machine.h"
#include "win16/user/keyboard.h"
#include "win16/user/menu_bar.h"
#include "win16/user/menu_popups.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/non_client.h"
#include "win16/user/system_facts.h"
#include "win16/user/system_menu.h"
#include "win16/user/user_system.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

// The titles a person moves through: the control-menu box's, then the bar's from the left.
constexpr int kSystemTitle = -1;

User& Users() { return Machine::Current().user(); }

const Menu* MenuNamed(HMENU menu) { return Users().menus().Find(menu); }

bool IsMouse(UINT message) {
    return (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

// What lies under the mouse: an item of an open popup (or the popup's edge), a title, nothing.
struct Spot {
    enum class Kind { Nothing, Popup, Item, Title } kind = Kind::Nothing;
    size_t level = 0;
    size_t item = 0;
    int title = 0;
};

class MenuMode final : public InputMode {
public:
    MenuMode(HWND owner, bool withTitles) : owner_(owner), withTitles_(withTitles) {}

    void Take(const MSG& input) override;

    // The title highlighted and, when `drop`, its menu dropped with its first item selected or not.
    void ShowTitle(int title, bool drop, bool selectFirst);
    void DropPopup(HMENU menu, POINT at, bool selectFirst);
    void Hold() { held_ = true; }
    bool Ended() const { return ended_; }
    void Cancel() { End(); }

private:
    struct Level {
        HMENU menu;
        HWND window;
        bool system;
    };

    void Key(BYTE key);
    void Letter(char letter);
    void Mouse(UINT message, POINT at);
    Spot SpotAt(POINT at) const;
    std::vector<int> Titles() const;
    void StepTitle(int step);
    HMENU MenuOfTitle(int title) const;
    RECT TitleRectOnScreen(int title) const;
    void MarkTitle(std::optional<int> title);
    void Drop(HMENU menu, POINT at, bool system, WORD index, bool selectFirst);
    void OpenSubmenu(bool selectFirst);
    void CloseFrom(size_t level);
    void StepItem(int step);
    void ChooseSelected();
    void Choose(const Level& level, const MenuItem& item);
    void End();

    HWND owner_;
    bool withTitles_;
    std::optional<int> title_;
    std::vector<Level> levels_;
    bool held_ = false;
    bool closeOnRelease_ = false;
    bool ended_ = false;
};

void BeginMenuMode(std::unique_ptr<MenuMode> mode) { Users().BeginMode(std::move(mode)); }

MenuMode* OpenMode() { return dynamic_cast<MenuMode*>(Users().mode()); }

std::vector<int> MenuMode::Titles() const {
    std::vector<int> titles;
    if (!withTitles_) return titles;
    if ((GetWindowLong(owner_, GWL_STYLE) & WS_SYSMENU) != 0) titles.push_back(kSystemTitle);
    const INT16 count = GetMenuItemCount(GetMenu(owner_));
    for (int i = 0; i < count; ++i) titles.push_back(i);
    return titles;
}

HMENU MenuMode::MenuOfTitle(int title) const {
    if (title == kSystemTitle) return GetSystemMenu(owner_, 0);
    return GetSubMenu(GetMenu(owner_), static_cast<INT16>(title));
}

RECT MenuMode::TitleRectOnScreen(int title) const {
    const Window* owner = Users().windows().Find(owner_);
    if (owner == nullptr) return {};
    const POINT origin = Users().windows().WindowOriginOnScreen(*owner);
    if (title == kSystemTitle) {
        // A minimized window's icon is its box; the menu opens above it.
        if ((owner->style & WS_MINIMIZE) != 0) return Users().windows().WindowRectOnScreen(*owner);
        return OffsetRectBy(CaptionPartsOf(*owner).menuBox, origin.x, origin.y);
    }
    for (const BarTitle& each : LayOutMenuBar(*owner).titles)
        if (each.position == static_cast<size_t>(title)) return OffsetRectBy(each.rect, origin.x, origin.y);
    return {};
}

void MenuMode::MarkTitle(std::optional<int> title) {
    HMENU bar = GetMenu(owner_);
    if (title_ && *title_ != kSystemTitle) HiliteMenuItem(owner_, bar, static_cast<UINT>(*title_), MF_BYPOSITION);
    title_ = title;
    if (title_ && *title_ != kSystemTitle)
        HiliteMenuItem(owner_, bar, static_cast<UINT>(*title_), MF_BYPOSITION | MF_HILITE);
    // The control-menu box shows inverted while its menu is the one marked.
    Window* owner = Users().windows().Find(owner_);
    const UINT pressed = title_ == kSystemTitle ? HTSYSMENU : 0;
    if (owner == nullptr || (owner->style & WS_MINIMIZE) != 0 || owner->pressedCaptionButton == pressed) return;
    if (owner->pressedCaptionButton != 0 && owner->pressedCaptionButton != HTSYSMENU) return;
    owner->pressedCaptionButton = pressed;
    PaintFrame(owner_);
}

void MenuMode::ShowTitle(int title, bool drop, bool selectFirst) {
    CloseFrom(0);
    MarkTitle(title);
    if (!drop) return;
    HMENU menu = MenuOfTitle(title);
    if (menu == 0) return;
    const RECT place = TitleRectOnScreen(title);
    const Window* owner = Users().windows().Find(owner_);
    const bool aboveIcon = title == kSystemTitle && owner != nullptr && (owner->style & WS_MINIMIZE) != 0;
    POINT at{place.left, place.bottom};
    if (aboveIcon) at.y = static_cast<INT16>(place.top - LayOutPopup(menu).height);
    Drop(menu, at, title == kSystemTitle, static_cast<WORD>(title == kSystemTitle ? 0 : title), selectFirst);
}

void MenuMode::DropPopup(HMENU menu, POINT at, bool selectFirst) { Drop(menu, at, false, 0, selectFirst); }

// The owner may change the menu as it learns that it drops (Visual Basic raises the title's Click).
void MenuMode::Drop(HMENU menu, POINT at, bool system, WORD index, bool selectFirst) {
    if (system) PrepareSystemMenu(owner_);
    SendMessage(owner_, WM_INITMENUPOPUP, menu, static_cast<LPARAM>(MAKELONG(index, system ? 1 : 0)));
    if (ended_ || IsWindow(owner_) == 0 || MenuNamed(menu) == nullptr) return;
    levels_.push_back({menu, OpenPopupWindow(menu, at), system});
    if (selectFirst) StepItem(1);
}

void MenuMode::OpenSubmenu(bool selectFirst) {
    const Level& level = levels_.back();
    const std::optional<size_t> selected = SelectedPopupItem(level.window);
    const Menu* menu = MenuNamed(level.menu);
    if (!selected || menu == nullptr || !menu->items[*selected].IsPopup()) return;
    const RECT row = PopupItemRect(level.window, *selected);
    Drop(menu->items[*selected].popup(), {static_cast<INT16>(row.right - 2), static_cast<INT16>(row.top - 1)},
         level.system, static_cast<WORD>(*selected), selectFirst);
}

void MenuMode::CloseFrom(size_t level) {
    while (levels_.size() > level) {
        DestroyWindow(levels_.back().window);
        levels_.pop_back();
    }
}

// The next item that is no separator, round from the end to the start.
void MenuMode::StepItem(int step) {
    const Level& level = levels_.back();
    const Menu* menu = MenuNamed(level.menu);
    if (menu == nullptr || menu->items.empty()) return;
    const int count = static_cast<int>(menu->items.size());
    const std::optional<size_t> selected = SelectedPopupItem(level.window);
    int at = selected ? static_cast<int>(*selected) : (step > 0 ? -1 : count);
    for (int tried = 0; tried < count; ++tried) {
        at = (at + step + count) % count;
        if (!menu->items[static_cast<size_t>(at)].IsSeparator()) {
            SelectPopupItem(level.window, static_cast<size_t>(at));
            return;
        }
    }
}

void MenuMode::StepTitle(int step) {
    const std::vector<int> titles = Titles();
    if (titles.empty() || !title_) return;
    auto at = std::ranges::find(titles, *title_);
    const auto count = static_cast<std::ptrdiff_t>(titles.size());
    const std::ptrdiff_t position = at == titles.end() ? 0 : at - titles.begin();
    const int next = titles[static_cast<size_t>((position + step + count) % count)];
    ShowTitle(next, !levels_.empty(), true);
}

void MenuMode::ChooseSelected() {
    if (levels_.empty()) {
        if (!title_) return;
        if (MenuOfTitle(*title_) != 0) {
            ShowTitle(*title_, true, true);
            return;
        }
        // A title that drops nothing is a command of its own.
        const Menu* bar = MenuNamed(GetMenu(owner_));
        if (bar != nullptr && *title_ >= 0) Choose({bar->handle, 0, false}, bar->items[static_cast<size_t>(*title_)]);
        return;
    }
    const Level level = levels_.back();
    const std::optional<size_t> selected = SelectedPopupItem(level.window);
    const Menu* menu = MenuNamed(level.menu);
    if (!selected || menu == nullptr) return;
    const MenuItem& item = menu->items[*selected];
    if (item.IsPopup()) OpenSubmenu(true);
    else if (item.IsChoosable()) Choose(level, item);
}

void MenuMode::Choose(const Level& level, const MenuItem& item) {
    if (!item.IsChoosable()) return;
    const WORD id = item.id;
    const bool system = level.system;
    End();
    PostMessage(owner_, system ? WM_SYSCOMMAND : WM_COMMAND, id, 0);
}

void MenuMode::End() {
    if (ended_) return;
    ended_ = true;
    CloseFrom(0);
    if (IsWindow(owner_) != 0) MarkTitle(std::nullopt);
    Users().EndMode();
}

void MenuMode::Take(const MSG& input) {
    if (IsWindow(owner_) == 0) {
        End();
        return;
    }
    if (input.message == WM_KEYDOWN || input.message == WM_SYSKEYDOWN) Key(static_cast<BYTE>(input.wParam));
    else if (IsMouse(input.message)) Mouse(input.message, input.pt);
}

void MenuMode::Key(BYTE key) {
    const bool onTitles = levels_.size() <= 1 && withTitles_;
    switch (key) {
    case VK_MENU:
    case VK_F10:
        Users().keyboard().ForgetAlt();
        End();
        return;
    case VK_ESCAPE:
        if (levels_.empty() || (!withTitles_ && levels_.size() == 1)) End();
        else CloseFrom(levels_.size() - 1);
        return;
    case VK_LEFT:
        if (levels_.size() > 1) CloseFrom(levels_.size() - 1);
        else if (onTitles) StepTitle(-1);
        return;
    case VK_RIGHT:
        if (!levels_.empty()) {
            const Level& level = levels_.back();
            const std::optional<size_t> selected = SelectedPopupItem(level.window);
            const Menu* menu = MenuNamed(level.menu);
            if (selected && menu != nullptr && menu->items[*selected].IsPopup()) {
                OpenSubmenu(true);
                return;
            }
        }
        if (withTitles_) StepTitle(1);
        return;
    case VK_UP:
    case VK_DOWN:
        if (levels_.empty()) ChooseSelected();
        else StepItem(key == VK_UP ? -1 : 1);
        return;
    case VK_RETURN: ChooseSelected(); return;
    default: break;
    }
    const BYTE character = CharacterOfKey(key, Users().keyboard().table());
    if (character > ' ') Letter(static_cast<char>(std::tolower(character)));
}

// On the titles, the title with the letter drops its menu; in a menu, the item with it is chosen,
// or selected in turn when several share it.
void MenuMode::Letter(char letter) {
    if (levels_.empty()) {
        const Menu* bar = MenuNamed(GetMenu(owner_));
        if (bar != nullptr)
            for (size_t i = 0; i < bar->items.size(); ++i)
                if (bar->items[i].Mnemonic() == letter) {
                    ShowTitle(static_cast<int>(i), true, true);
                    return;
                }
        MessageBeep(0);
        return;
    }
    const Level& level = levels_.back();
    const Menu* menu = MenuNamed(level.menu);
    std::vector<size_t> matches;
    for (size_t i = 0; menu != nullptr && i < menu->items.size(); ++i)
        if (menu->items[i].Mnemonic() == letter) matches.push_back(i);
    if (matches.empty()) {
        MessageBeep(0);
        return;
    }
    const std::optional<size_t> selected = SelectedPopupItem(level.window);
    size_t next = matches.front();
    for (size_t match : matches)
        if (selected && match > *selected) {
            next = match;
            break;
        }
    SelectPopupItem(level.window, next);
    if (matches.size() == 1) ChooseSelected();
}

Spot MenuMode::SpotAt(POINT at) const {
    for (size_t level = levels_.size(); level-- > 0;) {
        if (!RectContains(GetWindowRect(levels_[level].window), at)) continue;
        const std::optional<size_t> item = PopupItemAt(levels_[level].window, at);
        if (item) return {Spot::Kind::Item, level, *item, 0};
        return {Spot::Kind::Popup, level, 0, 0};
    }
    for (int title : Titles())
        if (RectContains(TitleRectOnScreen(title), at)) return {Spot::Kind::Title, 0, 0, title};
    return {};
}

void MenuMode::Mouse(UINT message, POINT at) {
    const Spot spot = SpotAt(at);
    const bool press = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_NCLBUTTONDOWN ||
                       message == WM_NCLBUTTONDBLCLK || message == WM_RBUTTONDOWN || message == WM_NCRBUTTONDOWN;
    const bool release =
        message == WM_LBUTTONUP || message == WM_NCLBUTTONUP || message == WM_RBUTTONUP || message == WM_NCRBUTTONUP;
    if (press) held_ = true;
    switch (spot.kind) {
    case Spot::Kind::Item: {
        const HWND popup = levels_[spot.level].window;
        if (SelectedPopupItem(popup) != spot.item) CloseFrom(spot.level + 1);
        SelectPopupItem(popup, spot.item);
        const Menu* menu = MenuNamed(levels_[spot.level].menu);
        const bool submenu = menu != nullptr && menu->items[spot.item].IsPopup();
        if (submenu && (held_ || release) && levels_.size() == spot.level + 1) OpenSubmenu(false);
        else if (release && !submenu) ChooseSelected();
        break;
    }
    case Spot::Kind::Title:
        // A double click on the control-menu box closes the window (restores a minimized one).
        if (spot.title == kSystemTitle && (message == WM_NCLBUTTONDBLCLK || message == WM_LBUTTONDBLCLK)) {
            const bool minimized = IsIconic(owner_) != 0;
            End();
            PostMessage(owner_, WM_SYSCOMMAND, minimized ? SC_RESTORE : SC_CLOSE, 0);
            return;
        }
        if (press && title_ == spot.title && !levels_.empty()) closeOnRelease_ = true;
        else if (press || (spot.title != title_ && (held_ || !levels_.empty()))) ShowTitle(spot.title, true, false);
        if (release && closeOnRelease_) End();
        else if (release && MenuOfTitle(spot.title) == 0) ChooseSelected();
        break;
    case Spot::Kind::Popup: break;
    case Spot::Kind::Nothing:
        if (press || (release && levels_.empty())) End();
        break;
    }
    if (release) {
        held_ = false;
        closeOnRelease_ = false;
    }
}

}  // namespace

void EnterMenuBar(HWND owner, char letter) {
    auto mode = std::make_unique<MenuMode>(owner, true);
    MenuMode& entered = *mode;
    const Menu* bar = MenuNamed(GetMenu(owner));
    const bool system = (GetWindowLong(owner, GWL_STYLE) & WS_SYSMENU) != 0;
    if (letter == 0) {
        if ((bar == nullptr || bar->items.empty()) && !system) return;
        BeginMenuMode(std::move(mode));
        entered.ShowTitle(bar != nullptr && !bar->items.empty() ? 0 : kSystemTitle, false, false);
        return;
    }
    for (size_t i = 0; bar != nullptr && i < bar->items.size(); ++i)
        if (bar->items[i].Mnemonic() == std::tolower(static_cast<unsigned char>(letter))) {
            BeginMenuMode(std::move(mode));
            entered.ShowTitle(static_cast<int>(i), true, true);
            return;
        }
    MessageBeep(0);
}

void EnterMenuBarAt(HWND owner, POINT screen) {
    const Window* window = Users().windows().Find(owner);
    if (window == nullptr) return;
    const std::optional<size_t> title = MenuBarTitleAt(*window, screen);
    if (!title) return;
    auto mode = std::make_unique<MenuMode>(owner, true);
    MenuMode& entered = *mode;
    BeginMenuMode(std::move(mode));
    entered.Hold();
    entered.ShowTitle(static_cast<int>(*title), true, false);
}

void EnterSystemMenu(HWND owner) {
    auto mode = std::make_unique<MenuMode>(owner, true);
    MenuMode& entered = *mode;
    BeginMenuMode(std::move(mode));
    if (GetAsyncKeyState(VK_LBUTTON) < 0) entered.Hold();
    entered.ShowTitle(kSystemTitle, true, GetAsyncKeyState(VK_LBUTTON) >= 0);
}

bool MenuIsOpen() { return OpenMode() != nullptr; }

BOOL TrackPopupMenu(HMENU menu, UINT flags, INT16 x, INT16 y, INT16, HWND owner, SEGPTR) {
    if (MenuNamed(menu) == nullptr || IsWindow(owner) == 0) return 0;
    const INT16 width = LayOutPopup(menu).width;
    if ((flags & TPM_RIGHTALIGN) != 0) x = static_cast<INT16>(x - width);
    else if ((flags & TPM_CENTERALIGN) != 0) x = static_cast<INT16>(x - width / 2);
    auto mode = std::make_unique<MenuMode>(owner, false);
    MenuMode* tracked = mode.get();
    BeginMenuMode(std::move(mode));
    if (GetAsyncKeyState(VK_LBUTTON) < 0) tracked->Hold();
    tracked->DropPopup(menu, {x, y}, false);
    if (tracked->Ended()) return 1;
    // The menu's own loop: the program waits here, its windows painted and its timers ticking.
    while (Users().mode() == tracked) {
        MSG message;
        if (PeekMessage(message, 0, 0, 0, PM_REMOVE) == 0) {
            WaitMessage();
            continue;
        }
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<INT16>(message.wParam));
            tracked->Cancel();
            break;
        }
        TranslateMessage(message);
        DispatchMessage(message);
    }
    return 1;
}

}  // namespace win16
