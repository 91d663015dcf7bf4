#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/vudazo/forms_fixture.h"
#include "tests/vudazo/forms_rings.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/objects.h"

namespace forms_test {
namespace {

using win16::COLORREF;
using win16::POINT;
using win16::RECT;

constexpr COLORREF kUntouched = win16::RGB(1, 2, 3);  // what every pixel not drawn keeps

class BordersTest : public FormsFixture {
protected:
    BordersTest() {
        form = MakeForm(kFormRect);
        formControl = Control(form);
        Pump();
        liveObjectsAtStart = machine.gdi().LiveObjects();
    }

    void TearDown() override {
        EXPECT_EQ(machine.gdi().LiveObjects(), liveObjectsAtStart) << "a pen or other object was left behind";
        int open = 0;
        for (win16::HDC dc = 0x8000; dc != 0; ++dc) open += win16::FindContext(dc) != nullptr ? 1 : 0;
        EXPECT_EQ(open, 0) << "a device context was not released";
    }

    // Paints the whole screen kUntouched, then makes the call.
    void Draw(const std::string& name, const std::vector<std::string>& arguments) {
        FillScreen();
        Call(name, arguments);
    }

    void FillScreen() {
        win16::HDC dc = win16::GetDC(0);
        win16::HBRUSH brush = win16::CreateSolidBrush(kUntouched);
        win16::FillRect(dc, RECT{0, 0, ScreenWidth(), ScreenHeight()}, brush);
        win16::DeleteObject(brush);
        win16::ReleaseDC(0, dc);
    }

    std::vector<COLORREF> Screen() {
        std::vector<COLORREF> pixels;
        for (win16::INT16 y = 0; y < ScreenHeight(); ++y)
            for (win16::INT16 x = 0; x < ScreenWidth(); ++x) pixels.push_back(machine.gdi().Pixel(x, y));
        return pixels;
    }

    void ExpectScreen(const Pixels& expected) {
        int wrong = 0;
        for (win16::INT16 y = 0; y < ScreenHeight(); ++y) {
            for (win16::INT16 x = 0; x < ScreenWidth(); ++x) {
                auto found = expected.find({x, y});
                COLORREF want = found == expected.end() ? kUntouched : found->second;
                COLORREF got = machine.gdi().Pixel(x, y);
                if (got != want && ++wrong <= 8)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << got << ", not " << want;
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    COLORREF PixelOf(int x, int y) {
        return machine.gdi().Pixel(static_cast<win16::INT16>(x), static_cast<win16::INT16>(y));
    }

    win16::INT16 ScreenWidth() const { return machine.configuration().gdi.width; }
    win16::INT16 ScreenHeight() const { return machine.configuration().gdi.height; }

    // A child of the form with a one-pixel border; its client area in the form's client
    // coordinates.
    win16::HWND MakeControl(const std::string& className, RECT& client) {
        win16::HWND control =
            MakeWindow(className, win16::WS_CHILD | win16::WS_VISIBLE | win16::WS_BORDER, {50, 40, 150, 120}, form);
        Pump();
        POINT corner = win16::ScreenToClient(form, win16::ClientToScreen(control, POINT{0, 0}));
        RECT size = win16::GetClientRect(control);
        client = {corner.x, corner.y, static_cast<win16::INT16>(corner.x + size.right),
                  static_cast<win16::INT16>(corner.y + size.bottom)};
        return control;
    }

    static constexpr RECT kFormRect{20, 30, 420, 330};
    static constexpr POINT kFormOrigin{20, 30};
    win16::HWND form = 0;
    std::string formControl;
    int liveObjectsAtStart = 0;
};

TEST_F(BordersTest, EmbossAndPressDrawTheOneInchSquareWithTheirCornersAndColoursSwapped) {
    struct Case {
        const char* function;
        bool raised;
    };
    for (const Case& c : {Case{"EMBOSSFRM", true}, Case{"EMPRESSFRM", false}}) {
        SCOPED_TRACE(c.function);
        Draw(c.function, {formControl, "0", "0", "1440", "1440", "1"});

        Pixels expected;
        AddRing(expected, {0, 0, 96, 96}, c.raised, kFormOrigin, kFormRect);
        ExpectScreen(expected);
        COLORREF first = c.raised ? kWhite : kGrey;
        COLORREF second = c.raised ? kGrey : kWhite;
        EXPECT_EQ(PixelOf(20, 30), first);        // the top left corner
        EXPECT_EQ(PixelOf(20 + 50, 30), first);   // top edge
        EXPECT_EQ(PixelOf(20, 30 + 50), first);   // left edge
        EXPECT_EQ(PixelOf(20 + 96, 30), second);  // the other three corners
        EXPECT_EQ(PixelOf(20, 30 + 96), second);
        EXPECT_EQ(PixelOf(20 + 96, 30 + 96), second);
        EXPECT_EQ(PixelOf(20 + 96, 30 + 50), second);  // right edge
        EXPECT_EQ(PixelOf(20 + 50, 30 + 96), second);  // bottom edge
    }
}

TEST_F(BordersTest, FurtherTwipsRingsLieOnePixelFurtherOutEach) {
    // Top 300, left 600, bottom 900, right 1500 twips: 20, 40, 60 and 100 pixels.
    Draw("EMBOSSFRM", {formControl, "300", "600", "900", "1500", "3"});

    Pixels expected;
    for (int i = 0; i < 3; ++i) AddRing(expected, {40 - i, 20 - i, 100 + i, 60 + i}, true, kFormOrigin, kFormRect);
    ExpectScreen(expected);
}

TEST_F(BordersTest, ACountOfZeroDrawsNothingAnywhereAndMinusOneNothingAroundTwips) {
    RECT client;
    std::string box = Control(MakeControl("FormsTestSurface", client));
    const std::vector<std::pair<std::string, std::vector<std::string>>> calls = {
        {"EMBOSSFRM", {formControl, "0", "0", "1440", "1440", "0"}},
        {"EMBOSSFRM", {formControl, "0", "0", "1440", "1440", "-1"}},
        {"EMPRESSFRM", {formControl, "0", "0", "1440", "1440", "-1"}},
        {"CONVEXFRM", {formControl, "0"}},
        {"CONCAVEFRM", {formControl, "0"}},
        {"CONVEXCTL", {box, "0"}},
        {"CONCAVECTL", {box, "0"}},
    };
    for (const auto& [function, arguments] : calls) {
        SCOPED_TRACE(function + " " + arguments.back());
        Draw(function, arguments);
        ExpectScreen({});
    }
}

TEST_F(BordersTest, FormRingsRunInwardFromTheEdgeOfTheClientArea) {
    Draw("CONVEXFRM", {formControl, "2"});
    Pixels raised;
    for (int i = 0; i < 2; ++i) AddRing(raised, {i, i, 399 - i, 299 - i}, true, kFormOrigin, kFormRect);
    ExpectScreen(raised);

    Draw("CONCAVEFRM", {formControl, "1"});
    Pixels sunken;
    AddRing(sunken, {0, 0, 399, 299}, false, kFormOrigin, kFormRect);
    ExpectScreen(sunken);
}

TEST_F(BordersTest, ControlRingsStartWhereTheClassOfTheControlSays) {
    struct Case {
        const char* className;
        const char* function;
        int start;  // of the first ring, from the client area's top left corner
        int end;    // from its bottom right corner, one pixel beyond the area
        bool raised;
    };
    const Case cases[] = {
        {"ThunderPicture", "CONVEXCTL", -2, 1, true},    // two pixels outside the client area
        {"ThunderFrame", "CONVEXCTL", -1, 0, true},      // just outside it
        {"FormsTestSurface", "CONVEXCTL", 0, -1, true},  // on its own outermost pixels
        {"FormsTestSurface", "CONCAVECTL", 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + c.function);
        RECT client;
        win16::HWND window = MakeControl(c.className, client);
        Draw(c.function, {Control(window), "2"});

        Pixels expected;
        for (int i = 0; i < 2; ++i) {
            AddRing(expected,
                    {client.left + c.start - i, client.top + c.start - i, client.right + c.end + i,
                     client.bottom + c.end + i},
                    c.raised, kFormOrigin, kFormRect);
        }
        ExpectScreen(expected);
        win16::DestroyWindow(window);
    }
}

TEST_F(BordersTest, AHiddenControlGetsNoBorderWhateverItsPropertyTenHolds) {
    RECT client;
    win16::HWND window = MakeControl("ThunderPicture", client);
    win16::ShowWindow(window, win16::SW_HIDE);
    std::string hidden = Control(window);
    services.clear();

    Draw("CONVEXCTL", {hidden, "3"});

    ExpectScreen({});
    EXPECT_EQ(services, std::vector{vbapi::HostService::GetControlWindow});
}

TEST_F(BordersTest, AControlCountOfMinusOneRunsThroughAllRingsAndWrapsRoundInsideTheControl) {
    RECT client;
    std::string box = Control(MakeControl("FormsTestSurface", client));
    // The 65535th and last ring, number 65534, is ring -2 in 16 bits: two pixels inside the first.
    Pixels innermost;
    AddRing(innermost, {client.left + 2, client.top + 2, client.right - 3, client.bottom - 3}, true, kFormOrigin,
            kFormRect);

    Draw("CONVEXCTL", {box, "1000"});
    for (const auto& [at, colour] : innermost) EXPECT_EQ(PixelOf(at.first, at.second), kUntouched);

    Draw("CONVEXCTL", {box, "-1"});
    for (const auto& [at, colour] : innermost)
        EXPECT_EQ(PixelOf(at.first, at.second), colour) << at.first << ", " << at.second;
}

TEST_F(BordersTest, AFormCountOfMinusOneIsTakenAsUnsigned) {
    Draw("CONVEXFRM", {formControl, "-1"});
    std::vector<COLORREF> allRings = Screen();
    EXPECT_NE(std::count(allRings.begin(), allRings.end(), kUntouched), static_cast<long>(allRings.size()));

    // Every ring beyond the 32767th lies outside the client area.
    Draw("CONVEXFRM", {formControl, "32767"});
    EXPECT_EQ(Screen(), allRings);
}

}  // namespace
}  // namespace forms_test
