// The MDI client: which of its document windows is active, Ctrl+F6's round of them, and the
// places cascading and tiling give them.
#include <gtest/gtest.h>

#include <vector>

#include "tests/win16/user_machine.h"
#include "win16/user/keyboard.h"
#include "win16/user/mdi_client.h"
#include "win16/user/menu_mode.h"
#include "win16/user/system_facts.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

using namespace win16;

namespace {

constexpr DWORD kDocument =
    WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;

class UserMdiTest : public UserMachine {
protected:
    UserMdiTest() {
        frame = Make(WS_VISIBLE | WS_CAPTION | WS_THICKFRAME, {0, 0, 600, 400}, 0, 0, "Frame");
        client = CreateMdiClient(frame, {0, 0, 400, 300});
        for (int i = 0; i < 3; ++i) {
            documents.push_back(Make(kDocument, {10, 10, 200, 150}, client));
            MdiActivate(client, documents.back());
        }
        Pump();
        log.clear();
    }

    RECT Place(HWND window) {
        const Window* found = machine.user().windows().Find(window);
        return found->rect;
    }

    HWND frame = 0;
    HWND client = 0;
    std::vector<HWND> documents;
};

TEST_F(UserMdiTest, ActivatingTellsBothChildrenAndRaisesTheNewOne) {
    MdiActivate(client, documents[0]);
    EXPECT_EQ(MdiActiveChild(client), documents[0]);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].window, documents[2]);
    EXPECT_EQ(log[0].message, WM_MDIACTIVATE);
    EXPECT_EQ(log[0].wParam, 0);
    EXPECT_EQ(log[1].window, documents[0]);
    EXPECT_EQ(log[1].wParam, 1);
    EXPECT_EQ(machine.user().windows().Find(client)->children.back(), documents[0]);

    // A window that is not one of the client's children changes nothing.
    MdiActivate(client, frame);
    EXPECT_EQ(MdiActiveChild(client), documents[0]);
}

TEST_F(UserMdiTest, NextVisitsEachChildInTurn) {
    std::vector<HWND> visited;
    for (int i = 0; i < 4; ++i) {
        MdiNext(client);
        visited.push_back(MdiActiveChild(client));
    }
    EXPECT_EQ(visited, (std::vector<HWND>{documents[1], documents[0], documents[2], documents[1]}));
}

TEST_F(UserMdiTest, CascadeAndTilePlaceTheChildren) {
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    MdiCascade(client);
    for (int i = 0; i < 3; ++i) {
        const RECT place = Place(documents[static_cast<size_t>(i)]);
        EXPECT_EQ(place.left, i * step);
        EXPECT_EQ(place.top, i * step);
        EXPECT_EQ(place.right, 400 - (2 - i) * step);
        EXPECT_EQ(place.bottom, 300 - (2 - i) * step);
    }

    // The active child comes first: at the top, or on the left.
    MdiTile(client, true);
    EXPECT_EQ(Place(documents[2]).top, 0);
    EXPECT_EQ(Place(documents[1]).top, 100);
    EXPECT_EQ(Place(documents[0]).bottom, 300);
    EXPECT_EQ(Place(documents[0]).right, 400);
    MdiTile(client, false);
    EXPECT_EQ(Place(documents[2]).left, 0);
    EXPECT_EQ(Place(documents[1]).left, 133);
    EXPECT_EQ(Place(documents[0]).right, 400);
    EXPECT_EQ(Place(documents[0]).bottom, 300);
}

// Alt+- drops the active document's own system menu, whose Minimize makes it an icon.
TEST_F(UserMdiTest, AltMinusDropsTheActiveDocumentsSystemMenu) {
    SetFocus(documents[2]);
    PressKey(VK_MENU);
    PressKey(0xBD);
    ReleaseKey(0xBD);
    ReleaseKey(VK_MENU);
    Pump();
    EXPECT_TRUE(MenuIsOpen());
    PressKey('N');
    ReleaseKey('N');
    Pump();
    EXPECT_FALSE(MenuIsOpen());
    EXPECT_NE(IsIconic(documents[2]), 0);
    EXPECT_EQ(IsIconic(frame), 0);
}

TEST_F(UserMdiTest, DestroyingTheActiveChildActivatesTheNextOne) {
    DestroyWindow(documents[2]);
    EXPECT_EQ(MdiActiveChild(client), documents[1]);
}

}  // namespace
