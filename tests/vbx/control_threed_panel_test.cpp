// SSPanel and SSFrame of THREED.VBX: their starting values, the bevels, outline and border in
// pixels, the caption's nine places and its 3-D shading, the flood bar and its percentage, the
// sizes AutoSize gives, and controls held inside them.
#include <gtest/gtest.h>

#include <string>

#include "tests/vbx/control_library_fixture.h"

namespace {

using win16::COLORREF;
using win16::RECT;

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kDarkGrey = 0x808080;
constexpr COLORREF kLightGrey = 0xC0C0C0;
constexpr COLORREF kBlue = 0xFF0000;

class ThreedPanelTest : public ControlLibraryFixture {
protected:
    ThreedPanelTest() : ControlLibraryFixture("THREED.VBX") {}

    // Panel1, 100 by 40 pixels.
    void LoadPanel(const std::string& extra) {
        LoadForm(" Begin SSPanel Panel1\n  Left = 150\n  Top = 150\n  Width = 1500\n  Height = 600\n" + extra +
                 " End\n");
    }
    // Its client area's width and height in pixels.
    std::pair<int, int> PanelSize() {
        const RECT client = win16::GetClientRect(Get("Panel1").window);
        return {client.right, client.bottom};
    }
};

TEST_F(ThreedPanelTest, StartsAsTheDesignerPlacesIt) {
    LoadPanel("");
    const std::pair<const char*, int32_t> expected[] = {
        {"Alignment", 7},
        {"AutoSize", 0},
        {"BevelInner", 0},
        {"BevelOuter", 2},
        {"BevelWidth", 1},
        {"BorderWidth", 3},
        {"FloodColor", static_cast<int32_t>(kBlue)},
        {"FloodPercent", 0},
        {"FloodShowPct", -1},
        {"FloodType", 0},
        {"Font3D", 0},
        {"Outline", 0},
        {"RoundedCorners", -1},
        {"ShadowColor", 0},
        {"BackColor", static_cast<int32_t>(kLightGrey)},
        {"ForeColor", 0},
    };
    for (const auto& [property, value] : expected) EXPECT_EQ(Number("Panel1", property), value) << property;
    EXPECT_EQ(std::get<std::string>(Property("Panel1", "Caption")), "");
}

TEST_F(ThreedPanelTest, BevelsBorderAndOutlineLieWherePropertiesSay) {
    struct Case {
        const char* lines;
        int x, y;
        COLORREF colour;
        const char* what;
    };
    const Case cases[] = {
        {"", 0, 0, kWhite, "raised outer bevel, lit at the top left"},
        {"", 99, 39, kDarkGrey, "its shadow at the bottom right"},
        {"", 4, 4, kLightGrey, "no inner bevel by default"},
        {"  BevelInner = 1\n", 4, 4, kDarkGrey, "an inset inner bevel a border of 3 inside, shaded at the top left"},
        {"  BevelInner = 1\n", 95, 35, kWhite, "and lit at the bottom right"},
        {"  BevelOuter = 1\n", 0, 0, kDarkGrey, "an inset outer bevel"},
        {"  BevelWidth = 3\n", 2, 2, kWhite, "a bevel three pixels wide"},
        {"  BevelWidth = 3\n", 3, 3, kLightGrey, "and no wider"},
        {"  ShadowColor = 1\n", 99, 39, kBlack, "a black shadow"},
        {"  Outline = -1\n", 1, 0, kBlack, "the outline round it"},
        {"  Outline = -1\n", 0, 0, kLightGrey, "its corners rounded off"},
        {"  Outline = -1\n  RoundedCorners = 0\n", 0, 0, kBlack, "square corners"},
        {"  Outline = -1\n", 1, 1, kWhite, "the bevel inside the outline"},
        {"  BackColor = &H000000FF&\n", 50, 20, 0x0000FF, "the panel in its BackColor"},
    };
    for (const Case& each : cases) {
        LoadPanel(each.lines);
        EXPECT_EQ(Pixel("Panel1", each.x, each.y), each.colour) << each.what;
        host.forms().Unload(*host.forms().forms().back());
    }
}

TEST_F(ThreedPanelTest, TheCaptionTakesTheNinePlacesOfAlignment) {
    for (int alignment = 0; alignment <= 8; ++alignment) {
        LoadPanel("  Caption = \"Ab\"\n  Alignment = " + std::to_string(alignment) + "\n");
        const RECT text = Extent("Panel1", kBlack);
        ASSERT_NE(text.right, 0) << alignment;
        const int middleX = (text.left + text.right) / 2;
        const int middleY = (text.top + text.bottom) / 2;
        const int column = alignment / 3;  // left, right, centred
        const int row = alignment % 3;     // top, middle, bottom
        EXPECT_EQ(column == 0, middleX < 30) << alignment;
        EXPECT_EQ(column == 1, middleX > 70) << alignment;
        EXPECT_EQ(column == 2, middleX > 40 && middleX < 60) << alignment;
        EXPECT_EQ(row == 0, middleY < 15) << alignment;
        EXPECT_EQ(row == 2, middleY > 25) << alignment;
        host.forms().Unload(*host.forms().forms().back());
    }
}

TEST_F(ThreedPanelTest, Font3DShadesTheCaptionLitOrInset) {
    LoadPanel("  Caption = \"HHHH\"\n  BevelOuter = 0\n  Font3D = 1\n");
    const RECT text = Extent("Panel1", kBlack);
    const RECT light = Extent("Panel1", kWhite);
    EXPECT_EQ(light.left, text.left - 1) << "raised: the light a pixel above and to the left";
    EXPECT_EQ(light.top, text.top - 1);
    EXPECT_EQ(Extent("Panel1", kDarkGrey).right, 0) << "light shading has no shadow";

    Set("Panel1", "Font3D", 4);
    const RECT inset = Extent("Panel1", kWhite);
    EXPECT_EQ(inset.left, text.left + 1) << "inset: the light below and to the right";
    EXPECT_EQ(Extent("Panel1", kDarkGrey).left, text.left - 1) << "heavy shading: the shadow on the other side";
}

TEST_F(ThreedPanelTest, TheFloodBarFillsByFloodPercentAndShowsIt) {
    LoadPanel("  FloodType = 1\n  FloodPercent = 50\n  FloodShowPct = 0\n  Caption = \"hidden\"\n");
    // Inside the outer bevel and the border: 4 to 96 across.
    EXPECT_EQ(Pixel("Panel1", 5, 20), kBlue);
    EXPECT_EQ(Pixel("Panel1", 49, 20), kBlue);
    EXPECT_EQ(Pixel("Panel1", 51, 20), kLightGrey);
    EXPECT_EQ(Extent("Panel1", kBlack).right, 0) << "a flooded panel shows no caption";

    struct Case {
        int type, x, y;
        COLORREF colour;
    };
    const Case cases[] = {{2, 94, 20, kBlue}, {2, 5, 20, kLightGrey}, {3, 50, 5, kBlue},  {3, 50, 34, kLightGrey},
                          {4, 50, 34, kBlue}, {4, 50, 5, kLightGrey}, {5, 50, 20, kBlue}, {5, 5, 5, kLightGrey}};
    for (const Case& each : cases) {
        Set("Panel1", "FloodType", each.type);
        EXPECT_EQ(Pixel("Panel1", each.x, each.y), each.colour) << each.type << " at " << each.x << "," << each.y;
    }

    Set("Panel1", "FloodType", 1);
    Set("Panel1", "FloodShowPct", -1);
    const RECT onBar = Extent("Panel1", kLightGrey);  // the text in BackColor over the bar
    EXPECT_LT(onBar.left, 50) << "the percentage in BackColor where the bar lies under it";
    EXPECT_GT(Extent("Panel1", kBlack).right, 50) << "and in ForeColor beside it";
    Set("Panel1", "FloodPercent", 150);
    EXPECT_EQ(Pixel("Panel1", 94, 20), kBlue) << "beyond 100 the bar stays full";
}

TEST_F(ThreedPanelTest, HoldsControlsAndFitsItsChildWithAutoSize3) {
    LoadForm(
        " Begin SSPanel Panel1\n  Left = 150\n  Top = 150\n  Width = 1500\n  Height = 600\n  AutoSize = 3\n"
        "  Begin SSPanel Inner\n   Left = 0\n   Top = 0\n   Width = 300\n   Height = 300\n  End\n End\n");
    EXPECT_EQ(win16::GetParent(Get("Inner").window), Get("Panel1").window);
    EXPECT_EQ(PlaceInParent(Get("Inner").window), (RECT{4, 4, 96, 36}));
}

TEST_F(ThreedPanelTest, AutoSize1FitsThePanelsWidthToItsCaption) {
    LoadPanel("  Caption = \"HHHH\"\n  AutoSize = 1\n");
    const int oneLine = PanelSize().first;
    const RECT text = Extent("Panel1", kBlack);
    EXPECT_EQ(PanelSize().second, 40) << "AutoSize 1 keeps the height";
    EXPECT_LT(oneLine, 100);
    EXPECT_GE(text.left, 5) << "the caption inside the bevel, the border and a pixel";
    EXPECT_LE(text.right, oneLine - 5);
    EXPECT_LE(oneLine - (text.right - text.left), 14) << "and no more room than that";
    SetProperty("Panel1", "Caption", vbhost::PropertyValue(std::string("HHHHHHHH")));
    const int longer = PanelSize().first;
    EXPECT_GT(longer, oneLine + 10) << "a longer caption widens it";
    Set("Panel1", "BorderWidth", 10);
    EXPECT_EQ(PanelSize().first, longer + 14) << "and a wider border, on both sides";
}

TEST_F(ThreedPanelTest, AutoSize2FitsThePanelsHeightToItsCaptionWrapped) {
    LoadPanel("  Caption = \"HH HH HH HH HH HH\"\n  AutoSize = 2\n");
    const auto [width, wrapped] = PanelSize();
    EXPECT_EQ(width, 100) << "AutoSize 2 keeps the width";
    const RECT lines = Extent("Panel1", kBlack);
    EXPECT_GE(lines.top, 5);
    EXPECT_LE(lines.bottom, wrapped - 5);
    Set("Panel1", "Width", 4500);
    EXPECT_LT(PanelSize().second, wrapped) << "wider, the caption wraps into fewer lines";
    EXPECT_EQ(Number("Panel1", "Height"), PanelSize().second * 15);
}

TEST_F(ThreedPanelTest, AlignedPanelsSpanTheTopOrTheBottomOfTheForm) {
    LoadForm(
        " Begin SSPanel Toolbar\n  Left = 300\n  Top = 300\n  Width = 900\n  Height = 450\n  Align = 1\n End\n"
        " Begin SSPanel Status\n  Height = 300\n  Align = 2\n End\n");
    const win16::RECT client = win16::GetClientRect(Get("Form1").window);
    EXPECT_EQ(PlaceInParent(Get("Toolbar").window), (RECT{0, 0, client.right, 30}));
    EXPECT_EQ(PlaceInParent(Get("Status").window),
              (RECT{0, static_cast<win16::INT16>(client.bottom - 20), client.right, client.bottom}));
    SetProperty("Form1", "Width", vbhost::PropertyValue(int32_t{4500}));
    win16::DispatchWaitingMessages();
    const win16::RECT narrower = win16::GetClientRect(Get("Form1").window);
    EXPECT_LT(narrower.right, client.right);
    EXPECT_EQ(PlaceInParent(Get("Toolbar").window).right, narrower.right) << "and follow the form's size";
}

TEST_F(ThreedPanelTest, ClicksOnAPanelRaiseItsClick) {
    LoadPanel("");
    Click("Panel1");
    EXPECT_EQ(events, std::vector<std::string>{"Panel1_Click"});
}

class ThreedFrameTest : public ThreedPanelTest {};

TEST_F(ThreedFrameTest, AnEtchedOrRaisedLineWithItsCaption) {
    const char* frame = " Begin SSFrame Frame1\n  Left = 150\n  Top = 150\n  Width = 1500\n  Height = 900\n";
    LoadForm(std::string(frame) + "  Caption = \"Hi\"\n End\n");
    const RECT text = Extent("Frame1", kBlack);
    const int line = Extent("Frame1", kDarkGrey).top;
    EXPECT_GT(line, text.top) << "the line through the middle of the caption";
    EXPECT_LT(line, text.bottom);
    EXPECT_EQ(Pixel("Frame1", 0, line), kDarkGrey) << "etched: the shadow outside";
    EXPECT_EQ(Pixel("Frame1", 1, line + 1), kWhite) << "the light inside it";
    EXPECT_EQ(Pixel("Frame1", 3, line), kDarkGrey) << "left of the caption";
    EXPECT_NE(Pixel("Frame1", text.left, line), kDarkGrey) << "the caption interrupts the line";
    EXPECT_LT(text.left, 20);

    Set("Frame1", "ShadowStyle", 1);
    EXPECT_EQ(Pixel("Frame1", 0, line), kWhite) << "raised: the light outside";
    Set("Frame1", "Alignment", 1);
    EXPECT_GT(Extent("Frame1", kBlack).left, 70) << "at the right";
    Set("Frame1", "Alignment", 2);
    const RECT centred = Extent("Frame1", kBlack);
    EXPECT_NEAR((centred.left + centred.right) / 2, 50, 3) << "in the middle";
}

}  // namespace
