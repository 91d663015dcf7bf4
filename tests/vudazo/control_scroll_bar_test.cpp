// EHScroll and EVScroll on a form: their starting values, the five properties the control stores
// itself, the parent's scroll notifications with the Change and Changing events they raise, and
// the built-in scroll bar driven with the mouse.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/vbhost/forms_fixture.h"
#include "win16/user/controls/scrollbar.h"

namespace {

using win16::INT16;
using win16::WORD;

constexpr const char* kForm = R"(VERSION 1.00
Begin Form Form1
   Begin EHScroll EHScroll1
      Width = 3000
      Height = 255
   End
   Begin EVScroll EVScroll1
      Left = 3000
      Width = 255
      Height = 3000
   End
End
)";

// The five properties as the program reads them.
struct Values {
    int32_t min;
    int32_t max;
    int32_t value;
    int32_t smallChange;
    int32_t largeChange;
    bool operator==(const Values&) const = default;
};

class ScrollBarControlTest : public FormsFixture {
protected:
    ScrollBarControlTest() {
        host.forms().SetEventHandler([this](vbhost::Control&, const std::string& procedure, std::span<int32_t>) {
            if (!procedure.starts_with("Form_")) events.push_back(procedure);
        });
    }
    ~ScrollBarControlTest() override {
        while (!host.forms().forms().empty()) host.forms().Unload(*host.forms().forms().back());
    }

    int32_t Number(const std::string& bar, const std::string& property) {
        return std::get<int32_t>(Property(bar, property));
    }

    Values Read(const std::string& bar) {
        return {Number(bar, "Min"), Number(bar, "Max"), Number(bar, "Value"), Number(bar, "SmallChange"),
                Number(bar, "LargeChange")};
    }

    // The range and position of the window's scroll bar.
    std::pair<std::pair<INT16, INT16>, INT16> Box(const std::string& bar) {
        win16::HWND window = Get(bar).window;
        return {win16::GetScrollRange(window, win16::SB_CTL), win16::GetScrollPos(window, win16::SB_CTL)};
    }

    // What the built-in bar tells the form, horizontal or vertical as the bar is.
    void Notify(const std::string& bar, WORD code, WORD position) {
        win16::HWND window = Get(bar).window;
        const win16::UINT message = bar.starts_with("EV") ? win16::WM_VSCROLL : win16::WM_HSCROLL;
        win16::SendMessage(Get("Form1").window, message, code,
                           static_cast<win16::LPARAM>(win16::MAKELONG(position, window)));
    }

    void Mouse(const std::string& bar, win16::UINT message, INT16 x) {
        win16::SendMessage(Get(bar).window, message, 0,
                           static_cast<win16::LPARAM>(win16::MAKELONG(static_cast<WORD>(x), 8)));
    }

    std::vector<std::string> events;
};

TEST_F(ScrollBarControlTest, StartsWithTheFullRangeAndOneChange) {
    Load(kForm);
    for (const char* bar : {"EHScroll1", "EVScroll1"}) {
        SCOPED_TRACE(bar);
        EXPECT_EQ(Read(bar), (Values{0, 32767, 0, 1, 100}));
        EXPECT_EQ(Box(bar), std::make_pair(std::make_pair(INT16{0}, INT16{32767}), INT16{0}));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"EHScroll1_Change", "EVScroll1_Change"}));
}

TEST_F(ScrollBarControlTest, TheFormFilesValuesAreStoredByTheControl) {
    Load(R"(VERSION 1.00
Begin Form Form1
   Begin EHScroll EHScroll1
      Min = 10
      Max = 200
      Value = 5
      SmallChange = 3
      LargeChange = 40
   End
End
)");
    EXPECT_EQ(Read("EHScroll1"), (Values{10, 200, 10, 3, 40}));
    EXPECT_EQ(Box("EHScroll1"), std::make_pair(std::make_pair(INT16{10}, INT16{200}), INT16{10}));
    // One Change from the starting values, one from the Value line.
    EXPECT_EQ(events, (std::vector<std::string>{"EHScroll1_Change", "EHScroll1_Change"}));
}

TEST_F(ScrollBarControlTest, AssignmentsKeepTheRangeInOrderAndOnlyValueRaisesChange) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int32_t>> assignments;
        Values expected;
        int changes;
    };
    const Case cases[] = {
        {"Max moves Value to it", {{"Max", 50}}, {0, 50, 50, 1, 100}, 0},
        {"Min above Max exchanges them", {{"Max", 50}, {"Min", 60}}, {50, 60, 60, 1, 100}, 0},
        {"Max below Min exchanges them", {{"Min", 60}, {"Max", 50}}, {50, 60, 50, 1, 100}, 0},
        {"Value within the range", {{"Value", 123}}, {0, 32767, 123, 1, 100}, 1},
        {"a negative Value is above Max", {{"Value", -1}}, {0, 32767, 32767, 1, 100}, 1},
        {"Value below Min", {{"Min", 10}, {"Value", 5}}, {10, 32767, 10, 1, 100}, 1},
        {"Value above Max", {{"Max", 90}, {"Value", 91}}, {0, 90, 90, 1, 100}, 1},
        {"a negative Max is limited", {{"Max", -1}}, {0, 32767, 32767, 1, 100}, 0},
        {"a negative Min is limited too", {{"Min", -1}}, {32767, 32767, 32767, 1, 100}, 0},
        {"a negative LargeChange is limited", {{"LargeChange", -1}}, {0, 32767, 0, 1, 32767}, 0},
        {"SmallChange as it is", {{"SmallChange", -5}}, {0, 32767, 0, -5, 100}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Load(kForm);
        events.clear();
        for (const auto& [property, value] : each.assignments) SetProperty("EHScroll1", property, value);
        EXPECT_EQ(Read("EHScroll1"), each.expected);
        EXPECT_EQ(events, std::vector<std::string>(static_cast<size_t>(each.changes), "EHScroll1_Change"));
        // The scroll box follows Value even where no event is raised.
        EXPECT_EQ(Box("EHScroll1"), std::make_pair(std::make_pair(static_cast<INT16>(each.expected.min),
                                                                  static_cast<INT16>(each.expected.max)),
                                                   static_cast<INT16>(each.expected.value)));
        host.forms().Unload(*host.forms().forms().back());
    }
}

TEST_F(ScrollBarControlTest, ScrollNotificationsStepValueAndRaiseTheirEvents) {
    struct Case {
        const char* name;
        Values start;
        WORD code;
        WORD position;
        int32_t value;
        std::vector<std::string> events;
    };
    const std::vector<std::string> change{"Change"};
    const std::vector<std::string> none;
    const Case cases[] = {
        {"line down at Max", {0, 32767, 32767, 1, 100}, win16::SB_LINEDOWN, 0, 32767, change},
        {"line down", {0, 500, 100, 7, 100}, win16::SB_LINEDOWN, 0, 107, change},
        {"line down stops at Max", {0, 35, 30, 10, 100}, win16::SB_LINEDOWN, 0, 35, change},
        {"line up at Min 0", {0, 32767, 0, 1, 100}, win16::SB_LINEUP, 0, 0, change},
        {"line up", {10, 100, 30, 10, 100}, win16::SB_LINEUP, 0, 20, change},
        {"line up that would pass Min", {10, 100, 15, 10, 100}, win16::SB_LINEUP, 0, 15, change},
        {"page up", {10, 500, 150, 1, 100}, win16::SB_PAGEUP, 0, 50, change},
        {"page up stops at Min", {10, 500, 60, 1, 100}, win16::SB_PAGEUP, 0, 10, change},
        {"page down", {0, 500, 20, 1, 100}, win16::SB_PAGEDOWN, 0, 120, change},
        {"page down stops at Max", {0, 150, 100, 1, 100}, win16::SB_PAGEDOWN, 0, 150, change},
        {"page down at the top of the whole range", {0, 32767, 32700, 1, 32767}, win16::SB_PAGEDOWN, 0, 32767, change},
        {"top", {10, 500, 60, 1, 100}, win16::SB_TOP, 0, 10, change},
        {"bottom", {10, 500, 60, 1, 100}, win16::SB_BOTTOM, 0, 500, change},
        {"dragging the box", {0, 500, 60, 1, 100}, win16::SB_THUMBTRACK, 77, 77, {"Changing"}},
        {"releasing the box", {0, 500, 60, 1, 100}, win16::SB_THUMBPOSITION, 77, 60, none},
        {"end of scrolling", {0, 500, 60, 1, 100}, win16::SB_ENDSCROLL, 77, 60, none},
    };
    Load(kForm);
    for (const char* bar : {"EHScroll1", "EVScroll1"}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(bar) + ": " + each.name);
            SetProperty(bar, "Max", 32767);
            SetProperty(bar, "Min", each.start.min);
            SetProperty(bar, "Max", each.start.max);
            SetProperty(bar, "SmallChange", each.start.smallChange);
            SetProperty(bar, "LargeChange", each.start.largeChange);
            SetProperty(bar, "Value", each.start.value);
            events.clear();
            Notify(bar, each.code, each.position);
            EXPECT_EQ(Number(bar, "Value"), each.value);
            EXPECT_EQ(Box(bar).second, each.value);
            std::vector<std::string> expected;
            for (const std::string& event : each.events) expected.push_back(std::string(bar) + "_" + event);
            EXPECT_EQ(events, expected);
        }
    }
}

TEST_F(ScrollBarControlTest, TheMouseStepsAndDragsTheBuiltInBar) {
    // 200 pixels long, 17 thick: arrows of 17 at each end; with Max 149 the box moves one
    // position a pixel.
    Load(R"(VERSION 1.00
Begin Form Form1
   Begin EHScroll EHScroll1
      Width = 3000
      Height = 255
      Max = 149
      Value = 0
   End
End
)");
    events.clear();
    Mouse("EHScroll1", win16::WM_LBUTTONDOWN, 190);  // the right arrow
    Mouse("EHScroll1", win16::WM_LBUTTONUP, 190);
    EXPECT_EQ(Number("EHScroll1", "Value"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"EHScroll1_Change"}));

    events.clear();
    Mouse("EHScroll1", win16::WM_LBUTTONDOWN, 20);  // the box, which starts at 18
    Mouse("EHScroll1", win16::WM_MOUSEMOVE, 40);
    Mouse("EHScroll1", win16::WM_MOUSEMOVE, 60);
    Mouse("EHScroll1", win16::WM_LBUTTONUP, 60);
    EXPECT_EQ(Number("EHScroll1", "Value"), 41);
    EXPECT_EQ(Box("EHScroll1").second, 41);
    // A drag ends without Change.
    EXPECT_EQ(events, (std::vector<std::string>{"EHScroll1_Changing", "EHScroll1_Changing"}));
}

}  // namespace
