// Menus: their items, the bar in a window's frame, and a person working them with the keyboard
// and the mouse; and the frame's own boxes and keys (the control-menu box, Alt+F4, minimize,
// maximize, moving and sizing).
#include <algorithm>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/person_at_the_machine.h"
#include "tests/win16/user_machine.h"
#include "win16/gdi/gdi_system.h"
#include "win16/user/keyboard.h"
#include "win16/user/menu_bar.h"
#include "win16/user/menu_mode.h"
#include "win16/user/menus.h"
#include "win16/user/mouse.h"
#include "win16/user/non_client.h"
#include "win16/user/system_menu.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

using namespace win16;

namespace {

constexpr WORD kOpen = 101;
constexpr WORD kSave = 102;
constexpr WORD kRecent = 103;
constexpr WORD kCopy = 201;
constexpr WORD kAbout = 301;

constexpr DWORD kFrame = WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

class UserMenusTest : public UserMachine {
protected:
    UserMenusTest() {
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, kOpen, "&Open...\tCtrl+O");
        AppendMenu(file, MF_STRING | MF_GRAYED, kSave, "&Save");
        AppendMenu(file, MF_SEPARATOR, 0, "");
        recent = CreatePopupMenu();
        AppendMenu(recent, MF_STRING, kRecent, "&1 LEDGER.TXT");
        AppendMenu(file, MF_POPUP, recent, "&Recent");
        HMENU edit = CreatePopupMenu();
        AppendMenu(edit, MF_STRING, kCopy, "&Copy");
        bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, file, "&File");
        AppendMenu(bar, MF_POPUP, edit, "&Edit");
        AppendMenu(bar, MF_STRING, kAbout, "&About");
        window = Make(kFrame, {20, 20, 420, 320}, 0, 0, "Ledger");
        SetMenu(window, bar);
        Pump();
        log.clear();
    }

    void Tap(BYTE key) {
        PressKey(key);
        ReleaseKey(key);
        Pump();
    }
    void WithAlt(BYTE key) {
        PressKey(VK_MENU);
        PressKey(key);
        ReleaseKey(key);
        ReleaseKey(VK_MENU);
        Pump();
    }
    void Click(POINT at) {
        MoveMouse(at);
        PressMouseButton(at);
        ReleaseMouseButton(at);
        Pump();
        Advance(1000);
    }
    POINT TitleAt(size_t position) {
        const Window& found = *machine.user().windows().Find(window);
        const RECT title = LayOutMenuBar(found).titles[position].rect;
        const POINT origin = machine.user().windows().WindowOriginOnScreen(found);
        return {static_cast<INT16>(origin.x + title.left + 3), static_cast<INT16>(origin.y + title.top + 3)};
    }
    // The commands the window was given by its menus, not those that work them.
    std::vector<std::pair<UINT, WPARAM>> Commands() const {
        std::vector<std::pair<UINT, WPARAM>> commands;
        for (const auto& record : log) {
            const WPARAM command = record.wParam & 0xFFF0;
            const bool works = record.message == WM_SYSCOMMAND && (command == SC_KEYMENU || command == SC_MOUSEMENU);
            if (record.window == window && !works && (record.message == WM_COMMAND || record.message == WM_SYSCOMMAND))
                commands.emplace_back(record.message, record.wParam);
        }
        return commands;
    }
    bool Highlighted(UINT title) { return (GetMenuState(bar, title, MF_BYPOSITION) & MF_HILITE) != 0; }

    HMENU bar = 0;
    HMENU recent = 0;
    HWND window = 0;
};

TEST_F(UserMenusTest, ItemsAreFoundByPositionOrByCommandInAnyPopupBelow) {
    HMENU file = GetSubMenu(bar, 0);
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(GetMenuItemID(bar, 2), kAbout);
    EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFFu) << "a title that drops a menu has no command";
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), static_cast<UINT>((4 << 8) | MF_POPUP));
    EXPECT_EQ(CheckMenuItem(bar, kRecent, MF_CHECKED), MF_UNCHECKED) << "found two popups down";
    EXPECT_EQ(GetMenuState(recent, 0, MF_BYPOSITION), MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(bar, kSave, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(CheckMenuItem(bar, 999, MF_CHECKED), -1);
    InsertMenu(file, kSave, MF_BYCOMMAND, 110, "&New");
    ModifyMenu(file, kOpen, MF_BYCOMMAND, kOpen, "&Open");
    EXPECT_EQ(GetMenuString(file, 0, MF_BYPOSITION), "&Open");
    EXPECT_EQ(GetMenuString(file, 1, MF_BYPOSITION), "&New");
    EXPECT_EQ(DeleteMenu(file, 4, MF_BYPOSITION), 1);
    EXPECT_EQ(GetMenuItemCount(recent), -1) << "DeleteMenu destroys the popup";
}

TEST_F(UserMenusTest, TheBarTakesItsRowsFromTheClientAreaAndWrapsWhenNarrow) {
    const RECT frameOnly = machine.user().windows().AreaInsideFrame(*machine.user().windows().Find(window));
    const RECT client = machine.user().windows().ClientArea(*machine.user().windows().Find(window));
    EXPECT_EQ(client.top - frameOnly.top, kMenuBarRowHeight + 1);
    const POINT title = TitleAt(0);
    EXPECT_EQ(machine.gdi().Pixel(static_cast<INT16>(title.x + 40), title.y), GetSysColor(COLOR_MENU));
    EXPECT_EQ(NonClientHitTest(*machine.user().windows().Find(window), title), HTMENU);
    MoveWindow(window, 20, 20, 120, 200, 1);
    const RECT narrow = machine.user().windows().ClientArea(*machine.user().windows().Find(window));
    EXPECT_EQ(narrow.top - frameOnly.top, 2 * kMenuBarRowHeight + 1) << "the titles take two rows";
    SetMenu(window, 0);
    EXPECT_EQ(machine.user().windows().ClientArea(*machine.user().windows().Find(window)).top, frameOnly.top);
}

TEST_F(UserMenusTest, AltHighlightsTheFirstTitleAndTheArrowsAndEnterChooseAnItem) {
    Tap(VK_MENU);
    EXPECT_TRUE(MenuIsOpen());
    EXPECT_TRUE(Highlighted(0));
    Tap(VK_DOWN);
    EXPECT_NE(std::ranges::find_if(log, [](const RecordedMessage& m) { return m.message == WM_INITMENUPOPUP; }),
              log.end());
    Tap(VK_DOWN);  // past the greyed Save to ... Save is selectable, not choosable
    Tap(VK_UP);
    Tap(VK_RETURN);
    EXPECT_FALSE(MenuIsOpen());
    EXPECT_FALSE(Highlighted(0));
    EXPECT_EQ(Commands(), (std::vector<std::pair<UINT, WPARAM>>{{WM_COMMAND, kOpen}}));
}

TEST_F(UserMenusTest, AltAndALetterDropsTheTitlesMenuAndItsItemsLetterChoosesIt) {
    WithAlt('E');
    EXPECT_TRUE(Highlighted(1));
    Tap('C');
    EXPECT_EQ(Commands(), (std::vector<std::pair<UINT, WPARAM>>{{WM_COMMAND, kCopy}}));
    WithAlt('F');
    Tap('S');
    EXPECT_TRUE(MenuIsOpen()) << "a greyed item is not chosen";
    Tap('R');
    Tap(VK_RETURN);
    EXPECT_EQ(Commands().back(), (std::pair<UINT, WPARAM>{WM_COMMAND, kRecent})) << "through the submenu";
    WithAlt('Q');
    EXPECT_FALSE(MenuIsOpen()) << "no title has the letter";
    EXPECT_EQ(machine.user().facts().beeps().size(), 1u);
}

TEST_F(UserMenusTest, EscapeStepsBackAndTheArrowsMoveBetweenTitles) {
    WithAlt('F');
    Tap(VK_RIGHT);
    EXPECT_TRUE(Highlighted(1)) << "the next title's menu drops instead";
    Tap(VK_LEFT);
    Tap(VK_LEFT);
    EXPECT_FALSE(Highlighted(0)) << "left of the first title lies the control-menu box";
    Tap(VK_ESCAPE);
    EXPECT_TRUE(MenuIsOpen());
    Tap(VK_ESCAPE);
    EXPECT_FALSE(MenuIsOpen());
    Tap(VK_MENU);
    Tap(VK_MENU);
    EXPECT_FALSE(MenuIsOpen()) << "Alt again leaves the bar";
    EXPECT_TRUE(Commands().empty());
}

TEST_F(UserMenusTest, TheMouseDropsATitleAndChoosesAnItemOrLeavesWithAClickElsewhere) {
    Click(TitleAt(0));
    EXPECT_TRUE(MenuIsOpen());
    Click({5, 470});
    EXPECT_FALSE(MenuIsOpen());
    Click(TitleAt(1));
    const POINT title = TitleAt(1);
    Click({static_cast<INT16>(title.x + 4), static_cast<INT16>(title.y + kMenuBarRowHeight + 6)});
    EXPECT_EQ(Commands(), (std::vector<std::pair<UINT, WPARAM>>{{WM_COMMAND, kCopy}}));
    Click(TitleAt(2));
    ASSERT_EQ(Commands().size(), 2u);
    EXPECT_EQ(Commands().back(), (std::pair<UINT, WPARAM>{WM_COMMAND, kAbout})) << "a title that is a command";
}

TEST_F(UserMenusTest, ThePopupMenuWaitsWhereItIsDroppedForItsChoice) {
    PersonAtTheMachine person(machine);
    person.steps.push_back([&] {
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(TrackPopupMenu(GetSubMenu(bar, 1), 0, 100, 100, 0, window, 0), 1);
    EXPECT_FALSE(MenuIsOpen());
    Pump();
    EXPECT_EQ(Commands(), (std::vector<std::pair<UINT, WPARAM>>{{WM_COMMAND, kCopy}}));
}

TEST_F(UserMenusTest, TheControlMenuBoxAndAltSpaceDropTheSystemMenuAndCloseCloses) {
    const CaptionParts parts = CaptionPartsOf(*machine.user().windows().Find(window));
    const RECT onScreen = GetWindowRect(window);
    const POINT box{static_cast<INT16>(onScreen.left + parts.menuBox.left + 4),
                    static_cast<INT16>(onScreen.top + parts.menuBox.top + 4)};
    EXPECT_EQ(machine.gdi().Pixel(box.x, box.y), 0xC0C0C0u) << "the box's grey";
    Click(box);
    EXPECT_TRUE(MenuIsOpen());
    EXPECT_EQ(machine.gdi().Pixel(box.x, box.y), 0x3F3F3Fu) << "inverted while its menu is open";
    HMENU system = GetSystemMenu(window, 0);
    EXPECT_EQ(GetMenuState(system, SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED) << "a normal window";
    EXPECT_EQ(GetMenuState(system, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED, 0u);
    Tap(VK_ESCAPE);
    Tap(VK_ESCAPE);
    EXPECT_EQ(machine.gdi().Pixel(box.x, box.y), 0xC0C0C0u);
    WithAlt(VK_SPACE);
    Tap('C');
    EXPECT_EQ(IsWindow(window), 0) << "Close: WM_CLOSE, which the default procedure destroys";
}

TEST_F(UserMenusTest, AltF4AndADoubleClickOnTheBoxClose) {
    HWND second = Make(kFrame, {50, 50, 300, 200}, 0, 0, "Second");
    WithAlt(VK_F4);
    EXPECT_EQ(IsWindow(second), 0);
    EXPECT_EQ(GetActiveWindow(), window) << "the next window takes the activation";
    const RECT onScreen = GetWindowRect(window);
    const POINT box{static_cast<INT16>(onScreen.left + 8), static_cast<INT16>(onScreen.top + 8)};
    MoveMouse(box);
    PressMouseButton(box);
    ReleaseMouseButton(box);
    PressMouseButton(box);
    ReleaseMouseButton(box);
    Pump();
    EXPECT_EQ(IsWindow(window), 0);
}

TEST_F(UserMenusTest, TheCaptionButtonsMinimizeMaximizeAndRestore) {
    const CaptionParts parts = CaptionPartsOf(*machine.user().windows().Find(window));
    auto on = [&](const RECT& part) {
        const RECT frame = GetWindowRect(window);
        return POINT{static_cast<INT16>(frame.left + part.left + 5), static_cast<INT16>(frame.top + part.top + 5)};
    };
    Click(on(parts.maximize));
    EXPECT_NE(IsZoomed(window), 0);
    EXPECT_EQ(GetClientRect(window).right, 640) << "the frame lies beyond the screen's edges";
    EXPECT_EQ(ClientToScreen(window, POINT{0, 0}).x, 0);
    Click(on(CaptionPartsOf(*machine.user().windows().Find(window)).maximize));
    EXPECT_EQ(IsZoomed(window), 0);
    EXPECT_EQ(GetWindowRect(window), (RECT{20, 20, 420, 320}));
    Click(on(parts.minimize));
    EXPECT_NE(IsIconic(window), 0);
    const RECT icon = GetWindowRect(window);
    EXPECT_EQ(icon.right - icon.left, 32);
    EXPECT_GT(icon.top, 400) << "at the bottom of the screen";
    const std::vector<UINT> sizes = [&] {
        std::vector<UINT> kinds;
        for (const auto& record : log)
            if (record.window == window && record.message == WM_SIZE) kinds.push_back(record.wParam);
        return kinds;
    }();
    EXPECT_EQ(sizes, (std::vector<UINT>{SIZE_MAXIMIZED, SIZE_RESTORED, SIZE_MINIMIZED}));
    const POINT onIcon{static_cast<INT16>(icon.left + 10), static_cast<INT16>(icon.top + 10)};
    MoveMouse(onIcon);
    PressMouseButton(onIcon);
    ReleaseMouseButton(onIcon);
    PressMouseButton(onIcon);
    ReleaseMouseButton(onIcon);
    Pump();
    EXPECT_EQ(IsIconic(window), 0) << "a double click on the icon restores";
    EXPECT_FALSE(MenuIsOpen());
}

TEST_F(UserMenusTest, TheCaptionDragsTheWindowAndABorderSizesIt) {
    auto drag = [&](POINT from, POINT to) {
        MoveMouse(from);
        PressMouseButton(from);
        Pump();
        MoveMouse(to);
        Pump();
        ReleaseMouseButton(to);
        Pump();
        Advance(1000);
    };
    drag({200, 30}, {250, 80});
    EXPECT_EQ(GetWindowRect(window), (RECT{70, 70, 470, 370}));
    drag({469, 200}, {449, 200});
    EXPECT_EQ(GetWindowRect(window), (RECT{70, 70, 450, 370})) << "the right border";
    Tap(VK_MENU);
    Tap(VK_LEFT);
    Tap(VK_DOWN);
    Tap('M');
    Tap(VK_UP);
    Tap(VK_RETURN);
    EXPECT_EQ(GetWindowRect(window), (RECT{70, 62, 450, 362})) << "Move from the system menu, by the keys";
}

}  // namespace
