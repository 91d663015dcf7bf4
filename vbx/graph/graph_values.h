// A graph's data in its global blocks: a PointValues for each point of each set, an IndexedValues
// for each point (or set), kept as NumSets and NumPoints change and read whole for drawing.
#pragma once
#include <string>
#include <vector>

#include "vbx/graph/graph_class.h"

namespace vbx::graph {

// NumSets times NumPoints, at most.
constexpr int kMostValues = 3800;

// Makes the blocks for the graph's sets and points, keeping what fits of the old: false when
// they are too many or there is no room.
bool Resize(ControlHandle control, INT16 sets, INT16 points);
void FreeValues(ControlHandle control);

// Sets, points and indexes count from 1.
PointValues ReadPoint(const GraphData& data, INT16 set, INT16 point);
void WritePoint(const GraphData& data, INT16 set, INT16 point, const PointValues& values);
IndexedValues ReadIndexed(const GraphData& data, INT16 index);
void WriteIndexed(const GraphData& data, INT16 index, const IndexedValues& values);
// A label's or a legend's text: `field` the offset of its HostString in IndexedValues.
std::string IndexedText(const GraphData& data, INT16 index, size_t field);
void SetIndexedText(const GraphData& data, INT16 index, size_t field, const std::string& text);

// DataReset: 1 GraphData, 2 ColorData, 3 ExtraData, 4 LabelText, 5 LegendText, 6 PatternData,
// 7 SymbolData, 8 XPosData, 9 all of them.
void ResetValues(const GraphData& data, BYTE which);

// QuickData: the sets one a line (CR LF between), the values of a set parted by tabs.
std::string QuickDataText(const GraphData& data);
// False for a text that does not fill the sets and points there are.
bool SetQuickData(const GraphData& data, const std::string& text);

// Everything a chart draws.
struct ChartData {
    int sets = 1;
    int points = 0;
    std::vector<float> values;  // set by set
    std::vector<float> xPositions;
    std::vector<IndexedValues> indexed;  // by index from 0
    std::vector<std::string> labels;
    std::vector<std::string> legends;

    float Value(int set, int point) const { return values[static_cast<size_t>(set * points + point)]; }
    float XPosition(int set, int point) const { return xPositions[static_cast<size_t>(set * points + point)]; }
};
// With RandomData on, values of the control's own in place of the data.
ChartData ReadChartData(const GraphData& data);

}  // namespace vbx::graph
