// The Color dialog in the machine's windows, answered by a person: the basic colours drawn in
// their grid, the one given chosen at first with CC_RGBINIT, a click or a double click choosing,
// OK and Escape.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/host_fixture.h"
#include "tests/support/person_at_the_machine.h"
#include "win16/commdlg/common_dialogs.h"
#include "win16/commdlg/windowed_colour_dialog.h"
#include "win16/gdi/gdi_system.h"
#include "win16/user/keyboard.h"
#include "win16/user/mouse.h"
#include "win16/user/windows.h"

namespace {

using win16::COLORREF;
using win16::HWND;

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

class ColourDialogTest : public HostFixture {
protected:
    // The swatches of the active dialog, basic colours first, then the custom ones.
    static std::vector<HWND> Swatches() {
        std::vector<HWND> found;
        for (HWND child = win16::GetWindow(win16::GetActiveWindow(), win16::GW_CHILD); child != 0;
             child = win16::GetWindow(child, win16::GW_HWNDNEXT))
            if (win16::GetClassName(child) == "ColorSwatch") found.insert(found.begin(), child);  // newest on top
        return found;
    }
    COLORREF Pixel(HWND window, win16::INT16 x, win16::INT16 y) {
        const win16::POINT at = win16::ClientToScreen(window, win16::POINT{x, y});
        return machine.gdi().Pixel(at.x, at.y);
    }
    static void Click(HWND window) {
        const win16::POINT at = win16::ClientToScreen(window, win16::POINT{10, 10});
        win16::PressMouseButton(at);
        win16::ReleaseMouseButton(at);
    }

    win16::ColourDialog dialog;
    PersonAtTheMachine person{machine};
};

TEST_F(ColourDialogTest, ShowsTheBasicAndCustomColoursAndAnswersTheOneClicked) {
    person.steps.push_back([&] {
        EXPECT_EQ(win16::GetWindowText(win16::GetActiveWindow()), "Color");
        const std::vector<HWND> swatches = Swatches();
        ASSERT_EQ(swatches.size(), 64u) << "48 basic, 16 custom";
        for (size_t i = 0; i < 48; ++i) EXPECT_EQ(Pixel(swatches[i], 12, 10), win16::kBasicColours[i]) << i;
        EXPECT_EQ(Pixel(swatches[56], 12, 10), 0xFFFFFFu) << "custom colours start white";
        EXPECT_EQ(Pixel(swatches[8], 3, 3), 0x808080u) << "each in a grey frame";
        EXPECT_EQ(Pixel(swatches[8], 0, 0), 0xFFFFFFu) << "none chosen yet";
        Click(swatches[28]);
        win16::PressKey(win16::VK_RETURN);
    });
    dialog.colour = kRed;
    ASSERT_TRUE(win16::ChooseColor(dialog));
    EXPECT_EQ(dialog.colour, kBlue) << "the fifth row's fifth colour";
}

TEST_F(ColourDialogTest, RgbInitChoosesTheColourGivenAndEscapeKeepsIt) {
    person.steps.push_back([&] {
        const std::vector<HWND> swatches = Swatches();
        EXPECT_EQ(Pixel(swatches[8], 0, 0), 0x000000u) << "red chosen: framed in black";
        EXPECT_EQ(Pixel(swatches[9], 0, 0), 0xFFFFFFu);
        Click(swatches[0]);
        win16::PressKey(win16::VK_ESCAPE);
    });
    dialog.colour = kRed;
    dialog.flags = win16::CC_RGBINIT;
    EXPECT_FALSE(win16::ChooseColor(dialog));
    EXPECT_EQ(dialog.colour, kRed);

    person.steps.push_back([&] {
        const std::vector<HWND> swatches = Swatches();
        Click(swatches[40]);
        Click(swatches[40]);  // a double click answers
    });
    ASSERT_TRUE(win16::ChooseColor(dialog));
    EXPECT_EQ(dialog.colour, 0x000000u);

    // A key at a time: each goes to the window that has the focus when it is pressed.
    for (win16::BYTE key : {win16::VK_TAB, win16::VK_TAB, win16::VK_RIGHT, win16::VK_DOWN, win16::VK_DOWN,
                            win16::VK_LEFT, win16::VK_LEFT, win16::VK_RETURN})
        person.steps.push_back([key] { win16::PressKey(key); });
    dialog.colour = kRed;
    ASSERT_TRUE(win16::ChooseColor(dialog));
    EXPECT_EQ(dialog.colour, 0x000080u) << "Tab past OK and Cancel to red, then right, down twice, left to the edge";

    person.steps.push_back([] { win16::PressKey(win16::VK_RETURN); });
    dialog.colour = 0x123456;
    ASSERT_TRUE(win16::ChooseColor(dialog));
    EXPECT_EQ(dialog.colour, 0x123456u) << "a colour not in the grid, none chosen: kept";
}

}  // namespace
