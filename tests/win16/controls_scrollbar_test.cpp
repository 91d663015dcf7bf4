#include <gtest/gtest.h>

#include "tests/win16/controls_machine.h"
#include "win16/user/controls/scrollbar.h"
#include "win16/user/timers.h"

using namespace win16;

namespace {

// A bar 200 pixels long and 17 across: arrows over 0-16 and 183-199, a 17-pixel box on a
// 149-pixel run between them.
class ScrollBarTest : public ControlsMachine {
protected:
    HWND MakeBar(DWORD style) {
        RECT rect = (style & SBS_VERT) != 0 ? RECT{10, 10, 27, 210} : RECT{10, 10, 210, 27};
        HWND bar = Control("scrollbar", style, rect);
        SetScrollRange(bar, SB_CTL, 0, 100, 0);
        SetScrollPos(bar, SB_CTL, 50, 0);
        log.clear();
        return bar;
    }
    struct Told {
        UINT message;
        WORD code;
        INT16 position;
        bool operator==(const Told&) const = default;
    };
    std::vector<Told> Notifications(HWND bar) {
        std::vector<Told> told;
        for (const auto& record : log) {
            if (record.window != form || (record.message != WM_HSCROLL && record.message != WM_VSCROLL)) continue;
            EXPECT_EQ(HIWORD(static_cast<DWORD>(record.lParam)), bar) << "the bar's window in the high word";
            auto position = static_cast<INT16>(LOWORD(static_cast<DWORD>(record.lParam)));
            told.push_back({record.message, record.wParam, position});
        }
        log.clear();
        return told;
    }
    // The bar's middle across.
    static INT16 Across() { return 8; }
};

TEST_F(ScrollBarTest, EachAreaSendsItsCodeThenEndScroll) {
    for (DWORD style : {SBS_HORZ, SBS_VERT}) {
        HWND bar = MakeBar(style);
        UINT message = style == SBS_VERT ? WM_VSCROLL : WM_HSCROLL;
        struct Case {
            INT16 along;
            WORD code;
        };
        // The box lies at 17 + 50 * 149 / 100 = 91 to 108.
        for (Case c : {Case{5, SB_LINEUP}, Case{195, SB_LINEDOWN}, Case{40, SB_PAGEUP}, Case{150, SB_PAGEDOWN}}) {
            if (style == SBS_VERT) Click(bar, Across(), c.along);
            else Click(bar, c.along, Across());
            EXPECT_EQ(Notifications(bar), (std::vector<Told>{{message, c.code, 50}, {message, SB_ENDSCROLL, 50}}))
                << "at " << c.along << (style == SBS_VERT ? " down" : " across");
        }
        DestroyWindow(bar);
    }
}

TEST_F(ScrollBarTest, HoldingAnArrowRepeatsItsStep) {
    HWND bar = MakeBar(SBS_HORZ);
    POINT arrow = ClientToScreen(bar, POINT{195, Across()});
    PressMouseButton(arrow);
    Pump();
    RunFor(*clock, std::chrono::milliseconds(650));
    ReleaseMouseButton(arrow);
    Pump();
    std::vector<Told> expected(4, Told{WM_HSCROLL, SB_LINEDOWN, 50});
    expected.push_back({WM_HSCROLL, SB_ENDSCROLL, 50});
    EXPECT_EQ(Notifications(bar), expected) << "at once, after 400 ms, then every 100 ms";
    RunFor(*clock, std::chrono::milliseconds(1000));
    EXPECT_TRUE(Notifications(bar).empty()) << "let go, it stops";
}

TEST_F(ScrollBarTest, HoldingAPageAreaRepeatsUntilTheBoxReachesThePointer) {
    HWND bar = MakeBar(SBS_HORZ);
    handlers[WM_HSCROLL] = [bar](HWND, WPARAM code, LPARAM) {
        if (code == SB_PAGEDOWN) SetScrollPos(bar, SB_CTL, static_cast<INT16>(GetScrollPos(bar, SB_CTL) + 10), 1);
        return 0;
    };
    POINT page = ClientToScreen(bar, POINT{150, Across()});
    PressMouseButton(page);
    Pump();
    RunFor(*clock, std::chrono::milliseconds(2000));
    ReleaseMouseButton(page);
    Pump();
    // At 80 the box covers 136 to 153, under the pointer.
    EXPECT_EQ(Notifications(bar), (std::vector<Told>{{WM_HSCROLL, SB_PAGEDOWN, 50},
                                                     {WM_HSCROLL, SB_PAGEDOWN, 60},
                                                     {WM_HSCROLL, SB_PAGEDOWN, 70},
                                                     {WM_HSCROLL, SB_ENDSCROLL, 80}}));
}

TEST_F(ScrollBarTest, DraggingTheBoxTracksThenSetsThePosition) {
    HWND bar = MakeBar(SBS_HORZ);
    Drag(bar, {100, Across()}, {130, Across()});
    auto told = Notifications(bar);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].code, SB_THUMBTRACK);
    EXPECT_EQ(told[0].position, 70) << "the box moved to 121: (121 - 17) * 100 / 149 = 69.8, rounded";
    EXPECT_EQ(told[1], (Told{WM_HSCROLL, SB_THUMBPOSITION, told[0].position}));
    EXPECT_EQ(told[2].code, SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50) << "the parent moves the box, not the bar";

    Drag(bar, {100, Across()}, {400, Across()});
    told = Notifications(bar);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[1], (Told{WM_HSCROLL, SB_THUMBPOSITION, 100})) << "beyond the end is the range's end";
    Drag(bar, {100, Across()}, {100, Across()});
    told = Notifications(bar);
    EXPECT_EQ(told, (std::vector<Told>{{WM_HSCROLL, SB_THUMBPOSITION, 50}, {WM_HSCROLL, SB_ENDSCROLL, 50}}))
        << "no track without a move";
}

TEST_F(ScrollBarTest, RangeAndPositionStayConsistent) {
    HWND bar = MakeBar(SBS_HORZ);
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 500, 1), 50);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 100);
    SetScrollRange(bar, SB_CTL, 10, 40, 1);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 40) << "the position moves into the new range";
    SEGPTR minimum = Buffer(2);
    SEGPTR maximum = Buffer(2);
    GetScrollRange(bar, SB_CTL, minimum, maximum);
    EXPECT_EQ(FarReadWord(minimum), 10);
    EXPECT_EQ(FarReadWord(maximum), 40);
    EXPECT_EQ(GetScrollPos(form, SB_VERT), 0) << "a window without a bar of its own";
    EXPECT_EQ(SetScrollPos(form, SB_VERT, 5, 1), 0);
    EXPECT_EQ(SetScrollPos(form, SB_CTL, 5, 1), 0);
    EXPECT_EQ(GetScrollPos(form, SB_CTL), 0) << "a window that is no scroll bar keeps no position";
}

TEST_F(ScrollBarTest, TheBoxIsDrawnAtThePosition) {
    HWND bar = MakeBar(SBS_HORZ);
    SetScrollPos(bar, SB_CTL, 0, 1);
    Pump();
    EXPECT_EQ(Pixel(bar, 17, Across()), kBlack) << "the box's edge next to the left arrow";
    EXPECT_EQ(Pixel(bar, 100, Across()), kGrey) << "the track";
    SetScrollPos(bar, SB_CTL, 100, 1);
    Pump();
    EXPECT_EQ(Pixel(bar, 17, Across()), kGrey);
    EXPECT_EQ(Pixel(bar, 166, Across()), kBlack) << "the box's edge at the right end";
    EXPECT_EQ(Pixel(bar, 7, 8), kBlack) << "the arrow's head";
    SetScrollRange(bar, SB_CTL, 0, 0, 1);
    Pump();
    EXPECT_EQ(Pixel(bar, 166, Across()), kGrey) << "an empty range shows no box";
}

}  // namespace
