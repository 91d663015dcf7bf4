// The graphical controls of Visual Basic 2.0 and 3.0 in running programs: their properties as a
// program sets and reads them, the pixels of each Shape and border style, an Image's mouse
// events in their order, where they lie against windowed controls and the graphics methods, and
// elements of their arrays loaded and unloaded.
#include <gtest/gtest.h>

#include "tests/vbhost/program_fixture.h"
#include "win16/user/message_queue.h"
#include "win16/user/mouse.h"

namespace {

constexpr win16::COLORREF kWhite = 0xFFFFFF;
constexpr win16::COLORREF kBlack = 0x000000;
constexpr win16::COLORREF kRed = 0x0000FF;
constexpr win16::COLORREF kGreen = 0x00FF00;
constexpr win16::COLORREF kBlue = 0xFF0000;
constexpr win16::COLORREF kButtonFace = 0xC0C0C0;

class GraphicalTest : public ProgramFixture {
protected:
    // A white form of 200 by 150 pixels inside, with these controls (positions in twips, 15 a
    // pixel) and this code after them.
    void StartForm(const std::string& controls, const std::string& code = "", const std::string& properties = "") {
        Write("GFX.FRM",
              "VERSION 2.00\nBegin Form Gfx\n   Left = 3200\n   Top = 2400\n   Width = 3120\n   Height = 2655\n" +
                  properties + controls + "End\n" + code);
        Start("GFX.FRM");
        win16::DispatchWaitingMessages();
    }
    // The form's event, as if it happened, and the repainting after it.
    void Raise(const std::string& event) {
        host.forms().RaiseEvent(Control("Gfx"), event);
        win16::DispatchWaitingMessages();
    }
    win16::COLORREF At(int x, int y) { return PixelOf("Gfx", x, y); }
    void Expect(const std::vector<PixelCheck>& pixels, const std::string& what) { ExpectPixels("Gfx", pixels, what); }
    // '#' where the pixel is the colour, '.' where it is not.
    std::string Row(int x, int y, int length, win16::COLORREF colour) {
        std::string row;
        for (int i = 0; i < length; ++i) row += At(x + i, y) == colour ? '#' : '.';
        return row;
    }
    win16::POINT Screen(const std::string& control, int x, int y) {
        return host.forms().ScreenPoint(Control(control), {static_cast<win16::INT16>(x), static_cast<win16::INT16>(y)});
    }
};

std::string Shape(const std::string& name, const std::string& properties) {
    return "   Begin Shape " + name + "\n" + properties + "   End\n";
}

// A Shape of 60 by 40 pixels at (10, 10), filled red inside a blue border.
std::string RedShape(int kind) {
    return Shape("Shape1", "      Shape = " + std::to_string(kind) +
                               "\n      Left = 150\n      Top = 150\n      Width = 900\n      Height = 600\n"
                               "      FillStyle = 0\n      FillColor = &H000000FF&\n      BorderColor = &H00FF0000&\n");
}

TEST_F(GraphicalTest, EachShapeFillsItsFigureInsideItsBorder) {
    struct Case {
        int shape;
        std::vector<PixelCheck> pixels;
    };
    const Case cases[] = {
        {0, {{10, 10, kBlue}, {69, 49, kBlue}, {40, 30, kRed}, {70, 30, kWhite}, {9, 10, kWhite}}},
        // A square as high as the control, in its middle: 20 to 59 across.
        {1, {{20, 30, kBlue}, {59, 49, kBlue}, {15, 30, kWhite}, {40, 30, kRed}, {60, 30, kWhite}}},
        {2, {{10, 10, kWhite}, {10, 30, kBlue}, {40, 10, kBlue}, {40, 30, kRed}, {69, 30, kBlue}}},
        {3, {{20, 10, kWhite}, {20, 30, kBlue}, {15, 30, kWhite}, {40, 10, kBlue}, {40, 30, kRed}}},
        // Corners a quarter of the shorter side across.
        {4, {{10, 10, kWhite}, {40, 10, kBlue}, {10, 30, kBlue}, {40, 30, kRed}, {69, 49, kWhite}}},
        {5, {{20, 10, kWhite}, {40, 10, kBlue}, {20, 30, kBlue}, {15, 30, kWhite}, {40, 30, kRed}}},
    };
    for (const Case& each : cases) {
        StartForm(RedShape(each.shape));
        Expect(each.pixels, "Shape " + std::to_string(each.shape));
    }
}

TEST_F(GraphicalTest, EachBorderStyleDrawsItsDashesAndAWideBorderIsSolid) {
    struct Case {
        int style;
        int width;
        std::string row;  // the first 24 pixels of a line from (10, 20)
    };
    const Case cases[] = {
        {0, 1, "........................"}, {1, 1, "########################"}, {2, 1, "##################......"},
        {3, 1, "###...###...###...###..."}, {4, 1, "#########......###......"}, {5, 1, "#########...###...###..."},
        {6, 1, "########################"}, {2, 3, "########################"},
    };
    for (const Case& each : cases) {
        StartForm(
            "   Begin Line Line1\n      BorderColor = &H00FF0000&\n      X1 = 150\n      Y1 = 300\n"
            "      X2 = 1650\n      Y2 = 300\n      BorderStyle = " +
            std::to_string(each.style) + "\n      BorderWidth = " + std::to_string(each.width) + "\n   End\n");
        const std::string what = "BorderStyle " + std::to_string(each.style) + ", width " + std::to_string(each.width);
        EXPECT_EQ(Row(10, 20, 24, kBlue), each.row) << what;
        EXPECT_EQ(Row(10, 21, 24, kBlue), each.width == 3 ? each.row : std::string(24, '.')) << what;
    }
}

TEST_F(GraphicalTest, FillsBackStylesInsideFramesAndDrawModesMixAsTheirPropertiesSay) {
    struct Case {
        std::string properties;  // of a rectangle from (10, 10) to (69, 49)
        std::vector<PixelCheck> pixels;
    };
    const std::string place = "      Left = 150\n      Top = 150\n      Width = 900\n      Height = 600\n";
    const Case cases[] = {
        {"      BackStyle = 1\n      BackColor = &H0000FF00&\n", {{40, 30, kGreen}, {10, 10, kBlack}}},
        {"      BackStyle = 0\n", {{40, 30, kWhite}, {10, 10, kBlack}}},
        // A horizontal hatch: its lines in the FillColor, its gaps the BackColor or what lies below.
        {"      FillStyle = 2\n      FillColor = &H000000FF&\n      BackStyle = 1\n      BackColor = &H0000FF00&\n",
         {{40, 16, kRed}, {40, 17, kGreen}}},
        {"      FillStyle = 2\n      FillColor = &H000000FF&\n", {{40, 16, kRed}, {40, 17, kWhite}}},
        {"      BorderWidth = 5\n      BorderStyle = 1\n", {{8, 30, kBlack}, {13, 30, kWhite}}},
        {"      BorderWidth = 5\n      BorderStyle = 6\n",
         {{9, 30, kWhite}, {10, 30, kBlack}, {14, 30, kBlack}, {15, 30, kWhite}}},
        // Invert over the white form.
        {"      DrawMode = 6\n      FillStyle = 0\n", {{10, 10, kBlack}, {40, 30, kBlack}}},
        {"      BorderStyle = 0\n      FillStyle = 0\n      FillColor = &H000000FF&\n", {{10, 10, kRed}}},
    };
    for (const Case& each : cases) {
        StartForm(Shape("Shape1", place + each.properties));
        Expect(each.pixels, each.properties);
    }
}

// Each case's code set and read in Form_Load, or refused with Visual Basic 3.0's error.
TEST_F(GraphicalTest, PropertiesAreSetAndReadAsVisualBasicKeepsThem) {
    struct Case {
        const char* code;
        const char* printed;
    };
    const Case cases[] = {
        {"Debug.Print Shape1.Shape; Shape1.BorderStyle; Shape1.BorderWidth; Shape1.FillStyle; Shape1.BackStyle; "
         "Shape1.DrawMode; Shape1.Visible",
         " 0  1  1  1  0  13 -1 \n"},
        {"Shape1 = 4: Shape1.BorderWidth = 3: Shape1.FillColor = RGB(1, 2, 3)\n"
         "Debug.Print Shape1.Shape; Shape1.BorderWidth; Hex$(Shape1.FillColor)",
         " 4  3 30201\n"},
        {"Shape1.Shape = 6", "error 380 \n"},
        {"Shape1.BorderWidth = 0", "error 380 \n"},
        {"Shape1.BorderStyle = 7", "error 380 \n"},
        {"Shape1.Tag = \"x\": Debug.Print Shape1.Tag; Shape1.Parent.Name", "xGfx\n"},
        {"Debug.Print Line1.X1; Line1.X2; Line1.BorderStyle; Line1", " 15  300  1 -1 \n"},
        {"Line1.Y2 = 450: Line1.BorderColor = 255: Debug.Print Line1.Y2; Line1.BorderColor", " 450  255 \n"},
        {"Line1.Move 0, 0", "error 421 \n"},
        {"Debug.Print Image1.Stretch; Image1.BorderStyle; Image1.Enabled; Image1.Left; Image1.Picture",
         " 0  0 -1  150  0 \n"},
        {"Image1.Move 300, 450, 600: Debug.Print Image1.Left; Image1.Top; Image1.Width", " 300  450  600 \n"},
        {"Image1.Stretch = -1: Image1.BorderStyle = 1: Debug.Print Image1.Stretch; Image1.BorderStyle", "-1  1 \n"},
        {"Image1.BorderStyle = 2", "error 380 \n"},
        {"Image1.SetFocus", "error 421 \n"},
        {"Image1.ZOrder 2", "error 5 \n"},
        {"Image1.Picture = 12345", "error 481 \n"},
        // The value of an Image and of a picture box is its Picture.
        {"Picture1 = Image1: Image1 = Picture1: Debug.Print Picture1; Image1", " 0  0 \n"},
    };
    for (const Case& each : cases) {
        debug.clear();
        StartForm(Shape("Shape1", "") + "   Begin Line Line1\n      X1 = 15\n      X2 = 300\n   End\n" +
                      "   Begin Image Image1\n      Left = 150\n   End\n   Begin PictureBox Picture1\n   End\n",
                  "Sub Form_Load ()\n    On Error GoTo Refused\n" + std::string(each.code) +
                      "\n    Exit Sub\nRefused:\n    Debug.Print \"error\"; Err\nEnd Sub\n");
        EXPECT_EQ(debug, each.printed) << each.code;
    }
}

TEST_F(GraphicalTest, AnImageTakesItsPictureSizeUnlessItStretchesAndDrawsItsBorder) {
    // A picture box's Image: 20 by 10 pixels, red with a blue left half.
    StartForm(
        "   Begin PictureBox Source\n      Left = 1500\n      Top = 1500\n      Width = 300\n"
        "      Height = 150\n      BorderStyle = 0\n      AutoRedraw = -1\n   End\n"
        "   Begin Image Image1\n      Left = 150\n      Top = 150\n   End\n",
        "Sub Form_Click ()\n"
        "    Source.Line (0, 0)-(300, 150), RGB(255, 0, 0), BF\n"
        "    Source.Line (0, 0)-(135, 150), RGB(0, 0, 255), BF\n"
        "    Image1.Picture = Source.Image\n"
        "    Debug.Print Image1.Width; Image1.Height\n"
        "    Image1.BorderStyle = 1\n"
        "    Debug.Print Image1.Width; Image1.Height\n"
        "End Sub\n"
        "Sub Form_DblClick ()\n"
        "    Image1.Stretch = -1\n"
        "    Image1.Move 150, 150, 1200, 600\n"
        "End Sub\n");
    Click("Gfx", 150, 100);
    EXPECT_EQ(debug, " 300  150 \n 330  180 \n");
    Expect({{10, 10, kBlack}, {11, 11, kBlue}, {30, 11, kRed}, {31, 20, kBlack}, {32, 20, kWhite}}, "bordered");
    Raise("DblClick");
    // 78 by 38 inside the border: the blue half to 49.
    Expect({{11, 11, kBlue}, {48, 30, kBlue}, {52, 30, kRed}, {88, 48, kRed}, {89, 49, kBlack}}, "stretched");
}

TEST_F(GraphicalTest, AnImageUnderTheMouseRaisesItsEventsInVisualBasicsOrder) {
    const std::string log =
        "(Button As Integer, Shift As Integer, X As Single, Y As Single)\n"
        "    Debug.Print \"";
    StartForm(
        "   Begin Image Image1\n      Left = 150\n      Top = 150\n      Width = 600\n      Height = 450\n"
        "   End\n",
        "Sub Image1_MouseDown " + log + "down\"; X; Y\nEnd Sub\n" + "Sub Image1_MouseUp " + log +
            "up\"; X; Y\nEnd Sub\n" + "Sub Image1_MouseMove " + log + "move\"; X; Y\nEnd Sub\n" +
            "Sub Image1_Click ()\n    Debug.Print \"click\"\nEnd Sub\n" +
            "Sub Image1_DblClick ()\n    Debug.Print \"dblclick\"\nEnd Sub\n" + "Sub Form_MouseDown " + log +
            "form down\"; X; Y\nEnd Sub\n" + "Sub Form_Click ()\n    Debug.Print \"form click\"\nEnd Sub\n" +
            "Sub Form_DblClick ()\n    Image1.Enabled = 0\nEnd Sub\n");
    auto press = [&](win16::POINT at) {
        win16::MoveMouse(at);
        win16::PressMouseButton(at);
        win16::DispatchWaitingMessages();
    };
    auto release = [&](win16::POINT at) {
        win16::ReleaseMouseButton(at);
        win16::DispatchWaitingMessages();
    };
    const win16::POINT inside = Screen("Image1", 2, 3);
    press(inside);
    release(inside);
    win16::PressMouseButton(inside);
    release(inside);
    EXPECT_EQ(debug, "move 30  45 \ndown 30  45 \nup 30  45 \nclick\ndblclick\nup 30  45 \n") << "a double click";
    debug.clear();
    clock->Advance(std::chrono::milliseconds(1000));
    // Held on the image and let go outside it: the image keeps the mouse, and is not clicked.
    press(inside);
    const win16::POINT outside = Screen("Gfx", 150, 100);
    win16::MoveMouse(outside);
    win16::DispatchWaitingMessages();
    release(outside);
    EXPECT_EQ(debug, "move 30  45 \ndown 30  45 \nmove 2100  1350 \nup 2100  1350 \n");
    debug.clear();
    clock->Advance(std::chrono::milliseconds(1000));
    press(outside);
    release(outside);
    EXPECT_EQ(debug, "form down 2250  1500 \nform click\n") << "outside the image the form has the mouse";
    debug.clear();
    clock->Advance(std::chrono::milliseconds(1000));
    Raise("DblClick");
    press(inside);
    release(inside);
    EXPECT_EQ(debug, "form down 180  195 \nform click\n") << "a disabled image leaves the mouse to its container";
}

TEST_F(GraphicalTest, GraphicalControlsLieAboveTheGraphicsMethodsAndBelowWindows) {
    StartForm(RedShape(0) +
                  Shape("Shape2",
                        "      Left = 600\n      Top = 300\n      Width = 900\n      Height = 600\n"
                        "      FillStyle = 0\n      FillColor = &H0000FF00&\n") +
                  "   Begin CommandButton Command1\n      Left = 300\n      Top = 450\n      Width = 300\n"
                  "      Height = 300\n   End\n",
              "Sub Form_Paint ()\n    Line (0, 450)-(3000, 450), RGB(0, 0, 255)\nEnd Sub\n"
              "Sub Form_Click ()\n    Shape1.ZOrder\nEnd Sub\n"
              "Sub Form_DblClick ()\n    Shape1.ZOrder 1\nEnd Sub\n"
              "Sub Form_Resize ()\n    Cls\nEnd Sub\n");
    // The command button covers 20..39 by 30..49; Shape2 lies over Shape1 from (40, 20).
    Expect({{25, 40, kButtonFace}, {15, 15, kRed}, {5, 30, kBlue}, {15, 30, kRed}, {50, 25, kGreen}},
           "the Paint's line under the shapes, the button over them");
    Click("Gfx", 150, 130);
    EXPECT_EQ(At(50, 25), kRed) << "ZOrder brings Shape1 over Shape2";
    EXPECT_EQ(At(25, 40), kButtonFace);
    Raise("DblClick");
    EXPECT_EQ(At(50, 25), kGreen) << "ZOrder 1 sends it back";
    Raise("Resize");
    Expect({{50, 25, kGreen}, {15, 15, kRed}, {5, 30, kWhite}}, "Cls leaves the shapes");
}

TEST_F(GraphicalTest, ShapesAndLinesLieOnPictureBoxesAndFramesAndFollowTheirAutoRedraw) {
    StartForm(
        "   Begin PictureBox Picture1\n      Left = 150\n      Top = 150\n      Width = 1200\n"
        "      Height = 900\n      BorderStyle = 0\n      AutoRedraw = -1\n" +
            Shape("Inner",
                  "      Left = 150\n      Top = 150\n      Width = 300\n      Height = 300\n"
                  "      FillStyle = 0\n      FillColor = &H000000FF&\n") +
            "   End\n   Begin Frame Frame1\n      Left = 1500\n      Top = 150\n      Width = 1200\n"
            "      Height = 900\n"
            "      Begin Line Across\n         BorderColor = &H00FF0000&\n         X1 = 0\n         Y1 = 450\n"
            "         X2 = 1200\n         Y2 = 450\n      End\n   End\n",
        "Sub Form_Click ()\n    Picture1.Line (0, 0)-(1200, 900), RGB(0, 255, 0), BF\n    Picture1.Refresh\n"
        "End Sub\n");
    Expect({{25, 25, kRed}, {38, 38, kRed}, {15, 15, kWhite}, {40, 40, kWhite}}, "a shape on a picture box");
    Expect({{105, 40, kBlue}, {150, 40, kBlue}}, "a line on a frame");
    Click("Gfx", 150, 130);
    Expect({{25, 25, kRed}, {15, 15, kGreen}}, "the persistent bitmap below the shape");
}

TEST_F(GraphicalTest, ElementsLoadedHiddenShowWhereTheyAreMovedAndGoWhenUnloaded) {
    StartForm(
        Shape("Box",
              "      Index = 0\n      Left = 150\n      Top = 150\n      Width = 300\n      Height = 300\n"
              "      FillStyle = 0\n      FillColor = &H000000FF&\n"),
        "Dim Loaded As Integer\n"
        "Sub Form_Click ()\n    Load Box(1)\n    Loaded = -1\n    Box(1).Move 1500, 1500\n    Debug.Print Box(1).Visible\n"
        "End Sub\nSub Form_DblClick ()\n    Box(1).Visible = -1\nEnd Sub\n"
        "Sub Form_Resize ()\n    If Loaded Then Unload Box(1)\nEnd Sub\n");
    Click("Gfx", 5, 140);
    EXPECT_EQ(debug, " 0 \n");
    EXPECT_EQ(At(110, 110), kWhite) << "loaded hidden";
    Raise("DblClick");
    EXPECT_EQ(At(110, 110), kRed);
    EXPECT_EQ(At(15, 15), kRed) << "the first stays";
    Raise("Resize");
    EXPECT_EQ(At(110, 110), kWhite) << "unloaded";
}

}  // namespace
