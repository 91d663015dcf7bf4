// Graph: the chart is drawn into a bitmap of the control's size, which painting shows. DrawMode
// says when: 0 never, 1 clears it, 2 and 3 draw it again at once and after every change, 6 also
// writes it to ImageFile as a bitmap file, 5 prints it (in colour or not, framed or not, as
// PrintStyle says). GraphData, XPosData and the other data of a point go
// to ThisSet and ThisPoint, which AutoInc moves on after each assignment (ThisSet with them once
// ThisPoint passes the last point). Data that the program gives turns RandomData off. A press of
// the left button over a point's bar, slice or mark raises HotHit with its set and point.
#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

#include "vbx/graph/chart.h"
#include "vbx/graph/graph.h"
#include "vbx/graph/graph_class.h"
#include "vbx/graph/graph_values.h"
#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "vbx/shared/event_arguments.h"
#include "win16/gdi/bitmaps.h"
#include "win16/gdi/dib.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/printer.h"
#include "win16/gdi/raster_operations.h"
#include "win16/kernel/file_handles.h"
#include "win16/kernel/global_heap.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

namespace vbx::graph {

namespace {

using win16::HWND;
using win16::INT16;

constexpr WORD kPathNotFound = 76;
constexpr WORD kPrinterError = 482;
constexpr BYTE kNoAction = 0, kClear = 1, kPrint = 5, kWrite = 6;

const MemberLists& kMembers = kGraphMembers;
constexpr WORD kHotHitEvent = kMembers.EventNumber("HotHit");

bool Is(WORD property, std::string_view name) { return property == kMembers.PropertyNumber(name); }

void Create(ControlHandle control) {
    GraphData data{};
    data.AutoInc = 1;
    data.Background = 15;
    data.BorderStyle = 1;
    data.DrawMode = 2;
    data.DrawStyle = 1;
    for (GraphFont& font : data.fonts) font = {1, 100, 0};
    data.GraphType = 3;
    data.LabelEvery = 1;
    data.Labels = 1;
    data.LegendStyle = 1;
    data.RandomData = 1;
    data.ThisPoint = 1;
    data.ThisSet = 1;
    data.TickEvery = 1;
    data.Ticks = 1;
    data.NumSets = 1;
    data.NumPoints = 5;
    win16::FarWriteRecord(HostDerefControl(control), data);
    Resize(control, 1, 5);
}

void ForgetImage(ControlHandle control) {
    const auto data = ReadBlock<GraphData>(control);
    if (data.image != 0) win16::DeleteObject(data.image);
    WriteBlock(control, offsetof(GraphData, image), WORD{0});
}

// A new bitmap of the control's size with the chart in it; none when the control has no size.
win16::HBITMAP DrawnImage(HWND window, const GraphData& data, bool clearOnly, HotSpots* hotSpots = nullptr) {
    const win16::RECT client = win16::GetClientRect(window);
    if (client.right <= 0 || client.bottom <= 0) return 0;
    win16::HDC screen = win16::GetDC(window);
    win16::HDC memory = win16::CreateCompatibleDC(screen);
    const win16::HBITMAP image = win16::CreateCompatibleBitmap(screen, client.right, client.bottom);
    win16::HGDIOBJ previous = win16::SelectObject(memory, image);
    if (clearOnly) FillArea(memory, client, ColourNumber(data.Background));
    else DrawGraph(memory, data, client, hotSpots);
    win16::SelectObject(memory, previous);
    win16::DeleteDC(memory);
    win16::ReleaseDC(window, screen);
    return image;
}

// The chart drawn into the control's bitmap, made anew at the control's size.
void Draw(ControlHandle control, HWND window, bool clearOnly) {
    ForgetImage(control);
    const win16::HBITMAP image = DrawnImage(window, ReadBlock<GraphData>(control), clearOnly);
    if (image == 0) return;
    WriteBlock(control, offsetof(GraphData, image), static_cast<WORD>(image));
    win16::InvalidateRect(window, 0, 0);
}

// The chart drawn again unseen to learn where its points lie; only a chart shown can be hit.
void OnPress(ControlHandle control, HWND window, LONG lParam) {
    const auto data = ReadBlock<GraphData>(control);
    if (data.image == 0 || data.DrawMode == kClear) return;
    HotSpots spots;
    win16::DeleteObject(DrawnImage(window, data, false, &spots));
    const auto where = static_cast<DWORD>(lParam);
    const auto hit = spots.At({static_cast<INT16>(win16::LOWORD(where)), static_cast<INT16>(win16::HIWORD(where))});
    if (!hit) return;
    INT16 arguments[] = {hit->set, hit->point};
    RaiseWithIntegers(control, kHotHitEvent, arguments);
}

void Paint(ControlHandle control, HWND window) {
    const auto data = ReadBlock<GraphData>(control);
    ControlPainting painting(window, 0);
    if (data.image == 0) {
        FillArea(painting.dc(), painting.client(), ColourNumber(data.Background));
        return;
    }
    win16::HDC memory = win16::CreateCompatibleDC(painting.dc());
    win16::HGDIOBJ previous = win16::SelectObject(memory, data.image);
    win16::BitBlt(painting.dc(), 0, 0, painting.client().right, painting.client().bottom, memory, 0, 0, win16::SRCCOPY);
    win16::SelectObject(memory, previous);
    win16::DeleteDC(memory);
}

// The chart drawn again as PrintStyle says, on a page of its own, as large on the paper as on
// the screen.
WORD PrintImage(ControlHandle control, HWND window) {
    constexpr BYTE kColour = 1, kFramed = 2;
    GraphData printed = ReadBlock<GraphData>(control);
    const BYTE style = printed.PrintStyle;
    printed.DrawStyle = (style & kColour) != 0 ? 1 : 0;
    const win16::HBITMAP image = DrawnImage(window, printed, false);
    if (image == 0) return 0;
    const win16::RECT client = win16::GetClientRect(window);
    const int scale = win16::kPrinterPixelsPerInch / HostTwipsToPixelsX(1440);
    win16::HDC screen = win16::GetDC(window);
    win16::HDC memory = win16::CreateCompatibleDC(screen);
    win16::HGDIOBJ previous = win16::SelectObject(memory, image);
    win16::RECT edge = client;
    if ((style & kFramed) != 0) DrawOutline(memory, edge, false);
    win16::HDC printer = win16::CreatePrinterDC();
    WORD error = 0;
    try {
        win16::StartDoc(printer);
        win16::StartPage(printer);
        win16::StretchBlt(printer, 0, 0, static_cast<INT16>(client.right * scale),
                          static_cast<INT16>(client.bottom * scale), memory, 0, 0, client.right, client.bottom,
                          win16::SRCCOPY);
        win16::EndDoc(printer);
    } catch (const std::runtime_error&) {
        error = kPrinterError;  // the page could not be written
    }
    win16::DeleteDC(printer);
    win16::SelectObject(memory, previous);
    win16::DeleteObject(image);
    win16::DeleteDC(memory);
    win16::ReleaseDC(window, screen);
    return error;
}

// The bitmap as a .BMP file, written through DOS in pieces of one segment.
WORD WriteImage(ControlHandle control) {
    const auto data = ReadBlock<GraphData>(control);
    const win16::Framebuffer* pixels = data.image != 0 ? win16::BitmapPixels(data.image) : nullptr;
    if (pixels == nullptr) return 0;
    win16::DibPixels image{pixels->width(), pixels->height(), 24, {}};
    for (int y = 0; y < pixels->height(); ++y)
        for (int x = 0; x < pixels->width(); ++x) image.pixels.push_back(pixels->Pixel(x, y));
    const std::vector<BYTE> dib = win16::EncodeDib(image);
    std::vector<BYTE> file{'B', 'M'};
    const auto size = static_cast<DWORD>(14 + dib.size());
    for (DWORD field : {size, DWORD{0}, DWORD{14 + 40}})
        for (int i = 0; i < 4; ++i) file.push_back(static_cast<BYTE>(field >> (8 * i)));
    file.insert(file.end(), dib.begin(), dib.end());
    const std::string name = TextOf(data.ImageFile);
    StackText path(name);
    const win16::HFILE handle = name.empty() ? win16::HFILE_ERROR : win16::_lcreat(path.address(), 0);
    if (handle == win16::HFILE_ERROR) return kPathNotFound;
    constexpr WORD kPiece = 0x8000;
    const win16::HGLOBAL buffer = win16::GlobalAlloc(win16::GMEM_MOVEABLE, kPiece);
    const win16::SEGPTR at = win16::GlobalLock(buffer);
    for (size_t from = 0; from < file.size(); from += kPiece) {
        const auto count = static_cast<WORD>(std::min<size_t>(kPiece, file.size() - from));
        std::memcpy(win16::FarBytes(at, count).data(), file.data() + from, count);
        win16::_lwrite(handle, at, count);
    }
    win16::GlobalFree(buffer);
    win16::_lclose(handle);
    return 0;
}

// ThisPoint, and ThisSet past the last point where the data is of every set.
void Advance(ControlHandle control, bool throughSets) {
    const auto data = ReadBlock<GraphData>(control);
    if (data.AutoInc == 0) return;
    INT16 point = static_cast<INT16>(data.ThisPoint + 1), set = data.ThisSet;
    if (point > data.NumPoints) {
        point = 1;
        if (throughSets) set = static_cast<INT16>(set % data.NumSets + 1);
    }
    WriteBlock(control, offsetof(GraphData, ThisPoint), point);
    WriteBlock(control, offsetof(GraphData, ThisSet), set);
}

// A point's data: true when the property is one.
bool SetPointData(ControlHandle control, WORD property, LONG value) {
    const auto data = ReadBlock<GraphData>(control);
    const bool graphData = Is(property, "GraphData"), xPosData = Is(property, "XPosData");
    if (graphData || xPosData) {
        PointValues point = ReadPoint(data, data.ThisSet, data.ThisPoint);
        if (graphData) point.graphData = std::bit_cast<float>(value);
        else point.xPosData = std::bit_cast<float>(value);
        WritePoint(data, data.ThisSet, data.ThisPoint, point);
        if (graphData) WriteBlock(control, offsetof(GraphData, RandomData), INT16{0});
        Advance(control, true);
        return true;
    }
    const bool label = Is(property, "LabelText"), legend = Is(property, "LegendText");
    if (label || legend) {
        SetIndexedText(data, data.ThisPoint,
                       label ? offsetof(IndexedValues, labelText) : offsetof(IndexedValues, legendText),
                       TextOf(static_cast<PropertyText>(value)));
        Advance(control, false);
        return true;
    }
    INT16 IndexedValues::*field = Is(property, "ColorData")     ? &IndexedValues::colorData
                                  : Is(property, "ExtraData")   ? &IndexedValues::extraData
                                  : Is(property, "PatternData") ? &IndexedValues::patternData
                                  : Is(property, "SymbolData")  ? &IndexedValues::symbolData
                                                                : nullptr;
    if (field == nullptr) return false;
    IndexedValues indexed = ReadIndexed(data, data.ThisPoint);
    indexed.*field = static_cast<INT16>(value);
    WriteIndexed(data, data.ThisPoint, indexed);
    Advance(control, false);
    return true;
}

// The fonts that FontUse names: one, or all of them at 4.
void SetFont(ControlHandle control, WORD property, LONG value) {
    const auto data = ReadBlock<GraphData>(control);
    for (int use = 0; use < kFontUses; ++use) {
        if (data.FontUse != use && data.FontUse != kFontUses) continue;
        GraphFont font = data.fonts[use];
        if (Is(property, "FontFamily")) font.family = static_cast<BYTE>(value);
        else if (Is(property, "FontSize")) font.size = static_cast<INT16>(value);
        else font.style = static_cast<BYTE>(value);
        WriteBlock(control, offsetof(GraphData, fonts) + use * sizeof(GraphFont), font);
    }
}

// NumSets, NumPoints, ThisSet and ThisPoint within what there is.
WORD CheckCounts(ControlHandle control, WORD property) {
    const auto data = ReadBlock<GraphData>(control);
    const bool sets = Is(property, "NumSets"), points = Is(property, "NumPoints");
    if (sets || points) {
        if ((points && data.NumPoints < 2) || !Resize(control, data.NumSets, data.NumPoints)) {
            // Back to the counts the data has.
            WriteBlock(control, offsetof(GraphData, NumSets), data.valueSets);
            WriteBlock(control, offsetof(GraphData, NumPoints), data.valuePoints);
            return kInvalidPropertyValue;
        }
        WriteBlock(control, offsetof(GraphData, ThisPoint), std::min(INT16{data.ThisPoint}, INT16{data.NumPoints}));
        WriteBlock(control, offsetof(GraphData, ThisSet), std::min(INT16{data.ThisSet}, INT16{data.NumSets}));
    }
    if (Is(property, "ThisPoint") && (data.ThisPoint < 1 || data.ThisPoint > data.NumPoints))
        return kInvalidPropertyValue;
    if (Is(property, "ThisSet") && (data.ThisSet < 1 || data.ThisSet > data.NumSets)) return kInvalidPropertyValue;
    return 0;
}

WORD OnChange(ControlHandle control, HWND window, WORD property, LONG value) {
    WORD error = 0;
    if (SetPointData(control, property, value)) {
    } else if (Is(property, "FontFamily") || Is(property, "FontSize") || Is(property, "FontStyle")) {
        SetFont(control, property, value);
    } else if (Is(property, "DataReset")) {
        ResetValues(ReadBlock<GraphData>(control), static_cast<BYTE>(value));
    } else if (Is(property, "QuickData")) {
        if (!SetQuickData(ReadBlock<GraphData>(control), TextOf(static_cast<PropertyText>(value))))
            return kInvalidPropertyValue;
        WriteBlock(control, offsetof(GraphData, RandomData), INT16{0});
    } else {
        error = CheckCounts(control, property);
        if (error != 0) return error;
    }
    const auto data = ReadBlock<GraphData>(control);
    if (data.loaded == 0 || data.DrawMode == kNoAction) return 0;
    Draw(control, window, data.DrawMode == kClear);
    if (Is(property, "DrawMode") && data.DrawMode == kWrite) return WriteImage(control);
    if (Is(property, "DrawMode") && data.DrawMode == kPrint) return PrintImage(control, window);
    return 0;
}

WORD OnRead(ControlHandle control, WORD property, win16::SEGPTR request) {
    auto asked = win16::FarReadRecord<PropertyRequest>(request);
    const auto data = ReadBlock<GraphData>(control);
    const PointValues point = ReadPoint(data, data.ThisSet, data.ThisPoint);
    const IndexedValues indexed = ReadIndexed(data, data.ThisPoint);
    const GraphFont& font = data.fonts[std::min<int>(data.FontUse, kFontUses - 1)];
    const auto text = [](const std::string& characters) { return static_cast<DWORD>(HostStringOf(characters)); };
    if (Is(property, "GraphData")) asked.value = std::bit_cast<DWORD>(float{point.graphData});
    else if (Is(property, "XPosData")) asked.value = std::bit_cast<DWORD>(float{point.xPosData});
    else if (Is(property, "ColorData")) asked.value = static_cast<WORD>(indexed.colorData);
    else if (Is(property, "ExtraData")) asked.value = static_cast<WORD>(indexed.extraData);
    else if (Is(property, "PatternData")) asked.value = static_cast<WORD>(indexed.patternData);
    else if (Is(property, "SymbolData")) asked.value = static_cast<WORD>(indexed.symbolData);
    else if (Is(property, "LabelText"))
        asked.value = text(IndexedText(data, data.ThisPoint, offsetof(IndexedValues, labelText)));
    else if (Is(property, "LegendText"))
        asked.value = text(IndexedText(data, data.ThisPoint, offsetof(IndexedValues, legendText)));
    else if (Is(property, "QuickData")) asked.value = text(QuickDataText(data));
    else if (Is(property, "FontFamily")) asked.value = font.family;
    else if (Is(property, "FontSize")) asked.value = static_cast<WORD>(font.size);
    else if (Is(property, "FontStyle")) asked.value = font.style;
    else asked.value = 0;  // DataReset acts and reads 0 again
    win16::FarWriteRecord(request, asked);
    return 0;
}

void OnLoaded(ControlHandle control, HWND window) {
    WriteBlock(control, offsetof(GraphData, loaded), INT16{1});
    const auto data = ReadBlock<GraphData>(control);
    if (data.DrawMode != kNoAction) Draw(control, window, data.DrawMode == kClear);
}

}  // namespace

LONG GRAPHCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    switch (message) {
    case win16::WM_CREATE: Create(control); break;
    case win16::WM_ERASEBKGND: return 1;
    case win16::WM_PAINT: Paint(control, window); return 0;
    case win16::WM_SIZE: {
        const auto data = ReadBlock<GraphData>(control);
        if (data.loaded != 0 && data.DrawMode != kNoAction) Draw(control, window, data.DrawMode == kClear);
        break;
    }
    case win16::WM_DESTROY:
        ForgetImage(control);
        FreeValues(control);
        break;
    case win16::WM_LBUTTONDOWN: {
        // MouseDown first, as the host raises it.
        const LONG result = HostDefControlProc(control, window, message, wParam, lParam);
        OnPress(control, window, lParam);
        return result;
    }
    case kControlLoadedMessage: OnLoaded(control, window); return 0;
    case kPropertyReadMessage: return OnRead(control, wParam, static_cast<win16::SEGPTR>(lParam));
    case kPropertyChangedMessage: return OnChange(control, window, wParam, lParam);
    default: break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vbx::graph
