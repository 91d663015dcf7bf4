#include <gtest/gtest.h>

#include "tests/win16/user_machine.h"
#include "win16/gdi/bitmaps.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/raster_operations.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

using namespace win16;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class UserPaintingTest : public UserMachine {
protected:
    UserPaintingTest() {
        WindowClass blue;
        blue.name = "Blue";
        blue.procedure = recorder;
        blue.background = CreateSolidBrush(kBlue);
        RegisterClass(blue);
        startingObjects = machine.gdi().LiveObjects();
    }
    ~UserPaintingTest() override { EXPECT_EQ(machine.gdi().LiveObjects(), startingObjects); }

    HWND MakeBlue(DWORD style, RECT rect, HWND parent = 0) {
        return CreateWindow("Blue", "", style, rect.left, rect.top, static_cast<INT16>(rect.right - rect.left),
                            static_cast<INT16>(rect.bottom - rect.top), parent, 0);
    }

    // Paints the target's whole client area red in WM_PAINT.
    void PaintRed(HWND target) {
        handlers[WM_PAINT] = [target](HWND window, WPARAM, LPARAM) {
            if (window != target) return DefWindowProc(window, WM_PAINT, 0, 0);
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, paint);
            HBRUSH red = CreateSolidBrush(kRed);
            FillRect(dc, GetClientRect(window), red);
            DeleteObject(red);
            EndPaint(window, paint);
            return 0;
        };
    }

    COLORREF Pixel(INT16 x, INT16 y) { return machine.gdi().Pixel(x, y); }

    int startingObjects = 0;
};

TEST_F(UserPaintingTest, PaintWaitsUntilNothingElseDoes) {
    HWND window = Make(WS_VISIBLE, {0, 0, 50, 50});
    PostMessage(window, WM_USER, 0, 0);
    PostMessage(window, WM_USER + 1, 0, 0);
    log.clear();
    Pump();
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_USER, WM_USER + 1, WM_PAINT, WM_ERASEBKGND}));
    EXPECT_EQ(Pump(), 0) << "BeginPaint emptied the update area";
}

TEST_F(UserPaintingTest, EraseComesOnlyAfterAnErasingInvalidation) {
    HWND window = Make(WS_VISIBLE, {0, 0, 50, 50});
    Pump();
    log.clear();
    InvalidateRect(window, 0, 0);
    Pump();
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_PAINT}));
    log.clear();
    InvalidateRect(window, RECT{0, 0, 5, 5}, 0);
    InvalidateRect(window, RECT{10, 10, 20, 20}, 1);
    Pump();
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND})) << "one paint for both";
}

TEST_F(UserPaintingTest, PaintStructGivesTheUpdateAreaAndWhetherErasingIsLeft) {
    HWND window = Make(WS_VISIBLE, {0, 0, 50, 50});
    Pump();
    PAINTSTRUCT seen;
    handlers[WM_ERASEBKGND] = [](HWND, WPARAM, LPARAM) { return 0; };
    handlers[WM_PAINT] = [&](HWND w, WPARAM, LPARAM) {
        EXPECT_NE(BeginPaint(w, seen), 0);
        EndPaint(w, seen);
        return 0;
    };
    InvalidateRect(window, RECT{5, 5, 10, 10}, 1);
    InvalidateRect(window, RECT{20, 0, 60, 8}, 0);
    Pump();
    EXPECT_EQ(seen.rcPaint, (RECT{5, 0, 50, 10}));
    EXPECT_EQ(seen.fErase, 1) << "WM_ERASEBKGND answered 0";
}

TEST_F(UserPaintingTest, DefaultEraseFillsWithTheClassBrush) {
    HWND window = MakeBlue(WS_VISIBLE, {10, 10, 30, 30});
    Pump();
    EXPECT_EQ(Pixel(10, 10), kBlue);
    EXPECT_EQ(Pixel(29, 29), kBlue);
    EXPECT_NE(Pixel(30, 30), kBlue);
    (void)window;
}

TEST_F(UserPaintingTest, SystemColourBrushErasesWithThatColour) {
    WindowClass grey;
    grey.name = "Grey";
    grey.procedure = recorder;
    grey.background = static_cast<HBRUSH>(COLOR_BTNSHADOW + 1);
    RegisterClass(grey);
    CreateWindow("Grey", "", WS_VISIBLE, 0, 0, 10, 10, 0, 0);
    Pump();
    EXPECT_EQ(Pixel(5, 5), RGB(128, 128, 128));
}

TEST_F(UserPaintingTest, BorderFrameIsDrawnAroundTheClientArea) {
    MakeBlue(WS_VISIBLE | WS_BORDER, {10, 10, 30, 30});
    Pump();
    EXPECT_EQ(Pixel(10, 10), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(29, 15), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(15, 29), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(11, 11), kBlue);
    EXPECT_EQ(Pixel(28, 28), kBlue);
}

TEST_F(UserPaintingTest, ChildDrawingStaysInsideItsParent) {
    HWND parent = MakeBlue(WS_VISIBLE, {0, 0, 40, 40});
    HWND child = Make(WS_CHILD | WS_VISIBLE, {30, 30, 60, 60}, parent);
    PaintRed(child);
    Pump();
    EXPECT_EQ(Pixel(35, 35), kRed);
    EXPECT_EQ(Pixel(29, 29), kBlue);
    EXPECT_EQ(Pixel(45, 45), RGB(0, 0, 0)) << "outside the parent nothing is drawn";
}

TEST_F(UserPaintingTest, ChildDrawingFollowsItsParentWhenItMoves) {
    HWND parent = MakeBlue(WS_VISIBLE, {0, 0, 40, 40});
    HWND child = Make(WS_CHILD | WS_VISIBLE, {30, 30, 60, 60}, parent);
    PaintRed(child);
    Pump();
    MoveWindow(parent, 100, 100, 40, 40, 1);
    Pump();
    EXPECT_EQ(Pixel(135, 135), kRed);
    EXPECT_EQ(Pixel(129, 129), kBlue);
    EXPECT_EQ(Pixel(145, 145), RGB(0, 0, 0)) << "outside the parent nothing is drawn";
}

TEST_F(UserPaintingTest, AKeptContextAimedAgainFollowsItsWindowAndKeepsItsObjects) {
    HWND window = MakeBlue(WS_VISIBLE, {0, 0, 40, 40});
    Pump();
    HDC dc = GetDC(window);
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ old = SelectObject(dc, red);
    MoveWindow(window, 100, 100, 40, 40, 1);
    Pump();
    EXPECT_EQ(AimDC(window, dc), 1);
    PatBlt(dc, 0, 0, 10, 10, PATCOPY);
    EXPECT_EQ(Pixel(105, 105), kRed) << "the brush selected before the move";
    EXPECT_NE(Pixel(5, 5), kRed) << "nothing where the window was";
    SelectObject(dc, old);
    DeleteObject(red);
    ReleaseDC(window, dc);
    EXPECT_EQ(AimDC(window, dc), 0) << "a released context is none to aim";
}

TEST_F(UserPaintingTest, HiddenWindowsDrawNothing) {
    HWND window = Make(0, {0, 0, 20, 20});
    HDC dc = GetDC(window);
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(dc, RECT{0, 0, 20, 20}, red);
    DeleteObject(red);
    ReleaseDC(window, dc);
    EXPECT_EQ(Pixel(5, 5), RGB(0, 0, 0));
    InvalidateRect(window, 0, 1);
    EXPECT_EQ(Pump(), 0) << "a hidden window has nothing to repaint";
}

TEST_F(UserPaintingTest, ParentsPaintBeforeTheirChildren) {
    HWND parent = Make(WS_VISIBLE, {0, 0, 100, 100});
    HWND first = Make(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, parent);
    HWND second = Make(WS_CHILD | WS_VISIBLE, {20, 20, 30, 30}, parent);
    Pump();
    log.clear();
    // Invalidating the parent takes in the children it covers.
    InvalidateRect(parent, RECT{0, 0, 15, 15}, 0);
    Pump();
    std::vector<HWND> painted;
    for (const auto& record : log)
        if (record.message == WM_PAINT) painted.push_back(record.window);
    EXPECT_EQ(painted, (std::vector<HWND>{parent, first}));
    (void)second;
}

TEST_F(UserPaintingTest, PaintOrderHoldsForWindowsAddedToAnEarlierParent) {
    HWND first = Make(WS_VISIBLE, {0, 0, 100, 100});
    HWND early = Make(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, first);
    HWND second = Make(WS_VISIBLE, {50, 50, 150, 150});
    HWND late = Make(WS_CHILD | WS_VISIBLE, {20, 20, 40, 40}, first);
    HWND inside = Make(WS_CHILD | WS_VISIBLE, {0, 0, 5, 5}, early);
    Pump();
    log.clear();
    InvalidateRect(0, 0, 0);

    MSG message;
    ASSERT_TRUE(PeekMessage(message, late, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(message.hwnd, late) << "a filter that names a window gets that window's paint";
    EXPECT_FALSE(PeekMessage(message, 0, WM_USER, WM_USER, PM_NOREMOVE));
    Pump();
    std::vector<HWND> painted;
    for (const auto& record : log)
        if (record.message == WM_PAINT) painted.push_back(record.window);
    EXPECT_EQ(painted, (std::vector<HWND>{first, early, inside, late, second}));
}

TEST_F(UserPaintingTest, PendingPaintWaitsWhileAnAncestorDrawsNothing) {
    HWND parent = Make(WS_VISIBLE, {0, 0, 100, 100});
    HWND child = Make(WS_CHILD | WS_VISIBLE, {10, 10, 30, 30}, parent);
    HWND other = Make(WS_CHILD | WS_VISIBLE, {40, 40, 60, 60}, parent);
    Pump();
    InvalidateRect(child, 0, 0);
    InvalidateRect(other, 0, 0);
    SendMessage(parent, WM_SETREDRAW, 0, 0);
    EXPECT_EQ(Pump(), 0);
    SetWindowLong(parent, GWL_STYLE, GetWindowLong(parent, GWL_STYLE) | static_cast<LONG>(WS_VISIBLE));
    DestroyWindow(other);
    log.clear();
    Pump();
    EXPECT_EQ(MessagesOf(child), (std::vector<UINT>{WM_PAINT})) << "the update area was kept";
    EXPECT_EQ(MessagesOf(other), (std::vector<UINT>{}));
}

TEST_F(UserPaintingTest, ClipChildrenKeepsChildrenOutOfTheParentsUpdate) {
    HWND parent = Make(WS_VISIBLE | WS_CLIPCHILDREN, {0, 0, 100, 100});
    HWND child = Make(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, parent);
    Pump();
    log.clear();
    InvalidateRect(parent, 0, 0);
    Pump();
    EXPECT_TRUE(MessagesOf(child).empty());
}

TEST_F(UserPaintingTest, UpdateWindowPaintsAtOnce) {
    HWND window = Make(WS_VISIBLE, {0, 0, 50, 50});
    Pump();
    log.clear();
    InvalidateRect(window, 0, 0);
    UpdateWindow(window);
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_PAINT}));
    UpdateWindow(window);
    EXPECT_EQ(MessagesOf(window).size(), 1u) << "nothing left to paint";
}

TEST_F(UserPaintingTest, HidingUncoversWhatLiesBelow) {
    HWND parent = MakeBlue(WS_VISIBLE, {0, 0, 100, 100});
    HWND child = Make(WS_CHILD | WS_VISIBLE, {10, 10, 30, 30}, parent);
    PaintRed(child);
    Pump();
    EXPECT_EQ(Pixel(15, 15), kRed);
    handlers.erase(WM_PAINT);
    ShowWindow(child, SW_HIDE);
    Pump();
    EXPECT_EQ(Pixel(15, 15), kBlue);
}

TEST_F(UserPaintingTest, DestroyedTopLevelWindowLeavesTheDesktopBehind) {
    HWND below = MakeBlue(WS_VISIBLE, {0, 0, 100, 100});
    HWND above = Make(WS_VISIBLE, {50, 50, 150, 150});
    PaintRed(above);
    Pump();
    EXPECT_EQ(Pixel(60, 60), kRed);
    DestroyWindow(above);
    EXPECT_EQ(Pixel(120, 120), GetSysColor(COLOR_BACKGROUND));
    Pump();
    EXPECT_EQ(Pixel(60, 60), kBlue) << "the window below repaints what it had under the other";
    (void)below;
}

TEST_F(UserPaintingTest, ValidatingTheWholeUpdateAreaCancelsThePaint) {
    HWND window = Make(WS_VISIBLE, {0, 0, 50, 50});
    Pump();
    InvalidateRect(window, RECT{0, 0, 10, 10}, 1);
    ValidateRect(window, 0);
    EXPECT_EQ(Pump(), 0);
    InvalidateRect(window, 0, 1);
    EXPECT_TRUE(machine.user().windows().Find(window)->updatePending);
    InvalidateRect(0, 0, 0);
    log.clear();
    Pump();
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND})) << "one paint for all of it";
}

TEST_F(UserPaintingTest, FrameIsRepaintedWithTheFirstPaint) {
    HWND window = Make(WS_VISIBLE | WS_BORDER, {0, 0, 50, 50});
    EXPECT_EQ(MessagesOf(window).back(), WM_SETFOCUS) << "shown, it is activated";
    log.clear();
    Pump();
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_PAINT, WM_NCPAINT, WM_ERASEBKGND}));
}

TEST_F(UserPaintingTest, CaptionShowsTheTitleInTheCaptionColours) {
    Make(WS_VISIBLE | WS_CAPTION, {0, 0, 200, 100}, 0, 0, "Form1");
    Pump();
    int title = 0;
    for (INT16 y = 1; y < 19; ++y)
        for (INT16 x = 1; x < 199; ++x) {
            COLORREF pixel = Pixel(x, y);
            ASSERT_TRUE(pixel == GetSysColor(COLOR_ACTIVECAPTION) || pixel == GetSysColor(COLOR_CAPTIONTEXT))
                << x << "," << y;
            title += pixel == GetSysColor(COLOR_CAPTIONTEXT) ? 1 : 0;
        }
    EXPECT_GT(title, 20);
    EXPECT_EQ(Pixel(100, 19), GetSysColor(COLOR_WINDOWFRAME)) << "the line under the caption";
    EXPECT_EQ(Pixel(0, 50), GetSysColor(COLOR_WINDOWFRAME));
}

TEST_F(UserPaintingTest, CaptionHasTheControlMenuBoxAndTheButtonsItsStyleAsksFor) {
    // A thin border: the bar is rows 1 to 18; each box is 18 pixels wide beside a black line.
    Make(WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, {0, 0, 200, 100}, 0, 0, "Form1");
    Pump();
    const COLORREF black = GetSysColor(COLOR_WINDOWFRAME);
    EXPECT_EQ(Pixel(2, 2), GetSysColor(COLOR_BTNFACE)) << "the control-menu box";
    EXPECT_EQ(Pixel(6, 10), GetSysColor(COLOR_BTNHIGHLIGHT)) << "its bar";
    EXPECT_EQ(Pixel(4, 8), black) << "the bar's outline";
    EXPECT_EQ(Pixel(19, 10), black) << "the line after the box";
    // The maximize button at the right, the minimize button left of it, both raised.
    EXPECT_EQ(Pixel(181, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Pixel(197, 17), GetSysColor(COLOR_BTNSHADOW)) << "the second pixel of the shadow";
    EXPECT_EQ(Pixel(189, 7), GetSysColor(COLOR_BTNTEXT)) << "the maximize arrow's point, at the top";
    EXPECT_EQ(Pixel(189, 11), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Pixel(170, 11), GetSysColor(COLOR_BTNTEXT)) << "the minimize arrow's point, at the bottom";
    EXPECT_EQ(Pixel(170, 7), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Pixel(180, 10), black);
    EXPECT_EQ(Pixel(161, 10), black);

    Make(WS_VISIBLE | WS_CAPTION, {0, 120, 200, 220}, 0, 0, "");
    Pump();
    for (INT16 x : {INT16{2}, INT16{19}, INT16{170}, INT16{189}})
        EXPECT_EQ(Pixel(x, 127), GetSysColor(COLOR_ACTIVECAPTION)) << x;
}

}  // namespace

namespace {

TEST_F(UserPaintingTest, DrawingOnAWindowLeavesTheWindowsAboveItAlone) {
    HWND below = MakeBlue(WS_VISIBLE, {0, 0, 40, 40});
    HWND above = MakeBlue(WS_VISIBLE, {20, 20, 60, 60});
    Pump();
    HDC dc = GetDC(below);
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(dc, RECT{0, 0, 40, 40}, red);
    DeleteObject(red);
    ReleaseDC(below, dc);
    EXPECT_EQ(Pixel(10, 10), kRed);
    EXPECT_EQ(Pixel(30, 30), kBlue) << "the window above is not drawn over";
    (void)above;
}

TEST_F(UserPaintingTest, AnActivatedWindowComesToTheTopAndRepaintsWhatWasCovered) {
    HWND below = Make(WS_VISIBLE, {0, 0, 40, 40});
    HWND above = MakeBlue(WS_VISIBLE, {20, 20, 60, 60});
    PaintRed(below);
    Pump();
    EXPECT_EQ(Pixel(30, 30), kBlue);
    SetActiveWindow(below);
    Pump();
    EXPECT_EQ(Pixel(30, 30), kRed);
    EXPECT_EQ(WindowFromPoint(POINT{30, 30}), below);
    EXPECT_EQ(WindowFromPoint(POINT{50, 50}), above);
}

// What a box uncovers is erased before the code after it runs, so what that code draws stands
// when the uncovered windows paint.
TEST_F(UserPaintingTest, AnUncoveredWindowIsErasedAtOnceAndPaintedLater) {
    HWND window = MakeBlue(WS_VISIBLE, {0, 0, 60, 60});
    HWND box = Make(WS_VISIBLE, {10, 10, 30, 30});
    Pump();
    log.clear();
    DestroyWindow(box);
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_ERASEBKGND}));
    EXPECT_EQ(Pixel(20, 20), kBlue);
    Pump();
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_ERASEBKGND, WM_PAINT}));
}

}  // namespace
