// The graphics methods of a running program on its forms' pixels: each case drawn on a fresh
// form in pixels (ScaleMode 3) and checked against what the method's definition gives; scales,
// CurrentX and CurrentY; AutoRedraw's persistent bitmap against the Paint event when a message
// box covers the form.
#include <gtest/gtest.h>

#include "tests/support/person_at_the_machine.h"
#include "tests/vbhost/program_fixture.h"
#include "win16/user/keyboard.h"
#include "win16/user/message_queue.h"
#include "win16/user/windows.h"

namespace {

constexpr win16::COLORREF kWhite = 0xFFFFFF;
constexpr win16::COLORREF kBlack = 0x000000;
constexpr win16::COLORREF kRed = 0x0000FF;
constexpr win16::COLORREF kBlue = 0xFF0000;
constexpr win16::COLORREF kYellow = 0x00FFFF;

struct DrawingCase {
    const char* code;  // run in Form_Click, on a white form in pixels
    std::vector<PixelCheck> pixels;
};

class DrawingTest : public ProgramFixture {
protected:
    // A form of 200 by 150 pixels inside, with the code in its Click.
    // It lies in the middle of the screen, where a message box comes.
    void StartForm(const std::string& code, const std::string& properties = "", const std::string& more = "") {
        Write("DRAW.FRM",
              "VERSION 2.00\nBegin Form Draw\n   Left = 3200\n   Top = 2400\n   Width = 3120\n   Height = 2655\n"
              "   ScaleMode = 3\n" +
                  properties + "End\nSub Form_Click ()\n" + code + "\nEnd Sub\n" + more);
        Start("DRAW.FRM");
        win16::DispatchWaitingMessages();
    }
    // A pixel of the form's client area.
    win16::COLORREF At(int x, int y) { return PixelOf("Draw", x, y); }
    void Expect(const std::vector<PixelCheck>& pixels, const std::string& what) { ExpectPixels("Draw", pixels, what); }
};

TEST_F(DrawingTest, EachMethodDrawsWhatItsDefinitionGives) {
    const DrawingCase cases[] = {
        {"Line (10, 10)-(50, 10)", {{10, 10, kBlack}, {49, 10, kBlack}, {50, 10, kWhite}, {10, 11, kWhite}}},
        {"Line (10, 10)-(20, 20), RGB(255, 0, 0)\nLine -Step(10, 0)",
         {{10, 10, kRed}, {20, 20, kBlack}, {29, 20, kBlack}}},
        {"Line (10, 10)-(30, 20), QBColor(9), B",
         {{10, 10, kBlue}, {30, 20, kBlue}, {30, 10, kBlue}, {20, 15, kWhite}, {31, 20, kWhite}}},
        {"Line (10, 10)-(30, 20), QBColor(12), BF", {{10, 10, kRed}, {20, 15, kRed}, {30, 20, kRed}, {31, 21, kWhite}}},
        {"FillStyle = 0: FillColor = QBColor(14)\nLine (10, 10)-(30, 20), , B", {{10, 10, kBlack}, {20, 15, kYellow}}},
        {"Circle (50, 50), 20",
         {{30, 50, kBlack}, {70, 50, kBlack}, {50, 30, kBlack}, {50, 70, kBlack}, {50, 50, kWhite}, {29, 50, kWhite}}},
        {"FillStyle = 0: FillColor = QBColor(9)\nCircle (50, 50), 20, QBColor(12)",
         {{30, 50, kRed}, {50, 50, kBlue}, {35, 50, kBlue}}},
        {"Circle (50, 50), 20, , 0, 1.5707963",
         {{70, 50, kBlack}, {50, 30, kBlack}, {30, 50, kWhite}, {50, 70, kWhite}}},
        {"FillStyle = 0: FillColor = QBColor(9)\nCircle (50, 50), 20, , -3.1415926, -4.712389",
         {{40, 50, kBlack}, {50, 60, kBlack}, {43, 57, kBlue}, {57, 43, kWhite}, {57, 57, kWhite}}},
        {"Circle (50, 50), 20, , -.0001, 3.1415926", {{60, 50, kBlack}, {50, 30, kBlack}, {50, 70, kWhite}}},
        {"Circle (50, 50), 20, , , , .5", {{30, 50, kBlack}, {50, 40, kBlack}, {50, 30, kWhite}}},
        {"Circle (50, 50), 10, , , , 2", {{50, 40, kBlack}, {45, 50, kBlack}, {40, 50, kWhite}, {50, 39, kWhite}}},
        {"PSet (5, 6)\nPSet Step(2, 0), QBColor(12)", {{5, 6, kBlack}, {7, 6, kRed}, {6, 6, kWhite}}},
        {"DrawWidth = 3\nPSet (20, 20)", {{19, 19, kBlack}, {21, 21, kBlack}, {22, 20, kWhite}}},
        {"DrawStyle = 2\nLine (0, 5)-(12, 5)", {{0, 5, kBlack}, {2, 5, kBlack}, {3, 5, kWhite}, {6, 5, kBlack}}},
        {"DrawStyle = 5\nLine (0, 5)-(12, 5)", {{0, 5, kWhite}, {6, 5, kWhite}}},
        {"Line (0, 0)-(40, 40), QBColor(12), BF\nDrawMode = 7\nLine (10, 10)-(20, 20), QBColor(15), BF",
         {{5, 5, kRed}, {15, 15, 0xFFFF00}}},
        {"Line (0, 0)-(40, 40), QBColor(12), BF\nDrawMode = 6\nCircle (20, 20), 10", {{10, 20, 0xFFFF00}}},
        {"Scale (0, 100)-(100, 0)\nPSet (10, 90)\nPSet (50, 100)\nLine (0, 50)-(100, 50)",
         {{20, 15, kBlack}, {100, 0, kBlack}, {100, 75, kBlack}, {20, 135, kWhite}}},
        {"ScaleMode = 1\nLine (150, 150)-(1500, 150)", {{10, 10, kBlack}, {99, 10, kBlack}, {100, 10, kWhite}}},
        {"ScaleMode = 5\nPSet (1, 1)", {{96, 96, kBlack}}},
        {"ScaleLeft = -100: ScaleTop = -75: ScaleWidth = 200: ScaleHeight = 150\nPSet (0, 0)", {{100, 75, kBlack}}},
    };
    for (const DrawingCase& drawn : cases) {
        StartForm(drawn.code);
        Click("Draw", 190, 140);
        win16::DispatchWaitingMessages();
        Expect(drawn.pixels, drawn.code);
        program.reset();
    }
}

TEST_F(DrawingTest, XorDrawingTwiceGivesBackThePicture) {
    StartForm(
        "Line (0, 0)-(100, 100), QBColor(10), BF\nDrawMode = 7\nDrawWidth = 2\nFillStyle = 6\n"
        "For i = 1 To 2\nCircle (50, 50), 30, QBColor(12)\nLine (5, 90)-(95, 10), QBColor(9)\n"
        "Line (20, 20)-(80, 40), QBColor(14), B\nPSet (60, 60), QBColor(15)\nNext");
    Click("Draw", 190, 140);
    for (int y = 0; y <= 100; y += 3)
        for (int x = 0; x <= 100; x += 3) ASSERT_EQ(At(x, y), 0x00FF00u) << x << "," << y;
}

TEST_F(DrawingTest, CurrentXAndCurrentYMoveAsVisualBasicMovesThem) {
    StartForm(
        "Line (10, 20)-(30, 40): Debug.Print CurrentX; CurrentY\n"
        "Line -Step(5, 5): Debug.Print CurrentX; CurrentY\n"
        "Circle (70, 80), 5: Debug.Print CurrentX; CurrentY\n"
        "PSet Step(1, -1): Debug.Print CurrentX; CurrentY\n"
        "Print \"x\";: Debug.Print CurrentX > 71; CurrentY\n"
        "Print: Debug.Print CurrentX; CurrentY > 79\n"
        "Cls\nDebug.Print CurrentX; CurrentY\n"
        "Debug.Print ScaleWidth; ScaleHeight; TextWidth(\"ab\") = 2 * TextWidth(\"a\"); TextHeight(\"a\" + Chr$(13) + Chr$(10) + \"b\") = 2 * TextHeight(\"a\")\n"
        "ScaleMode = 1: Debug.Print ScaleWidth; ScaleHeight\n"
        "Scale (-1, 1)-(1, -1): Debug.Print ScaleLeft; ScaleTop; ScaleWidth; ScaleHeight; ScaleMode");
    Click("Draw", 190, 140);
    EXPECT_EQ(debug,
              " 30  40 \n 35  45 \n 70  80 \n 71  79 \n-1  79 \n 0 -1 \n 0  0 \n 200  150 -1 -1 \n 3000  2250 \n"
              "-1  1  2 -2  0 \n");
}

TEST_F(DrawingTest, WhatNoScreenHoldsIsClippedAndWhatNoMethodTakesIsAnError) {
    StartForm(
        "On Error Resume Next\nLine (-1E+30, -1E+30)-(1E+30, 1E+30)\nDebug.Print Err;\n"
        "DrawWidth = 32767: Circle (100, 75), 1E+20\nDebug.Print Err;\nDrawWidth = 1\n"
        "Circle (10, 10), -1\nDebug.Print Err;\nCircle (10, 10), 5, , 7\nDebug.Print Err;\n"
        "Scale (0, 0)-(0, 10)\nDebug.Print Err;\nLine (0, 0)-(1, 1), 1E+12\nDebug.Print Err;\n"
        "DrawMode = 17\nDebug.Print Err; ScaleWidth");
    Click("Draw", 190, 140);
    EXPECT_EQ(debug, " 0  0  5  5  5  6  380  200 \n");
    EXPECT_EQ(At(75, 75), kBlack) << "the huge line along the diagonal";
}

TEST_F(DrawingTest, PointAndBackColorReadAndClearTheDrawing) {
    StartForm(
        "PSet (3, 4), RGB(1, 2, 3)\nDebug.Print Point(3, 4); Point(5, 5); Point(-1, 0)\n"
        "BackColor = QBColor(14)\nDebug.Print Point(3, 4)");
    Click("Draw", 190, 140);
    EXPECT_EQ(debug, " 197121  16777215 -1 \n 65535 \n");
}

// What the message box covered: kept by AutoRedraw without a Paint event, or drawn again by Paint.
TEST_F(DrawingTest, AMessageBoxOverAnAutoRedrawFormLeavesItsDrawingWhereAFormWithoutRunsPaint) {
    for (const bool autoRedraw : {true, false}) {
        debug.clear();
        PersonAtTheMachine person{machine};
        vbhost::WindowDialogs windows;
        programDialogs = &windows;
        StartForm("Line (0, 0)-(199, 149), QBColor(12), BF\nMsgBox \"Covered?\"",
                  autoRedraw ? "   AutoRedraw = -1\n" : "", "Sub Form_Paint ()\nDebug.Print \"Paint\"\nEnd Sub\n");
        debug.clear();
        person.steps.push_back([&] { win16::PressKey(win16::VK_RETURN); });
        Click("Draw", 190, 140);
        win16::DispatchWaitingMessages();
        SCOPED_TRACE(autoRedraw ? "AutoRedraw" : "without AutoRedraw");
        EXPECT_EQ(debug, autoRedraw ? "" : "Paint\n");
        EXPECT_EQ(At(100, 75), autoRedraw ? kRed : kWhite) << "the middle, where the box lay";
        // Without AutoRedraw the whole form is painted again, which here erases this corner too.
        if (autoRedraw) {
            EXPECT_EQ(At(2, 2), kRed) << "a corner the box left alone";
        }
        program.reset();
        programDialogs = &dialogs;
    }
}

}  // namespace
