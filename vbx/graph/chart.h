// How a graph draws: the frame around the chart (background, border, the titles and the legend),
// the colours, patterns and symbols of its points and sets, and one drawer a family of charts.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "vbx/graph/graph_class.h"
#include "vbx/graph/graph_values.h"
#include "win16/types.h"

namespace vbx::graph {

using win16::COLORREF;
using win16::HDC;
using win16::RECT;

enum GraphType : BYTE {
    kNone = 0,
    kPie2D = 1,
    kPie3D = 2,
    kBar2D = 3,
    kBar3D = 4,
    kGantt = 5,
    kLine = 6,
    kLogLin = 7,
    kArea = 8,
    kScatter = 9,
    kPolar = 10,
    kHighLowClose = 11,
};

// The 16 colours that colour numbers name, as QBColor numbers them.
COLORREF ColourNumber(INT16 number);

// Where each point's bar, slice or mark was drawn, for HotHit; a later one lies over an earlier.
class HotSpots {
public:
    // Sets and points from 0, as the drawers count them.
    void Box(int set, int point, const RECT& box);
    // A slice of the oval about (x, y) with those half-axes, from one angle to the other.
    void Slice(int set, int point, double x, double y, double across, double down, double from, double to);
    // A point drawn as a mark: hit within a few pixels of it.
    void Mark(int set, int point, win16::POINT at);

    struct Hit {
        INT16 set;  // from 1, as the program counts
        INT16 point;
    };
    std::optional<Hit> At(win16::POINT where) const;

private:
    struct Spot {
        int set, point;
        bool slice;
        RECT box;
        double x, y, across, down, from, to;
    };
    std::vector<Spot> spots_;
};

// What every part of a chart draws with.
struct Chart {
    HDC dc;
    const GraphData& data;
    const ChartData& values;
    RECT area;                     // where the chart itself goes, inside the titles and the legend
    int controlHeight;             // which the text's size follows
    HotSpots* hotSpots = nullptr;  // given when a click asks what lies under it

    COLORREF Background() const;
    COLORREF Foreground() const;
    // A point's or a set's colour: its ColorData, or the one the palette gives that index
    // (from 0); in monochrome the background, which its pattern marks.
    COLORREF Colour(int index) const;
    // A brush of that index's colour and pattern (PatternData; in monochrome a pattern of its
    // own for each index), for the caller to delete.
    win16::HBRUSH Brush(int index) const;
    // A pen for a set's line: ThickLines, and PatternedLines' dashes.
    win16::HPEN LinePen(int index) const;
    // SymbolData's marker, centred on the point.
    void DrawSymbol(int index, win16::POINT at) const;
    // In the font FontUse gives `use`; `format` is DrawText's.
    void Text(int use, const std::string& text, RECT place, WORD format) const;
    win16::POINT TextSize(int use, const std::string& text) const;
    // The point's label: its LabelText, or its number.
    std::string Label(int point) const;
};

// Background, border, titles and legend; gives where the chart goes.
RECT DrawFrame(HDC dc, const GraphData& data, const ChartData& values, const RECT& client);

void DrawPieChart(const Chart& chart);
// 2D and 3D bars, and Gantt bars.
void DrawBarChart(const Chart& chart);
// Lines, logarithmic lines, areas, scatter plots and high-low-close bars.
void DrawLineChart(const Chart& chart);
void DrawPolarChart(const Chart& chart);

// The whole graph into the client area; each point's place into `hotSpots` when given.
void DrawGraph(HDC dc, const GraphData& data, const RECT& client, HotSpots* hotSpots = nullptr);

}  // namespace vbx::graph
