// SSCommand, SSCheck, SSOption and SSRibbon of THREED.VBX: the events of clicks and keys in
// order, Value as the program sets and reads it, and the pixels of each state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vbx/control_library_fixture.h"
#include "vbhost/forms/pictures.h"
#include "win16/gdi/bitmaps.h"
#include "win16/user/windows.h"

namespace {

using win16::COLORREF;
using win16::RECT;
using Events = std::vector<std::string>;

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kDarkGrey = 0x808080;
constexpr COLORREF kLightGrey = 0xC0C0C0;

std::string Block(const std::string& className, const std::string& name, int top, const std::string& extra = "") {
    return " Begin " + className + " " + name + "\n  Left = 150\n  Top = " + std::to_string(top) +
           "\n  Width = 1500\n  Height = 450\n" + extra + " End\n";
}

class ThreedButtonsTest : public ControlLibraryFixture {
protected:
    ThreedButtonsTest() : ControlLibraryFixture("THREED.VBX") {}

    // A bitmap of 8 by 8 pixels of one colour, as a picture the host holds.
    int32_t PictureOf(COLORREF colour) {
        std::vector<COLORREF> pixels(64, colour);
        vbhost::Picture picture;
        picture.image = win16::CreateBitmapOf(8, 8, pixels);
        picture.width = picture.height = 8;
        return host.forms().pictures().Add(std::move(picture));
    }
};

TEST_F(ThreedButtonsTest, ACommandButtonIsClickedWhereThePressIsLetGo) {
    LoadForm(Block("SSCommand", "Command1", 150, "  Caption = \"OK\"\n"));
    Click("Command1");
    EXPECT_EQ(events, Events{"Command1_Click"});

    events.clear();
    Press("Command1");
    EXPECT_EQ(Pixel("Command1", 1, 1), kDarkGrey) << "held down: the shadow at the top left";
    Release("Command1", 200, 5);
    EXPECT_EQ(events, Events{}) << "let go outside it";
    EXPECT_EQ(Pixel("Command1", 1, 1), kWhite) << "raised again";
    EXPECT_EQ(Pixel("Command1", 0, 0), kLightGrey) << "the outline's corner left out";
    EXPECT_EQ(Pixel("Command1", 1, 0), kBlack) << "the outline";
    EXPECT_EQ(Pixel("Command1", 98, 28), kDarkGrey) << "a bevel of two at the bottom right";
    EXPECT_EQ(Pixel("Command1", 97, 27), kDarkGrey);

    Key(win16::VK_SPACE);
    EXPECT_EQ(events, Events{"Command1_Click"}) << "Space, with the focus the click gave it";

    events.clear();
    Set("Command1", "Value", -1);
    EXPECT_EQ(events, Events{"Command1_Click"}) << "Value = True clicks it";
    EXPECT_EQ(Number("Command1", "Value"), 0) << "and reads False again";
}

TEST_F(ThreedButtonsTest, PicturesShowInTheMiddleAsTheButtonsStateSays) {
    constexpr COLORREF kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;
    LoadForm(Block("SSCommand", "Command1", 150) + Block("SSRibbon", "Ribbon1", 750));
    Set("Command1", "Picture", PictureOf(kRed));
    EXPECT_EQ(Extent("Command1", kRed), (RECT{46, 11, 54, 19})) << "in the middle of 100 by 30";
    Press("Command1");
    EXPECT_EQ(Extent("Command1", kRed), (RECT{47, 12, 55, 20})) << "held: a pixel down and right";
    Release("Command1");

    Set("Ribbon1", "PictureUp", PictureOf(kGreen));
    EXPECT_EQ(Extent("Ribbon1", kGreen).right - Extent("Ribbon1", kGreen).left, 8);
    Set("Ribbon1", "PictureDnChange", 2);
    Set("Ribbon1", "Value", -1);
    EXPECT_EQ(Extent("Ribbon1", kGreen).right, 0) << "down: PictureUp inverted";
    EXPECT_EQ(Extent("Ribbon1", 0xFF00FF).right - Extent("Ribbon1", 0xFF00FF).left, 8);
    Set("Ribbon1", "PictureDn", PictureOf(kBlue));
    EXPECT_EQ(Extent("Ribbon1", kBlue), (RECT{47, 12, 55, 20})) << "PictureDn when there is one";
}

TEST_F(ThreedButtonsTest, AutoSizeStretchesThePictureOrFitsTheButtonToIt) {
    constexpr COLORREF kRed = 0x0000FF;
    LoadForm(Block("SSCommand", "Command1", 150, "  AutoSize = 1\n"));
    Set("Command1", "Picture", PictureOf(kRed));
    EXPECT_EQ(Extent("Command1", kRed), (RECT{3, 3, 97, 27})) << "1: the picture fills it inside the bevel";
    Press("Command1");
    EXPECT_EQ(Extent("Command1", kRed), (RECT{4, 4, 98, 28})) << "held: moved a pixel down and right";
    Release("Command1");

    Set("Command1", "AutoSize", 2);
    EXPECT_EQ(win16::GetClientRect(Get("Command1").window), (RECT{0, 0, 14, 14}))
        << "2: the picture's 8 by 8 with the bevel of 2 and the outline round it";
    EXPECT_EQ(Number("Command1", "Width"), 14 * 15);
    EXPECT_EQ(Extent("Command1", kRed), (RECT{3, 3, 11, 11}));
    Set("Command1", "BevelWidth", 4);
    EXPECT_EQ(win16::GetClientRect(Get("Command1").window), (RECT{0, 0, 18, 18}));
}

TEST_F(ThreedButtonsTest, ADisabledButtonTakesNoClickAndGreysItsCaption) {
    LoadForm(Block("SSCommand", "Command1", 150, "  Caption = \"OK\"\n  Enabled = 0\n"));
    Click("Command1");
    EXPECT_EQ(events, Events{"Form_Click"}) << "the form under it takes the click";
    EXPECT_EQ(Extent("Command1", kBlack).right, 100) << "only the outline is black";
}

TEST_F(ThreedButtonsTest, ACheckBoxTogglesAndReportsItsValue) {
    LoadForm(Block("SSCheck", "Check1", 150, "  Caption = \"Bold\"\n  Value = -1\n"));
    EXPECT_EQ(events, Events{}) << "the form file's Value raises no Click";
    EXPECT_EQ(Pixel("Check1", 2, 10), kBlack) << "checked: the cross in the box";
    Click("Check1");
    EXPECT_EQ(Number("Check1", "Value"), 0);
    EXPECT_EQ(Pixel("Check1", 2, 10), kWhite) << "unchecked";
    EXPECT_EQ(Pixel("Check1", 0, 8), kDarkGrey) << "the sunken box";
    Key(win16::VK_SPACE);
    Set("Check1", "Value", 0);
    EXPECT_EQ(events, (Events{"Check1_Click 0", "Check1_Click -1", "Check1_Click 0"}))
        << "Click with the new Value, for the mouse, the key and the program";

    Set("Check1", "Alignment", 1);
    EXPECT_GT(Extent("Check1", kDarkGrey).left, 80) << "Alignment 1: the box at the right";
}

TEST_F(ThreedButtonsTest, OptionButtonsOfOneContainerTurnEachOtherOff) {
    LoadForm(Block("SSOption", "Option1", 150, "  Value = -1\n") + Block("SSOption", "Option2", 750) +
             " Begin SSPanel Panel1\n  Left = 3000\n  Top = 150\n  Width = 1800\n  Height = 1200\n" +
             Block("SSOption", "Apart", 150, "  Value = -1\n") + " End\n");
    Click("Option2");
    EXPECT_EQ(Number("Option1", "Value"), 0);
    EXPECT_EQ(Number("Option2", "Value"), -1);
    EXPECT_EQ(Number("Apart", "Value"), -1) << "another container's option stays on";
    Click("Option2");
    EXPECT_EQ(events, Events{"Option2_Click -1"}) << "Click for the one turned on, once";
    EXPECT_EQ(Pixel("Option2", 5, 13), kBlack) << "the dot";
    EXPECT_EQ(Pixel("Option1", 5, 13), kWhite);
    Set("Option1", "Value", -1);
    EXPECT_EQ(Number("Option2", "Value"), 0) << "the program's choice turns the others off too";
}

TEST_F(ThreedButtonsTest, RibbonButtonsStayDownAndGroupByNumber) {
    LoadForm(Block("SSRibbon", "Bold", 150) + Block("SSRibbon", "Left", 750, "  GroupNumber = 1\n  Value = -1\n") +
             Block("SSRibbon", "Right", 1350, "  GroupNumber = 1\n"));
    EXPECT_EQ(Pixel("Left", 1, 1), kDarkGrey) << "down: inset";
    EXPECT_EQ(Pixel("Bold", 1, 1), kWhite) << "up: raised";
    Click("Bold");
    Click("Bold");
    Click("Right");
    Click("Right");
    EXPECT_EQ(events, (Events{"Bold_Click -1", "Bold_Click 0", "Right_Click -1", "Left_Click 0"}))
        << "group 0 toggles; in a group the one pressed goes down and the other up, and stays down";
    EXPECT_EQ(Number("Right", "Value"), -1);

    Set("Right", "GroupAllowAllUp", -1);
    events.clear();
    Click("Right");
    EXPECT_EQ(events, Events{"Right_Click 0"}) << "GroupAllowAllUp lets the last one up";
}

}  // namespace
