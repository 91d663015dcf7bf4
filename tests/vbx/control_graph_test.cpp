// Graph of GRAPH.VBX: data given through ThisSet and ThisPoint with AutoInc, QuickData and
// DataReset, the counts that refuse what does not fit, the fonts of each FontUse, DrawMode, the
// pixels of bars and pies as their data and ColorData and ExtraData say, and a program that
// writes its chart to a bitmap file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/vbhost/program_fixture.h"
#include "tests/vbx/control_library_fixture.h"
#include "vbhost/forms/property_error.h"
#include "vbhost/forms/property_value.h"

namespace {

using win16::COLORREF;
using win16::RECT;

constexpr COLORREF kBlue = 0xFF0000;  // colour 9, the first of the colours the points take by turn
constexpr COLORREF kRed = 0x0000FF;   // 12, the second
constexpr COLORREF kYellow = 0x00FFFF;

class GraphTest : public ControlLibraryFixture {
protected:
    GraphTest() : ControlLibraryFixture("GRAPH.VBX") {}

    void LoadGraph(const std::string& extra = "") {
        LoadForm(" Begin Graph Graph1\n  Left = 0\n  Top = 0\n  Width = 4500\n  Height = 3000\n" + extra + " End\n");
    }
    void SetSingle(const std::string& property, float value) { Set("Graph1", property, vbhost::SingleBits(value)); }
    float Single(const std::string& property) { return vbhost::SingleOf(Number("Graph1", property)); }
    std::string Text(const std::string& property) { return std::get<std::string>(Property("Graph1", property)); }
    void SetText(const std::string& property, const std::string& text) {
        SetProperty("Graph1", property, vbhost::PropertyValue(text));
        win16::DispatchWaitingMessages();
    }
    int ErrorOf(const std::string& property, int32_t value) {
        try {
            Set("Graph1", property, value);
        } catch (const vbhost::PropertyError& error) {
            return error.number();
        }
        return 0;
    }
    static int Height(const RECT& area) { return area.bottom - area.top; }
    static int Area(const RECT& area) { return (area.right - area.left) * Height(area); }
};

TEST_F(GraphTest, DataGoesToThisSetAndThisPointAndAutoIncMovesThemOn) {
    LoadGraph("  NumSets = 2\n  NumPoints = 3\n");
    EXPECT_EQ(Number("Graph1", "RandomData"), 1) << "random data until the program gives some";
    for (int value = 1; value <= 6; ++value) SetSingle("GraphData", static_cast<float>(value * 10));
    EXPECT_EQ(Number("Graph1", "RandomData"), 0);
    EXPECT_EQ(Number("Graph1", "ThisSet"), 1) << "round past the last point of the last set";
    EXPECT_EQ(Text("QuickData"), "10\t20\t30\r\n40\t50\t60\r\n");
    Set("Graph1", "ThisSet", 2);
    Set("Graph1", "ThisPoint", 3);
    EXPECT_EQ(Single("GraphData"), 60);

    Set("Graph1", "AutoInc", 0);
    Set("Graph1", "ThisPoint", 2);
    SetText("LabelText", "Feb");
    EXPECT_EQ(Text("LabelText"), "Feb") << "AutoInc off: the same point";
    Set("Graph1", "ColorData", 14);
    EXPECT_EQ(Number("Graph1", "ColorData"), 14);

    SetText("QuickData", "1\t2\t3\r\n4\t5\t6");
    Set("Graph1", "ThisSet", 1);
    Set("Graph1", "ThisPoint", 1);
    EXPECT_EQ(Single("GraphData"), 1);
    Set("Graph1", "DataReset", 9);
    EXPECT_EQ(Number("Graph1", "DataReset"), 0) << "it acts, and reads 0 again";
    EXPECT_EQ(Single("GraphData"), 0);
    Set("Graph1", "ThisPoint", 2);
    EXPECT_EQ(Text("LabelText"), "");
}

TEST_F(GraphTest, CountsAndPlacesThatDoNotFitAreRefused) {
    LoadGraph("  NumPoints = 4\n");
    EXPECT_EQ(ErrorOf("NumPoints", 1), 380) << "two points at least";
    EXPECT_EQ(Number("Graph1", "NumPoints"), 4);
    EXPECT_EQ(ErrorOf("NumSets", 1000), 380) << "3800 values at most";
    EXPECT_EQ(ErrorOf("ThisPoint", 5), 380);
    EXPECT_EQ(ErrorOf("ThisSet", 0), 380);
    EXPECT_EQ(ErrorOf("QuickData", 0), 380) << "a text, not a number";
    try {
        SetText("QuickData", "1\t2");
        ADD_FAILURE() << "a set of two points where there are four";
    } catch (const vbhost::PropertyError& error) {
        EXPECT_EQ(error.number(), 380);
    }
}

TEST_F(GraphTest, EachFontUseHasAFontOfItsOwn) {
    LoadGraph();
    Set("Graph1", "FontUse", 0);
    Set("Graph1", "FontSize", 150);
    Set("Graph1", "FontStyle", 2);
    Set("Graph1", "FontUse", 2);
    EXPECT_EQ(Number("Graph1", "FontSize"), 100);
    Set("Graph1", "FontFamily", 0);
    Set("Graph1", "FontUse", 4);
    Set("Graph1", "FontStyle", 1);
    Set("Graph1", "FontUse", 0);
    EXPECT_EQ(Number("Graph1", "FontSize"), 150);
    EXPECT_EQ(Number("Graph1", "FontStyle"), 1) << "4 set them all";
    EXPECT_EQ(Number("Graph1", "FontFamily"), 1);
}

TEST_F(GraphTest, BarsStandAsHighAsTheirDataInTheColoursTheyTakeByTurn) {
    LoadGraph("  NumPoints = 2\n  Labels = 0\n");
    SetSingle("GraphData", 10);
    SetSingle("GraphData", 5);
    const RECT first = Extent("Graph1", kBlue), second = Extent("Graph1", kRed);
    ASSERT_GT(Height(first), 0);
    EXPECT_NEAR(Height(first), 2 * Height(second), 2) << "half the value, half the height";
    EXPECT_EQ(first.bottom, second.bottom) << "both from the axis";
    EXPECT_LT(first.right, second.left);

    Set("Graph1", "ThisPoint", 2);
    Set("Graph1", "ColorData", 14);
    EXPECT_EQ(Extent("Graph1", kRed).right, 0) << "the second bar is yellow now";
    EXPECT_EQ(Height(Extent("Graph1", kYellow)), Height(second));

    Set("Graph1", "GraphStyle", 1);
    const RECT across = Extent("Graph1", kBlue);
    EXPECT_GT(across.right - across.left, Height(across)) << "GraphStyle 1: the bars lie across";
}

TEST_F(GraphTest, PieSlicesShareTheCircleAndAnOddExtraDataDrawsOneOut) {
    LoadGraph("  GraphType = 1\n  NumPoints = 2\n  Labels = 0\n");
    SetSingle("GraphData", 1);
    SetSingle("GraphData", 3);
    const RECT quarter = Extent("Graph1", kBlue), rest = Extent("Graph1", kRed);
    EXPECT_LT(Area(quarter) * 2, Area(rest)) << "a quarter against three quarters";
    Set("Graph1", "ThisPoint", 1);
    Set("Graph1", "ExtraData", 1);
    const RECT out = Extent("Graph1", kBlue);
    EXPECT_GT(out.right, quarter.right) << "drawn out along its middle";
    EXPECT_LT(out.top, quarter.top);
}

TEST_F(GraphTest, APressOverABarASliceOrAPointRaisesHotHitWithItsSetAndPoint) {
    const auto middle = [](const RECT& area) {
        return win16::POINT{static_cast<win16::INT16>((area.left + area.right) / 2),
                            static_cast<win16::INT16>((area.top + area.bottom) / 2)};
    };
    LoadGraph("  NumPoints = 2\n  Labels = 0\n");
    SetSingle("GraphData", 10);
    SetSingle("GraphData", 5);
    const win16::POINT first = middle(Extent("Graph1", kBlue)), second = middle(Extent("Graph1", kRed));
    Set("Graph1", "GraphType", 1);
    const RECT third = Extent("Graph1", kRed), rest = Extent("Graph1", kBlue);
    // The second slice is a third, below from eight o'clock round to three: its box's middle is
    // in it. The first lies at the left.
    const win16::POINT inSecond = middle(third);
    const win16::POINT inFirst{static_cast<win16::INT16>(rest.left + (rest.right - rest.left) / 4),
                               static_cast<win16::INT16>(rest.top + (rest.bottom - rest.top) / 2)};
    // A line falls from the first point, at its top left, to the second at its bottom right (the
    // last pixel a line leaves undrawn).
    Set("Graph1", "GraphType", 6);
    const RECT line = Extent("Graph1", kBlue);
    const win16::POINT nearFirst{static_cast<win16::INT16>(line.left + 2), static_cast<win16::INT16>(line.top + 2)};
    const win16::POINT nearSecond{static_cast<win16::INT16>(line.right - 2),
                                  static_cast<win16::INT16>(line.bottom - 2)};
    const win16::POINT between = middle(line);
    struct Case {
        int graphType;
        win16::POINT at;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {3, first, {"Graph1_HotHit 1 1"}},
        {3, second, {"Graph1_HotHit 1 2"}},
        {3, {2, 2}, {}},  // the border, no point's
        {1, inSecond, {"Graph1_HotHit 1 2"}},
        {1, inFirst, {"Graph1_HotHit 1 1"}},
        {6, nearFirst, {"Graph1_HotHit 1 1"}},
        {6, nearSecond, {"Graph1_HotHit 1 2"}},
        {6, between, {}},  // on the line, away from both points
    };
    for (const Case& each : cases) {
        Set("Graph1", "GraphType", each.graphType);
        events.clear();
        Press("Graph1", each.at.x, each.at.y);
        Release("Graph1", each.at.x, each.at.y);
        std::erase(events, "Graph1_Click");
        EXPECT_EQ(events, each.expected) << "GraphType " << each.graphType << " at " << each.at.x << "," << each.at.y;
    }
    Set("Graph1", "DrawMode", 1);
    events.clear();
    Press("Graph1", inFirst.x, inFirst.y);
    EXPECT_TRUE(events.empty()) << "a cleared graph has nothing to hit";
}

TEST_F(GraphTest, DrawModeNoActionKeepsTheChartUntilItIsDrawnAgain) {
    LoadGraph("  NumPoints = 2\n  DrawMode = 0\n  Labels = 0\n");
    EXPECT_EQ(Extent("Graph1", kBlue).right, 0) << "nothing drawn yet";
    Set("Graph1", "DrawMode", 2);
    EXPECT_GT(Extent("Graph1", kBlue).right, 0) << "the random data";
    Set("Graph1", "DrawMode", 0);
    Set("Graph1", "ColorData", 14);
    EXPECT_GT(Extent("Graph1", kBlue).right, 0) << "not drawn again";
    Set("Graph1", "DrawMode", 1);
    EXPECT_EQ(Extent("Graph1", kBlue).right, 0) << "cleared";
}

class GraphProgramTest : public ProgramFixture {
protected:
    GraphProgramTest()
        : ProgramFixture([](win16::MachineConfiguration& c) { c.gdi.printerFolder = c.dos.drives.front().folder; }) {}
};

TEST_F(GraphProgramTest, AProgramFillsItsGraphWritesItToABitmapFileAndPrintsIt) {
    Write("TEST.MAK", "FORM1.FRM\nGRAPH.VBX\n");
    Write("FORM1.FRM", R"(VERSION 2.00
Begin Form Form1
   Width = 5000
   Height = 4000
   Begin Graph Graph1
      Left = 0
      Top = 0
      Width = 3000
      Height = 2250
      GraphType = 6
      NumPoints = 4
   End
End
Sub Form_Load ()
    Graph1.AutoInc = 0
    Graph1.GraphTitle = "Scores"
    For i% = 1 To 4
        Graph1.ThisPoint = i%
        Graph1.GraphData = i% * 2.5
        Graph1.LabelText = "Game" + Str$(i%)
    Next
    Graph1.ThisPoint = 4
    Debug.Print Graph1.GraphData; Graph1.LabelText; Graph1.ThisPoint
    Graph1.ImageFile = "C:\CHART.BMP"
    Graph1.DrawMode = 6
    Graph1.DrawMode = 5
End Sub
)");
    Start("TEST.MAK");
    EXPECT_EQ(OutcomeText(), "");
    EXPECT_EQ(debug, " 10 Game 4 4 \n");
    const std::string file = ReadHostFile("CHART.BMP");
    ASSERT_GT(file.size(), 54u);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(file[18]), 200) << "as wide as the graph";
    EXPECT_EQ(ReadHostFile("page-0001.pdf").substr(0, 5), "%PDF-") << "DrawMode 5 printed a page";
}

TEST_F(GraphProgramTest, PrintStyleSaysWhetherThePageIsInColourAndFramed) {
    Write("TEST.MAK", "FORM1.FRM\nGRAPH.VBX\n");
    Write("FORM1.FRM", R"(VERSION 2.00
Begin Form Form1
   Width = 5000
   Height = 4000
   Begin Graph Graph1
      Left = 0
      Top = 0
      Width = 3000
      Height = 2250
      BorderStyle = 0
      NumPoints = 2
   End
End
Sub Form_Load ()
    Graph1.DrawMode = 5
    Graph1.PrintStyle = 3
    Graph1.DrawMode = 5
End Sub
)");
    Start("TEST.MAK");
    EXPECT_EQ(OutcomeText(), "");
    // Each page rendered back at 100 dots an inch: the graph's 200 by 150 pixels are 2 by 1.5
    // inches there, a quarter inch in from the paper's corner.
    constexpr int kMargin = 25, kWidth = 200, kHeight = 150;
    struct Counts {
        int coloured = 0;  // pixels whose red, green and blue are far apart
        int darkEdge = 0;  // dark pixels of the graph's left edge
    };
    const auto countsOf = [&](const std::string& page) {
        const std::string prefix = HostPath(page + "-rendered").string();
        const std::string command =
            "pdftoppm -r 100 -singlefile '" + HostPath(page + ".pdf").string() + "' '" + prefix + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(prefix + ".ppm", std::ios::binary);
        std::string magic;
        int width = 0, height = 0, highest = 0;
        in >> magic >> width >> height >> highest;
        in.get();
        const std::string rgb(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(rgb.size(), static_cast<size_t>(width * height * 3));
        const auto at = [&](int x, int y, int channel) {
            return static_cast<unsigned char>(rgb[static_cast<size_t>((y * width + x) * 3 + channel)]);
        };
        Counts counts;
        for (int y = kMargin; y < kMargin + kHeight; ++y)
            for (int x = kMargin; x < kMargin + kWidth; ++x) {
                const int r = at(x, y, 0), g = at(x, y, 1), b = at(x, y, 2);
                if (std::max({r, g, b}) - std::min({r, g, b}) > 64) ++counts.coloured;
                if (x == kMargin && r + g + b < 3 * 128) ++counts.darkEdge;
            }
        return counts;
    };
    const Counts plain = countsOf("page-0001"), framed = countsOf("page-0002");
    EXPECT_EQ(plain.coloured, 0) << "PrintStyle 0: monochrome";
    EXPECT_LT(plain.darkEdge, kHeight / 4) << "and no frame";
    EXPECT_GT(framed.coloured, 100) << "PrintStyle 3: in colour";
    EXPECT_GT(framed.darkEdge, kHeight * 3 / 4) << "and framed";
}

}  // namespace
