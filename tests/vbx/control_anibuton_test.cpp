// AniPushButton of ANIBUTON.VBX: frames from the form's stash, each cycle's frames and Value on
// clicks and keys, frames played at Speed over machine time with the Click after them, pictures
// added at run time, and ClickFilter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vbx/bitmap_file.h"
#include "tests/vbx/control_library_fixture.h"
#include "win16/gdi/bitmaps.h"

namespace {

using win16::COLORREF;
using Events = std::vector<std::string>;

constexpr COLORREF kFrameColours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};

// A stash entry of frames of 8 by 6 pixels, frame i all of kFrameColours[i].
std::string FramesEntry(int count) {
    std::string entry;
    for (int i = 0; i < count; ++i) {
        entry += std::string(6, '\0');
        entry += BitmapFile(8, 6, [&](int, int) { return kFrameColours[i]; }).substr(14);  // no file header
    }
    return entry + "\xFF\xFF" + std::string(4, '\0');
}

std::string Button(const std::string& extra) {
    return " Begin AniPushButton Button1\n  Left = 150\n  Top = 150\n  Width = 600\n  Height = 450\n"
           "  Picture = FORM1.FRX:0000\n" +
           extra + " End\n";
}

class AnimatedButtonTest : public ControlLibraryFixture {
protected:
    AnimatedButtonTest() : ControlLibraryFixture("ANIBUTON.VBX") {}

    void LoadButton(const std::string& extra, int frames = 4) { LoadFormWithStash(Button(extra), FramesEntry(frames)); }
    // The frame on the screen, by its colour at the middle of the control; -1 for none.
    int ShownFrame() {
        const COLORREF middle = Pixel("Button1", 20, 15);
        for (int i = 0; i < 4; ++i)
            if (kFrameColours[i] == middle) return i + 1;
        return -1;
    }
};

TEST_F(AnimatedButtonTest, TheFramesComeFromTheStashAndAutosizeFitsTheControlToThem) {
    LoadButton("  PictDrawMode = 1\n");
    EXPECT_EQ(Pixel("Button1", 4, 3), kFrameColours[0]);
    EXPECT_EQ(Number("Button1", "Width"), 8 * 15);
    EXPECT_EQ(Number("Button1", "Height"), 6 * 15);
}

TEST_F(AnimatedButtonTest, AnimatedPlaysTheFirstHalfDownAndTheRestUp) {
    LoadButton("");
    Press("Button1", 20, 15);
    EXPECT_EQ(ShownFrame(), 3) << "frames 2 and 3 as it goes down, of four";
    EXPECT_EQ(events, Events{});
    Release("Button1", 20, 15);
    EXPECT_EQ(ShownFrame(), 1) << "frame 4 and back to 1 as it comes up";
    EXPECT_EQ(events, Events{"Button1_Click"});

    events.clear();
    Press("Button1", 20, 15);
    Release("Button1", 200, 15);
    EXPECT_EQ(events, Events{}) << "let go away from it";
    EXPECT_EQ(ShownFrame(), 1);

    Key(win16::VK_SPACE);
    EXPECT_EQ(events, Events{"Button1_Click"}) << "Space, with the focus the click gave it";
}

TEST_F(AnimatedButtonTest, MultistateStepsThroughItsFramesAndValueNamesOne) {
    LoadButton("  Cycle = 1\n  Value = 2\n", 3);
    EXPECT_EQ(ShownFrame(), 2) << "the form file's Value, without a Click";
    EXPECT_EQ(events, Events{});
    Click("Button1", 20, 15);
    EXPECT_EQ(Number("Button1", "Value"), 3);
    EXPECT_EQ(ShownFrame(), 3);
    Click("Button1", 20, 15);
    EXPECT_EQ(Number("Button1", "Value"), 1) << "round to the first";
    EXPECT_EQ(ShownFrame(), 1);
    Set("Button1", "Value", 3);
    EXPECT_EQ(ShownFrame(), 3);
    EXPECT_EQ(events, (Events{"Button1_Click", "Button1_Click", "Button1_Click"}));
}

TEST_F(AnimatedButtonTest, TwoStatePlaysIntoItsOnStateAndBackOut) {
    LoadButton("  Cycle = 2\n");
    Click("Button1", 20, 15);
    EXPECT_EQ(Number("Button1", "Value"), 2);
    EXPECT_EQ(ShownFrame(), 3) << "on: frame half + 1";
    Click("Button1", 20, 15);
    EXPECT_EQ(Number("Button1", "Value"), 1);
    EXPECT_EQ(ShownFrame(), 1);
    EXPECT_EQ(events, (Events{"Button1_Click", "Button1_Click"}));
}

TEST_F(AnimatedButtonTest, AtSpeedTheFramesPlayOverTimeAndTheClickComesAfterThem) {
    LoadButton("  Speed = 100\n");
    Press("Button1", 20, 15);
    EXPECT_EQ(ShownFrame(), 2);
    clock->Advance(std::chrono::milliseconds(100));
    win16::DispatchWaitingMessages();
    EXPECT_EQ(ShownFrame(), 3);
    win16::POINT at = Screen("Button1", 20, 15);
    win16::ReleaseMouseButton(at);
    win16::DispatchWaitingMessages();
    EXPECT_EQ(ShownFrame(), 4);
    EXPECT_EQ(events, Events{}) << "not yet";
    clock->Advance(std::chrono::milliseconds(100));
    win16::DispatchWaitingMessages();
    EXPECT_EQ(ShownFrame(), 1);
    EXPECT_EQ(events, Events{"Button1_Click"});
}

TEST_F(AnimatedButtonTest, APictureSetAtRunTimeIsTheFrameThatFrameNames) {
    LoadButton("  Cycle = 1\n", 1);
    vbhost::Picture blue;
    blue.image = win16::CreateBitmapOf(8, 6, std::vector<COLORREF>(48, kFrameColours[2]));
    blue.width = 8;
    blue.height = 6;
    const int32_t handle = host.forms().pictures().Add(std::move(blue));
    Set("Button1", "Frame", 2);
    Set("Button1", "Picture", handle);
    EXPECT_EQ(Number("Button1", "Picture"), handle);
    Click("Button1", 20, 15);
    EXPECT_EQ(ShownFrame(), 3) << "the new second frame, in blue";
    Set("Button1", "Frame", 1);
    EXPECT_NE(Number("Button1", "Picture"), handle);
}

TEST_F(AnimatedButtonTest, ClickFilterLetsOnlyThePictureTakeTheClick) {
    LoadButton("  ClickFilter = 2\n  Width = 1500\n");
    Click("Button1", 2, 2);
    EXPECT_EQ(events, Events{}) << "beside the picture";
    Click("Button1", 50, 15);
    EXPECT_EQ(events, Events{"Button1_Click"});
    Set("Button1", "SpecialOp", 1);
    EXPECT_EQ(events, (Events{"Button1_Click", "Button1_Click"})) << "SpecialOp 1 clicks it";
    EXPECT_EQ(Number("Button1", "SpecialOp"), 0);
}

}  // namespace
