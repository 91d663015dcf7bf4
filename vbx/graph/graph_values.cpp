#include "vbx/graph/graph_values.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "vbapi/host_services.h"
#include "vbapi/private_data.h"
#include "vbx/shared/control_window.h"
#include "win16/kernel/global_heap.h"
#include "win16/memory/far_memory.h"

namespace vbx::graph {

namespace {

INT16 IndexCount(INT16 sets, INT16 points) { return std::max(sets, points); }

win16::HGLOBAL Allocate(DWORD bytes) { return win16::GlobalAlloc(win16::GMEM_MOVEABLE | win16::GMEM_ZEROINIT, bytes); }

win16::SEGPTR PointAddress(const GraphData& data, INT16 set, INT16 point) {
    const auto at = static_cast<WORD>(((set - 1) * data.valuePoints + (point - 1)) * sizeof(PointValues));
    return win16::FarAdvance(win16::GlobalLock(data.values), at);
}

win16::SEGPTR IndexedAddress(const GraphData& data, INT16 index) {
    return win16::FarAdvance(win16::GlobalLock(data.indexed), static_cast<WORD>((index - 1) * sizeof(IndexedValues)));
}

// The same every time for the same place, as a designer's random data stays put.
float RandomValue(int set, int point) {
    const auto mixed = static_cast<uint32_t>((set * 31 + point) * 2654435761u);
    return static_cast<float>((mixed >> 16) % 20 + 1);
}

}  // namespace

bool Resize(ControlHandle control, INT16 sets, INT16 points) {
    const auto data = ReadBlock<GraphData>(control);
    if (sets < 1 || points < 1 || int{sets} * points > kMostValues) return false;
    const INT16 count = IndexCount(sets, points);
    const win16::HGLOBAL values = Allocate(static_cast<DWORD>(sets * points) * sizeof(PointValues));
    const win16::HGLOBAL indexed = Allocate(static_cast<DWORD>(count) * sizeof(IndexedValues));
    if (values == 0 || indexed == 0) {
        if (values != 0) win16::GlobalFree(values);
        if (indexed != 0) win16::GlobalFree(indexed);
        return false;
    }
    GraphData resized = data;
    resized.values = values;
    resized.indexed = indexed;
    resized.valueSets = sets;
    resized.valuePoints = points;
    if (data.values != 0) {
        for (INT16 set = 1; set <= std::min(sets, INT16{data.valueSets}); ++set)
            for (INT16 point = 1; point <= std::min(points, INT16{data.valuePoints}); ++point)
                WritePoint(resized, set, point, ReadPoint(data, set, point));
        for (INT16 index = 1; index <= std::min(count, INT16{data.indexCount}); ++index)
            WriteIndexed(resized, index, ReadIndexed(data, index));
        win16::GlobalFree(data.values);
        win16::GlobalFree(data.indexed);
    }
    WriteBlock(control, offsetof(GraphData, values), values);
    WriteBlock(control, offsetof(GraphData, indexed), indexed);
    WriteBlock(control, offsetof(GraphData, valueSets), sets);
    WriteBlock(control, offsetof(GraphData, valuePoints), points);
    WriteBlock(control, offsetof(GraphData, indexCount), count);
    return true;
}

void FreeValues(ControlHandle control) {
    const auto data = ReadBlock<GraphData>(control);
    if (data.values != 0) win16::GlobalFree(data.values);
    if (data.indexed != 0) win16::GlobalFree(data.indexed);
    WriteBlock(control, offsetof(GraphData, values), WORD{0});
    WriteBlock(control, offsetof(GraphData, indexed), WORD{0});
}

PointValues ReadPoint(const GraphData& data, INT16 set, INT16 point) {
    const auto values = win16::FarReadRecord<PointValues>(PointAddress(data, set, point));
    win16::GlobalUnlock(data.values);
    return values;
}

void WritePoint(const GraphData& data, INT16 set, INT16 point, const PointValues& values) {
    win16::FarWriteRecord(PointAddress(data, set, point), values);
    win16::GlobalUnlock(data.values);
}

IndexedValues ReadIndexed(const GraphData& data, INT16 index) {
    const auto values = win16::FarReadRecord<IndexedValues>(IndexedAddress(data, index));
    win16::GlobalUnlock(data.indexed);
    return values;
}

void WriteIndexed(const GraphData& data, INT16 index, const IndexedValues& values) {
    win16::FarWriteRecord(IndexedAddress(data, index), values);
    win16::GlobalUnlock(data.indexed);
}

std::string IndexedText(const GraphData& data, INT16 index, size_t field) {
    const win16::SEGPTR at = win16::FarAdvance(IndexedAddress(data, index), static_cast<WORD>(field));
    const DWORD string = win16::FarReadDword(at);
    win16::GlobalUnlock(data.indexed);
    return TextOfString(static_cast<HostString>(string));
}

// The control's HostString for the text is made the first time and given new characters after.
void SetIndexedText(const GraphData& data, INT16 index, size_t field, const std::string& text) {
    const win16::SEGPTR at = win16::FarAdvance(IndexedAddress(data, index), static_cast<WORD>(field));
    StackText characters(text);
    if (win16::FarReadDword(at) == 0)
        win16::FarWriteDword(
            at, static_cast<DWORD>(HostCreateString(characters.address(), static_cast<WORD>(text.size()))));
    else HostSetString(at, characters.address(), static_cast<WORD>(text.size()));
    win16::GlobalUnlock(data.indexed);
}

void ResetValues(const GraphData& data, BYTE which) {
    constexpr BYTE kGraphData = 1, kColorData = 2, kExtraData = 3, kLabelText = 4, kLegendText = 5, kPatternData = 6,
                   kSymbolData = 7, kXPosData = 8, kAll = 9;
    const auto resets = [&](BYTE one) { return which == one || which == kAll; };
    for (INT16 set = 1; set <= data.NumSets; ++set)
        for (INT16 point = 1; point <= data.NumPoints; ++point) {
            PointValues values = ReadPoint(data, set, point);
            if (resets(kGraphData)) values.graphData = 0;
            if (resets(kXPosData)) values.xPosData = 0;
            WritePoint(data, set, point, values);
        }
    for (INT16 index = 1; index <= data.indexCount; ++index) {
        IndexedValues values = ReadIndexed(data, index);
        if (resets(kColorData)) values.colorData = 0;
        if (resets(kExtraData)) values.extraData = 0;
        if (resets(kPatternData)) values.patternData = 0;
        if (resets(kSymbolData)) values.symbolData = 0;
        WriteIndexed(data, index, values);
        if (resets(kLabelText) && values.labelText != 0)
            SetIndexedText(data, index, offsetof(IndexedValues, labelText), "");
        if (resets(kLegendText) && values.legendText != 0)
            SetIndexedText(data, index, offsetof(IndexedValues, legendText), "");
    }
}

std::string QuickDataText(const GraphData& data) {
    std::string text;
    for (INT16 set = 1; set <= data.NumSets; ++set) {
        for (INT16 point = 1; point <= data.NumPoints; ++point) {
            char number[32];
            std::snprintf(number, sizeof number, "%g", static_cast<double>(ReadPoint(data, set, point).graphData));
            if (point > 1) text += '\t';
            text += number;
        }
        text += "\r\n";
    }
    return text;
}

bool SetQuickData(const GraphData& data, const std::string& text) {
    std::vector<std::vector<float>> sets(1);
    std::string number;
    const auto take = [&] {
        float value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error != std::errc{} || end != number.data() + number.size()) return false;
        sets.back().push_back(value);
        number.clear();
        return true;
    };
    for (char character : text + "\n") {
        if (character == '\r') continue;
        if (character != '\t' && character != '\n') {
            if (character != ' ') number.push_back(character);
            continue;
        }
        if (!number.empty() && !take()) return false;
        if (character == '\n' && !sets.back().empty()) sets.emplace_back();
    }
    if (sets.back().empty()) sets.pop_back();
    if (static_cast<INT16>(sets.size()) != data.NumSets) return false;
    for (const std::vector<float>& set : sets)
        if (static_cast<INT16>(set.size()) != data.NumPoints) return false;
    for (INT16 set = 1; set <= data.NumSets; ++set)
        for (INT16 point = 1; point <= data.NumPoints; ++point) {
            PointValues values = ReadPoint(data, set, point);
            values.graphData = sets[static_cast<size_t>(set - 1)][static_cast<size_t>(point - 1)];
            WritePoint(data, set, point, values);
        }
    return true;
}

ChartData ReadChartData(const GraphData& data) {
    ChartData chart;
    chart.sets = data.NumSets;
    chart.points = data.NumPoints;
    for (INT16 set = 1; set <= data.NumSets; ++set)
        for (INT16 point = 1; point <= data.NumPoints; ++point) {
            const PointValues values = ReadPoint(data, set, point);
            const bool random = data.RandomData != 0;
            chart.values.push_back(random ? RandomValue(set, point) : values.graphData);
            chart.xPositions.push_back(random ? static_cast<float>(point) : values.xPosData);
        }
    for (INT16 index = 1; index <= data.indexCount; ++index) {
        const IndexedValues values = ReadIndexed(data, index);
        chart.indexed.push_back(values);
        chart.labels.push_back(TextOfString(static_cast<HostString>(values.labelText)));
        chart.legends.push_back(TextOfString(static_cast<HostString>(values.legendText)));
    }
    return chart;
}

}  // namespace vbx::graph
