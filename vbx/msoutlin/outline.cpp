// Outline: a press on an item selects it (Click), on its plus or minus box expands or collapses
// it (Expand or Collapse), on its picture also raises PictureClick; a double click expands or
// collapses an item with subitems, PictureDblClick first on its picture. The arrow keys, Home,
// End, Page Up and Page Down move the selection among the items shown; + and Right expand it,
// - collapses it, Left collapses it or goes up to its parent. A scroll bar comes when the items
// shown do not fit.
#include <algorithm>
#include <string>

#include "vbx/msoutlin/msoutlin.h"
#include "vbx/msoutlin/outline_class.h"
#include "vbx/msoutlin/outline_drawing.h"
#include "vbx/msoutlin/outline_items.h"
#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "vbx/shared/event_arguments.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/objects.h"
#include "win16/kernel/lstr.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/scrollbar.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

namespace vbx::msoutlin {

namespace {

using win16::HWND;
using win16::INT16;
using win16::RECT;

constexpr WORD kIllegalFunctionCall = 5;
constexpr WORD kInvalidArrayIndex = 381;
constexpr WORD kOutOfMemory = 7;
constexpr INT16 kScrollBarWidth = 16;

const MemberLists& kMembers = kOutlineMembers;
constexpr WORD kClickEvent = kMembers.EventNumber(StandardEventCode::Click);
constexpr WORD kCollapseEvent = kMembers.EventNumber("Collapse");
constexpr WORD kExpandEvent = kMembers.EventNumber("Expand");
constexpr WORD kPictureClickEvent = kMembers.EventNumber("PictureClick");
constexpr WORD kPictureDblClickEvent = kMembers.EventNumber("PictureDblClick");

bool Is(WORD property, std::string_view name) { return property == kMembers.PropertyNumber(name); }

bool IsArrayProperty(WORD property) {
    const size_t first = kMembers.standardProperties.size();
    return property >= first && property < first + kMembers.properties.size() &&
           (kMembers.properties[property - first].flags & kPropertyArray) != 0;
}

void Create(ControlHandle control, HWND window) {
    OutlineData data{};
    data.BorderStyle = 1;
    data.ListIndex = -1;
    data.Style = 3;
    data.scrollBar =
        win16::CreateWindow("scrollbar", "", win16::WS_CHILD | win16::SBS_VERT, 0, 0, kScrollBarWidth, 10, window, 0);
    win16::FarWriteRecord(HostDerefControl(control), data);
    SetTextProperty(control, static_cast<INT16>(kMembers.PropertyNumber("PathSeparator")), "\\");
    HostSetProperty(control, static_cast<INT16>(kMembers.PropertyNumber(StandardPropertyCode::BackColor)), kWhite);
    HostSetProperty(control, static_cast<INT16>(kMembers.PropertyNumber(StandardPropertyCode::ForeColor)), kBlack);
}

// Where the rows lie now: inside the border, beside the scroll bar when the rows need one.
struct Geometry {
    RECT content;
    int rowHeight = 1;
    std::vector<INT16> rows;
    int rowsSeen = 1;
};

Geometry Measure(const OutlineData& data, HWND window) {
    Geometry geometry;
    win16::HDC dc = win16::GetDC(window);
    win16::HGDIOBJ previous = data.font != 0 ? win16::SelectObject(dc, data.font) : 0;
    geometry.rowHeight = std::max(1, RowHeight(dc, data));
    if (previous != 0) win16::SelectObject(dc, previous);
    win16::ReleaseDC(window, dc);
    geometry.content = win16::GetClientRect(window);
    if (data.BorderStyle == 1)
        geometry.content = {1, 1, static_cast<INT16>(geometry.content.right - 1),
                            static_cast<INT16>(geometry.content.bottom - 1)};
    geometry.rows = ShownItems(data);
    geometry.rowsSeen = std::max(1, (geometry.content.bottom - geometry.content.top) / geometry.rowHeight);
    if (static_cast<int>(geometry.rows.size()) > geometry.rowsSeen)
        geometry.content.right = static_cast<INT16>(geometry.content.right - kScrollBarWidth);
    return geometry;
}

int RowOf(const Geometry& geometry, INT16 index) {
    const auto found = std::ranges::find(geometry.rows, index);
    return found == geometry.rows.end() ? -1 : static_cast<int>(found - geometry.rows.begin());
}

// The first row within what the rows allow, the bar showing it, and TopIndex its item.
void Settle(ControlHandle control, HWND window) {
    const auto data = ReadBlock<OutlineData>(control);
    const Geometry geometry = Measure(data, window);
    const int last = std::max(0, static_cast<int>(geometry.rows.size()) - geometry.rowsSeen);
    const auto first = static_cast<INT16>(std::clamp<int>(data.firstRow, 0, last));
    WriteBlock(control, offsetof(OutlineData, firstRow), first);
    WriteBlock(control, offsetof(OutlineData, TopIndex),
               geometry.rows.empty() ? INT16{0} : geometry.rows[static_cast<size_t>(first)]);
    const bool needed = last > 0;
    if (needed) {
        const RECT client = win16::GetClientRect(window);
        const INT16 inset = data.BorderStyle == 1 ? 1 : 0;
        win16::MoveWindow(data.scrollBar, static_cast<INT16>(client.right - inset - kScrollBarWidth), inset,
                          kScrollBarWidth, static_cast<INT16>(client.bottom - 2 * inset), 1);
        win16::SetScrollRange(data.scrollBar, win16::SB_CTL, 0, static_cast<INT16>(last), 0);
        win16::SetScrollPos(data.scrollBar, win16::SB_CTL, first, 1);
    }
    win16::ShowWindow(data.scrollBar, needed ? win16::SW_SHOW : win16::SW_HIDE);
    win16::InvalidateRect(window, 0, 1);
}

void ScrollTo(ControlHandle control, HWND window, int row) {
    WriteBlock(control, offsetof(OutlineData, firstRow), static_cast<INT16>(std::max(row, 0)));
    Settle(control, window);
}

// The selected item's row brought into sight.
void Reveal(ControlHandle control, HWND window) {
    const auto data = ReadBlock<OutlineData>(control);
    const Geometry geometry = Measure(data, window);
    const int row = RowOf(geometry, data.ListIndex);
    if (row < 0) return Settle(control, window);
    if (row < data.firstRow) return ScrollTo(control, window, row);
    if (row >= data.firstRow + geometry.rowsSeen) return ScrollTo(control, window, row - geometry.rowsSeen + 1);
    Settle(control, window);
}

void Select(ControlHandle control, HWND window, INT16 index) {
    const bool changed = ReadBlock<OutlineData>(control).ListIndex != index;
    WriteBlock(control, offsetof(OutlineData, ListIndex), index);
    Reveal(control, window);
    if (changed) HostFireEvent(control, static_cast<INT16>(kClickEvent), 0);
}

void SetExpanded(ControlHandle control, HWND window, INT16 index, bool expanded) {
    const auto data = ReadBlock<OutlineData>(control);
    OutlineItem item = ReadItem(data, index);
    if ((item.expanded != 0) == expanded) return;
    item.expanded = expanded ? kTrue : kFalse;
    WriteItem(data, index, item);
    Settle(control, window);
    RaiseWithInteger(control, expanded ? kExpandEvent : kCollapseEvent, index);
}

void Toggle(ControlHandle control, HWND window, INT16 index) {
    const auto data = ReadBlock<OutlineData>(control);
    if (HasSubItems(data, index)) SetExpanded(control, window, index, ReadItem(data, index).expanded == 0);
}

void Paint(ControlHandle control, HWND window) {
    const auto data = ReadBlock<OutlineData>(control);
    const Geometry geometry = Measure(data, window);
    ControlPainting painting(window, data.font);
    win16::HDC dc = painting.dc();
    RowLook look;
    look.back = ColourProperty(control, kMembers, StandardPropertyCode::BackColor);
    look.fore = ColourProperty(control, kMembers, StandardPropertyCode::ForeColor);
    look.enabled = win16::IsWindowEnabled(window) != 0;
    FillArea(dc, painting.client(), look.back);
    if (data.BorderStyle == 1) {
        win16::HBRUSH frame = win16::CreateSolidBrush(kBlack);
        win16::FrameRect(dc, painting.client(), frame);
        win16::DeleteObject(frame);
    }
    const bool focused = win16::GetFocus() == window;
    for (int row = data.firstRow; row < static_cast<int>(geometry.rows.size()); ++row) {
        const int top = geometry.content.top + (row - data.firstRow) * geometry.rowHeight;
        if (top >= geometry.content.bottom) break;
        const INT16 index = geometry.rows[static_cast<size_t>(row)];
        look.selected = index == data.ListIndex;
        look.focused = look.selected && focused;
        DrawRow(dc, data, index,
                PlaceRow(dc, data, index, {geometry.content.left, static_cast<INT16>(top)}, geometry.rowHeight), look);
    }
    DrawTreeLines(dc, data, geometry.rows, data.firstRow, {geometry.content.left, geometry.content.top},
                  geometry.rowHeight);
}

struct Hit {
    INT16 index = -1;
    RowPart part = RowPart::None;
};

Hit HitAt(const OutlineData& data, HWND window, win16::POINT point) {
    const Geometry geometry = Measure(data, window);
    if (!win16::RectContains(geometry.content, point)) return {};
    const int row = data.firstRow + (point.y - geometry.content.top) / geometry.rowHeight;
    if (row >= static_cast<int>(geometry.rows.size())) return {};
    const INT16 index = geometry.rows[static_cast<size_t>(row)];
    win16::HDC dc = win16::GetDC(window);
    win16::HGDIOBJ previous = data.font != 0 ? win16::SelectObject(dc, data.font) : 0;
    const int top = geometry.content.top + (row - data.firstRow) * geometry.rowHeight;
    const RowPlaces places =
        PlaceRow(dc, data, index, {geometry.content.left, static_cast<INT16>(top)}, geometry.rowHeight);
    if (previous != 0) win16::SelectObject(dc, previous);
    win16::ReleaseDC(window, dc);
    return {index, PartAt(places, point)};
}

LONG OnMouse(ControlHandle control, HWND window, WORD message, LONG lParam) {
    const auto data = ReadBlock<OutlineData>(control);
    const Hit hit = HitAt(data, window, win16::PointOf(lParam));
    if (win16::GetFocus() != window) win16::SetFocus(window);
    if (hit.index < 0) return 0;
    if (message == win16::WM_LBUTTONDBLCLK) {
        if (hit.part == RowPart::Picture) RaiseWithInteger(control, kPictureDblClickEvent, hit.index);
        if (hit.part != RowPart::Box) Toggle(control, window, hit.index);
        return 0;
    }
    if (hit.part == RowPart::Box) return Toggle(control, window, hit.index), 0;
    Select(control, window, hit.index);
    if (hit.part == RowPart::Picture) RaiseWithInteger(control, kPictureClickEvent, hit.index);
    return 0;
}

LONG OnKey(ControlHandle control, HWND window, WORD key) {
    const auto data = ReadBlock<OutlineData>(control);
    const Geometry geometry = Measure(data, window);
    if (geometry.rows.empty()) return 0;
    const int row = std::max(RowOf(geometry, data.ListIndex), 0);
    const int last = static_cast<int>(geometry.rows.size()) - 1;
    int to = row;
    switch (key) {
    case win16::VK_UP: to = row - 1; break;
    case win16::VK_DOWN: to = data.ListIndex < 0 ? 0 : row + 1; break;
    case win16::VK_HOME: to = 0; break;
    case win16::VK_END: to = last; break;
    case win16::VK_PRIOR: to = row - geometry.rowsSeen; break;
    case win16::VK_NEXT: to = row + geometry.rowsSeen; break;
    case win16::VK_RIGHT:
        if (data.ListIndex >= 0 && HasSubItems(data, data.ListIndex))
            SetExpanded(control, window, data.ListIndex, true);
        return 0;
    case win16::VK_LEFT: {
        if (data.ListIndex < 0) return 0;
        if (HasSubItems(data, data.ListIndex) && ReadItem(data, data.ListIndex).expanded != 0)
            return SetExpanded(control, window, data.ListIndex, false), 0;
        const INT16 parent = ParentOf(data, data.ListIndex);
        if (parent >= 0) Select(control, window, parent);
        return 0;
    }
    default: return 0;
    }
    Select(control, window, geometry.rows[static_cast<size_t>(std::clamp(to, 0, last))]);
    return 0;
}

void OnCharacter(ControlHandle control, HWND window, WORD character) {
    const auto data = ReadBlock<OutlineData>(control);
    if (data.ListIndex < 0 || (character != '+' && character != '-')) return;
    if (HasSubItems(data, data.ListIndex)) SetExpanded(control, window, data.ListIndex, character == '+');
}

LONG OnScroll(ControlHandle control, HWND window, WORD code, LONG lParam) {
    const auto data = ReadBlock<OutlineData>(control);
    const Geometry geometry = Measure(data, window);
    int row = data.firstRow;
    switch (code) {
    case win16::SB_LINEUP: --row; break;
    case win16::SB_LINEDOWN: ++row; break;
    case win16::SB_PAGEUP: row -= geometry.rowsSeen; break;
    case win16::SB_PAGEDOWN: row += geometry.rowsSeen; break;
    case win16::SB_THUMBTRACK:
    case win16::SB_THUMBPOSITION: row = static_cast<INT16>(win16::LOWORD(static_cast<DWORD>(lParam))); break;
    case win16::SB_TOP: row = 0; break;
    case win16::SB_BOTTOM: row = static_cast<int>(geometry.rows.size()); break;
    default: return 0;
    }
    ScrollTo(control, window, row);
    return 0;
}

DWORD MadeString(const std::string& text) { return static_cast<DWORD>(HostStringOf(text)); }

// An element of an array property, read.
WORD ReadElement(const OutlineData& data, WORD property, PropertyRequest& asked) {
    const INT16 index = asked.index;
    if (index < 0 || index >= data.count) return kInvalidArrayIndex;
    const OutlineItem item = ReadItem(data, index);
    const auto flag = [](bool on) { return static_cast<DWORD>(static_cast<WORD>(on ? kTrue : kFalse)); };
    if (Is(property, "Expand")) asked.value = flag(item.expanded != 0);
    else if (Is(property, "FullPath")) asked.value = MadeString(FullPath(data, index, TextOf(data.PathSeparator)));
    else if (Is(property, "HasSubItems")) asked.value = flag(HasSubItems(data, index));
    else if (Is(property, "Indent")) asked.value = static_cast<WORD>(item.indent);
    else if (Is(property, "IsItemVisible")) asked.value = flag(IsShown(data, index));
    else if (Is(property, "ItemData")) asked.value = static_cast<DWORD>(item.itemData);
    else if (Is(property, "List")) asked.value = MadeString(ItemText(data, index));
    else if (Is(property, "PictureType")) asked.value = static_cast<WORD>(PictureTypeOf(data, index));
    return 0;
}

WORD OnRead(ControlHandle control, WORD property, win16::SEGPTR request) {
    auto asked = win16::FarReadRecord<PropertyRequest>(request);
    const auto data = ReadBlock<OutlineData>(control);
    WORD error = 0;
    if (Is(property, "ListCount")) asked.value = static_cast<WORD>(data.count);
    else if (Is(property, "Text"))
        asked.value =
            MadeString(data.ListIndex >= 0 && data.ListIndex < data.count ? ItemText(data, data.ListIndex) : "");
    else error = ReadElement(data, property, asked);
    win16::FarWriteRecord(request, asked);
    return error;
}

// An element of an array property, assigned.
WORD WriteElement(ControlHandle control, HWND window, WORD property, const PropertyRequest& given) {
    const auto data = ReadBlock<OutlineData>(control);
    const INT16 index = given.index;
    if (index < 0 || index >= data.count) return kInvalidArrayIndex;
    OutlineItem item = ReadItem(data, index);
    if (Is(property, "Expand")) return SetExpanded(control, window, index, static_cast<INT16>(given.value) != 0), 0;
    if (Is(property, "List")) SetItemText(data, index, TextOf(static_cast<PropertyText>(given.value)));
    else if (Is(property, "ItemData")) item.itemData = static_cast<LONG>(given.value);
    else if (Is(property, "Indent")) {
        if (static_cast<INT16>(given.value) < 1) return kInvalidPropertyValue;
        item.indent = static_cast<INT16>(given.value);
    } else if (Is(property, "PictureType")) {
        item.pictureType = static_cast<INT16>(given.value);
    }
    if (!Is(property, "List")) WriteItem(data, index, item);
    Settle(control, window);
    return 0;
}

WORD OnChange(ControlHandle control, HWND window, WORD property, LONG value) {
    const auto data = ReadBlock<OutlineData>(control);
    if (IsArrayProperty(property))
        return WriteElement(control, window, property,
                            win16::FarReadRecord<PropertyRequest>(static_cast<win16::SEGPTR>(value)));
    if (Is(property, "ListIndex")) {
        if (data.ListIndex < -1 || data.ListIndex >= data.count) {
            WriteBlock(control, offsetof(OutlineData, ListIndex), INT16{-1});
            return kInvalidPropertyValue;
        }
        Reveal(control, window);
        if (data.loaded != 0) HostFireEvent(control, static_cast<INT16>(kClickEvent), 0);
        return 0;
    }
    if (Is(property, "TopIndex")) {
        const int row = RowOf(Measure(data, window), data.TopIndex);
        if (row < 0 && data.count > 0) return kInvalidPropertyValue;
        ScrollTo(control, window, row);
        return 0;
    }
    Settle(control, window);
    return 0;
}

WORD OnListMethod(ControlHandle control, HWND window, WORD method, win16::SEGPTR arguments) {
    const auto given = win16::FarReadRecord<ListMethodArguments>(arguments);
    const auto data = ReadBlock<OutlineData>(control);
    switch (static_cast<ListMethod>(method)) {
    case ListMethod::AddItem: {
        const INT16 index = given.count >= 2 ? given.index : data.count;
        if (index < 0 || index > data.count) return kIllegalFunctionCall;
        const auto characters = win16::TerminatedText(given.text);
        if (!InsertItem(control, index, std::string(characters.begin(), characters.end()))) return kOutOfMemory;
        if (data.ListIndex >= index)
            WriteBlock(control, offsetof(OutlineData, ListIndex), static_cast<INT16>(data.ListIndex + 1));
        break;
    }
    case ListMethod::RemoveItem: {
        if (given.index < 0 || given.index >= data.count) return kIllegalFunctionCall;
        RemoveItem(control, given.index);
        const INT16 removed = static_cast<INT16>(data.count - ReadBlock<OutlineData>(control).count);
        INT16 selected = data.ListIndex;
        if (selected >= given.index)
            selected = selected < given.index + removed ? INT16{-1} : static_cast<INT16>(selected - removed);
        WriteBlock(control, offsetof(OutlineData, ListIndex), selected);
        break;
    }
    case ListMethod::Clear:
        RemoveAll(control);
        WriteBlock(control, offsetof(OutlineData, ListIndex), INT16{-1});
        WriteBlock(control, offsetof(OutlineData, firstRow), INT16{0});
        break;
    }
    Settle(control, window);
    return 0;
}

}  // namespace

LONG OUTLINECTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    LONG result = 0;
    switch (message) {
    case win16::WM_CREATE: Create(control, window); break;
    case win16::WM_ERASEBKGND: return 1;
    case win16::WM_PAINT: Paint(control, window); return 0;
    case win16::WM_SIZE: Settle(control, window); break;
    case win16::WM_LBUTTONDOWN:
    case win16::WM_LBUTTONDBLCLK: return OnMouse(control, window, message, lParam);
    case win16::WM_LBUTTONUP: return 0;  // the press raised the Click it was due
    case win16::WM_KEYDOWN: OnKey(control, window, wParam); break;
    case win16::WM_CHAR: OnCharacter(control, window, wParam); break;
    case win16::WM_VSCROLL: return OnScroll(control, window, wParam, lParam);
    case win16::WM_SETFOCUS:
    case win16::WM_KILLFOCUS: win16::InvalidateRect(window, 0, 1); break;
    case win16::WM_DESTROY: RemoveAll(control); break;
    case kControlLoadedMessage:
        WriteBlock(control, offsetof(OutlineData, loaded), INT16{1});
        Settle(control, window);
        return 0;
    case kListMethodMessage: return OnListMethod(control, window, wParam, static_cast<win16::SEGPTR>(lParam));
    case kPropertyReadMessage: return OnRead(control, wParam, static_cast<win16::SEGPTR>(lParam));
    case kPropertyChangedMessage: return OnChange(control, window, wParam, lParam);
    default:
        if (HandleCommonMessage(control, window, message, wParam, result)) return result;
        break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vbx::msoutlin
