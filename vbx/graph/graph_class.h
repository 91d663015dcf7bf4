// Graph's class. The data of its points are reached through ThisSet and ThisPoint, counted from 1:
// GraphData and XPosData are one a point of each set; ColorData, ExtraData, PatternData,
// SymbolData, LabelText and LegendText one a point (or a set, where a chart colours its sets).
// The font properties describe the text that FontUse names.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"

namespace vbx::graph {

using namespace vbapi;

// The text FontUse names: 0 the graph's title, 1 the other titles, 2 the labels, 3 the legend.
constexpr int kFontUses = 4;

#pragma pack(push, 1)
struct GraphFont {
    BYTE family;  // 0 Roman, 1 Swiss, 2 Modern
    INT16 size;   // percent of the size the control's height gives
    BYTE style;   // 1 italic, 2 bold, 4 underlined
};

struct GraphData {
    INT16 AutoInc;
    INT16 Background;  // colour numbers 0 to 15
    BYTE BorderStyle;
    PropertyText BottomTitle;
    BYTE DrawMode;
    BYTE DrawStyle;
    BYTE FontUse;
    GraphFont fonts[kFontUses];
    INT16 Foreground;
    PropertyText GraphCaption;
    INT16 GraphStyle;
    PropertyText GraphTitle;
    BYTE GraphType;
    BYTE GridStyle;
    PropertyText ImageFile;
    BYTE IndexStyle;
    INT16 LabelEvery;
    BYTE Labels;
    PropertyText LeftTitle;
    BYTE LegendStyle;
    INT16 LineStats;
    INT16 NumPoints;
    INT16 NumSets;
    BYTE Palette;
    BYTE PatternedLines;
    BYTE PrintStyle;
    INT16 RandomData;
    BYTE SeeThru;
    BYTE ThickLines;
    INT16 ThisPoint;
    INT16 ThisSet;
    INT16 TickEvery;
    BYTE Ticks;
    DWORD YAxisMax;  // a Single's bits
    DWORD YAxisMin;
    BYTE YAxisPos;
    BYTE YAxisStyle;
    INT16 YAxisTicks;
    // A global block of a PointValues for each point of each set, sets after one another; and one
    // of an IndexedValues for each index up to the larger of NumPoints and NumSets.
    WORD values;
    WORD indexed;
    INT16 valueSets;  // the sets and points the blocks are laid out for
    INT16 valuePoints;
    INT16 indexCount;
    INT16 loaded;
    WORD image;  // the chart last drawn, which painting shows
};

struct PointValues {
    float graphData;
    float xPosData;
};

struct IndexedValues {
    INT16 colorData;
    INT16 extraData;
    INT16 patternData;
    INT16 symbolData;
    DWORD labelText;  // a HostString of the control's, 0 for none
    DWORD legendText;
};
#pragma pack(pop)

namespace lists {
using Type = PropertyType;
using enum StandardPropertyCode;

constexpr DWORD Stored(Type type) { return PropertyFlags(type, kStoredAndReported); }
// Kept by the control, which answers for it and hears of every assignment.
constexpr DWORD Kept(Type type) {
    return PropertyFlags(type, kEveryProperty | kPropertyHostReports | kPropertyControlReads);
}

inline constexpr const char* kOffOn[] = {"0 - Off", "1 - On"};
inline constexpr const char* kBorderStyles[] = {"0 - None", "1 - Fixed Single"};
inline constexpr const char* kDataResets[] = {"0 - None",      "1 - GraphData",  "2 - ColorData",   "3 - ExtraData",
                                              "4 - LabelText", "5 - LegendText", "6 - PatternData", "7 - SymbolData",
                                              "8 - XPosData",  "9 - All Data"};
inline constexpr const char* kDrawModes[] = {"0 - No Action", "1 - Clear", "2 - Draw", "3 - Blit",
                                             "4 - Copy",      "5 - Print", "6 - Write"};
inline constexpr const char* kDrawStyles[] = {"0 - Monochrome", "1 - Color"};
inline constexpr const char* kFontFamilies[] = {"0 - Roman", "1 - Swiss", "2 - Modern"};
inline constexpr const char* kFontStyles[] = {"0 - Default",
                                              "1 - Italic",
                                              "2 - Bold",
                                              "3 - Bold Italic",
                                              "4 - Underlined",
                                              "5 - Underlined Italic",
                                              "6 - Underlined Bold",
                                              "7 - Underlined Bold Italic"};
inline constexpr const char* kFontUsesTexts[] = {"0 - Graph Title", "1 - Other Titles", "2 - Labels", "3 - Legend",
                                                 "4 - All Text"};
inline constexpr const char* kGraphTypes[] = {"0 - None",   "1 - 2D Pie",  "2 - 3D Pie", "3 - 2D Bar",
                                              "4 - 3D Bar", "5 - Gantt",   "6 - Line",   "7 - Log/Lin",
                                              "8 - Area",   "9 - Scatter", "10 - Polar", "11 - HLC"};
inline constexpr const char* kGridStyles[] = {"0 - None", "1 - Horizontal", "2 - Vertical", "3 - Both"};
inline constexpr const char* kIndexStyles[] = {"0 - Standard", "1 - Enhanced"};
inline constexpr const char* kLabels[] = {"0 - Off", "1 - On", "2 - X Axis Only", "3 - Y Axis Only"};
inline constexpr const char* kPalettes[] = {"0 - Default", "1 - Pastel", "2 - Grayscale"};
inline constexpr const char* kPrintStyles[] = {"0 - Monochrome", "1 - Color", "2 - Monochrome with Border",
                                               "3 - Color with Border"};
inline constexpr const char* kSeeThru[] = {"0 - Normal", "1 - See Thru"};
inline constexpr const char* kYAxisPositions[] = {"0 - Auto", "1 - Left", "2 - Right"};
inline constexpr const char* kYAxisStyles[] = {"0 - Variable Origin", "1 - Fixed Origin", "2 - User Defined"};

inline constexpr StandardPropertyCode kStandard[] = {Name,     Index,    Left,         Top,          Width,   Height,
                                                     Enabled,  Visible,  MousePointer, TabIndex,     TabStop, Parent,
                                                     DragMode, DragIcon, Tag,          HelpContextID};
inline constexpr PropertyDescription kProperties[] = {
    {"AutoInc", Stored(Type::Integer), offsetof(GraphData, AutoInc)},
    {"Background", Stored(Type::Integer), offsetof(GraphData, Background)},
    {"BorderStyle", Stored(Type::Enumerated), offsetof(GraphData, BorderStyle), kBorderStyles},
    {"BottomTitle", Stored(Type::Text), offsetof(GraphData, BottomTitle)},
    {"ColorData", Kept(Type::Integer), 0},
    {"DataReset", PropertyFlags(Type::Enumerated, kEveryProperty | kPropertyHostReports | kPropertyControlReads), 0,
     kDataResets},
    {"DrawMode", Stored(Type::Enumerated), offsetof(GraphData, DrawMode), kDrawModes},
    {"DrawStyle", Stored(Type::Enumerated), offsetof(GraphData, DrawStyle), kDrawStyles},
    {"ExtraData", Kept(Type::Integer), 0},
    {"FontFamily", PropertyFlags(Type::Enumerated, kEveryProperty | kPropertyHostReports | kPropertyControlReads), 0,
     kFontFamilies},
    {"FontSize", Kept(Type::Integer), 0},
    {"FontStyle", PropertyFlags(Type::Enumerated, kEveryProperty | kPropertyHostReports | kPropertyControlReads), 0,
     kFontStyles},
    {"FontUse", Stored(Type::Enumerated), offsetof(GraphData, FontUse), kFontUsesTexts},
    {"Foreground", Stored(Type::Integer), offsetof(GraphData, Foreground)},
    {"GraphCaption", Stored(Type::Text), offsetof(GraphData, GraphCaption)},
    {"GraphData", Kept(Type::Single), 0},
    {"GraphStyle", Stored(Type::Integer), offsetof(GraphData, GraphStyle)},
    {"GraphTitle", Stored(Type::Text), offsetof(GraphData, GraphTitle)},
    {"GraphType", Stored(Type::Enumerated), offsetof(GraphData, GraphType), kGraphTypes},
    {"GridStyle", Stored(Type::Enumerated), offsetof(GraphData, GridStyle), kGridStyles},
    {"ImageFile", Stored(Type::Text), offsetof(GraphData, ImageFile)},
    {"IndexStyle", Stored(Type::Enumerated), offsetof(GraphData, IndexStyle), kIndexStyles},
    {"LabelEvery", Stored(Type::Integer), offsetof(GraphData, LabelEvery)},
    {"Labels", Stored(Type::Enumerated), offsetof(GraphData, Labels), kLabels},
    {"LabelText", Kept(Type::Text), 0},
    {"LeftTitle", Stored(Type::Text), offsetof(GraphData, LeftTitle)},
    {"LegendStyle", Stored(Type::Enumerated), offsetof(GraphData, LegendStyle), kDrawStyles},
    {"LegendText", Kept(Type::Text), 0},
    {"LineStats", Stored(Type::Integer), offsetof(GraphData, LineStats)},
    {"NumPoints", Stored(Type::Integer), offsetof(GraphData, NumPoints)},
    {"NumSets", Stored(Type::Integer), offsetof(GraphData, NumSets)},
    {"Palette", Stored(Type::Enumerated), offsetof(GraphData, Palette), kPalettes},
    {"PatternData", Kept(Type::Integer), 0},
    {"PatternedLines", Stored(Type::Enumerated), offsetof(GraphData, PatternedLines), kOffOn},
    {"PrintStyle", Stored(Type::Enumerated), offsetof(GraphData, PrintStyle), kPrintStyles},
    {"QuickData", Kept(Type::Text), 0},
    {"RandomData", Stored(Type::Integer), offsetof(GraphData, RandomData)},
    {"SeeThru", Stored(Type::Enumerated), offsetof(GraphData, SeeThru), kSeeThru},
    {"SymbolData", Kept(Type::Integer), 0},
    {"ThickLines", Stored(Type::Enumerated), offsetof(GraphData, ThickLines), kOffOn},
    {"ThisPoint", Stored(Type::Integer), offsetof(GraphData, ThisPoint)},
    {"ThisSet", Stored(Type::Integer), offsetof(GraphData, ThisSet)},
    {"TickEvery", Stored(Type::Integer), offsetof(GraphData, TickEvery)},
    {"Ticks", Stored(Type::Enumerated), offsetof(GraphData, Ticks), kOffOn},
    {"XPosData", Kept(Type::Single), 0},
    {"YAxisMax", Stored(Type::Single), offsetof(GraphData, YAxisMax)},
    {"YAxisMin", Stored(Type::Single), offsetof(GraphData, YAxisMin)},
    {"YAxisPos", Stored(Type::Enumerated), offsetof(GraphData, YAxisPos), kYAxisPositions},
    {"YAxisStyle", Stored(Type::Enumerated), offsetof(GraphData, YAxisStyle), kYAxisStyles},
    {"YAxisTicks", Stored(Type::Integer), offsetof(GraphData, YAxisTicks)},
};

using enum StandardEventCode;
inline constexpr StandardEventCode kStandardEvents[] = {Click,    DblClick, DragDrop,  DragOver,  GotFocus,  KeyDown,
                                                        KeyPress, KeyUp,    LostFocus, MouseDown, MouseMove, MouseUp};
inline constexpr EventDescription kEvents[] = {{"HotHit", "HitSet As Integer, HitPoint As Integer"}};
}  // namespace lists

inline constexpr MemberLists kGraphMembers{lists::kStandard, lists::kProperties, lists::kStandardEvents,
                                           lists::kEvents};

inline constexpr ClassDescription kGraphClass{
    "Graph",           "Graph", nullptr,        kClassWantsLoaded, 0,
    sizeof(GraphData), 1,       "GRAPHCTLPROC", &kGraphMembers,    kGraphMembers.PropertyNumber("GraphData")};

}  // namespace vbx::graph
