#include "win16/user/controls/listbox.h"

#include <algorithm>

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/text.h"
#include "win16/kernel/lstr.h"
#include "win16/memory/far_memory.h"
#include "win16/user/ansi_characters.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/controls.h"
#include "win16/user/controls/owner_draw.h"
#include "win16/user/controls/scrollbar.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

constexpr size_t kMaximumItems = 0x7FFF;
constexpr size_t kHeapBytes = 0xFFFF;
constexpr INT16 kTextIndent = 2;

ListBoxState& StateOf(HWND window) { return ControlsOfMachine().listBoxes().Of(window); }

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

INT16 Count(const ListBoxState& state) { return static_cast<INT16>(state.items.size()); }

bool Several(HWND window) { return (StyleOf(window) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

bool InList(const ListBoxState& state, WPARAM index) {
    auto at = static_cast<INT16>(index);
    return at >= 0 && at < Count(state);
}

std::string TextAt(LPARAM text) {
    auto characters = TerminatedText(static_cast<SEGPTR>(text));
    return {characters.begin(), characters.end()};
}

// lstrcmpi's order: character codes folded to upper case.
bool FoldedLess(std::string_view first, std::string_view second) {
    return std::ranges::lexicographical_compare(first, second, [](char a, char b) {
        return AnsiUpperChar(static_cast<BYTE>(a)) < AnsiUpperChar(static_cast<BYTE>(b));
    });
}

INT16 ItemHeight(HWND window, ListBoxState& state) {
    if (state.itemHeight == 0) {
        ControlContext context(window);
        state.itemHeight = std::max<INT16>(LineHeight(context.dc()), 1);
    }
    return state.itemHeight;
}

RECT ItemArea(HWND window, const ListBoxState& state) {
    RECT client = GetClientRect(window);
    if (state.bar != 0 && IsWindowVisible(state.bar) != 0)
        client.right = static_cast<INT16>(std::max(0, client.right - kScrollBarWidth));
    return client;
}

INT16 VisibleRows(HWND window, ListBoxState& state) {
    return static_cast<INT16>(std::max(1, GetClientRect(window).bottom / ItemHeight(window, state)));
}

INT16 LastTop(HWND window, ListBoxState& state) {
    return static_cast<INT16>(std::max(0, Count(state) - VisibleRows(window, state)));
}

void Redraw(HWND window) { InvalidateRect(window, 0, 1); }

// The bar shows only while some items lie out of sight.
void UpdateBar(HWND window, ListBoxState& state) {
    if (state.bar == 0) return;
    INT16 last = LastTop(window, state);
    SetScrollRange(state.bar, SB_CTL, 0, last, 1);
    SetScrollPos(state.bar, SB_CTL, state.top, 1);
    bool needed = last > 0;
    bool shown = (GetWindowLong(state.bar, GWL_STYLE) & WS_VISIBLE) != 0;
    if (needed != shown) ShowWindow(state.bar, needed ? SW_SHOWNA : SW_HIDE);
}

void ScrollTo(HWND window, ListBoxState& state, int top) {
    auto clamped = static_cast<INT16>(std::clamp(top, 0, static_cast<int>(LastTop(window, state))));
    if (clamped == state.top) return;
    state.top = clamped;
    UpdateBar(window, state);
    Redraw(window);
}

void ShowItem(HWND window, ListBoxState& state, INT16 index) {
    INT16 rows = VisibleRows(window, state);
    if (index < state.top) ScrollTo(window, state, index);
    else if (index >= state.top + rows) ScrollTo(window, state, index - rows + 1);
}

// The contents changed: the top stays within the list and the bar follows.
void ContentsChanged(HWND window, ListBoxState& state) {
    state.top = std::min(state.top, LastTop(window, state));
    UpdateBar(window, state);
    Redraw(window);
}

LRESULT Insert(HWND window, ListBoxState& state, size_t at, std::string text) {
    if (state.items.size() >= kMaximumItems || state.textBytes + text.size() + 1 > kHeapBytes) return LB_ERRSPACE;
    state.textBytes += text.size() + 1;
    state.items.insert(state.items.begin() + static_cast<ptrdiff_t>(at), std::move(text));
    state.itemData.insert(state.itemData.begin() + static_cast<ptrdiff_t>(at), 0);
    state.marked.insert(state.marked.begin() + static_cast<ptrdiff_t>(at), false);
    auto index = static_cast<INT16>(at);
    if (state.selected >= index) ++state.selected;
    ContentsChanged(window, state);
    return index;
}

// A sorted box places an item after those that compare equal to it.
LRESULT OnAddString(HWND window, LPARAM text) {
    ListBoxState& state = StateOf(window);
    std::string item = TextAt(text);
    size_t at = state.items.size();
    if ((StyleOf(window) & LBS_SORT) != 0)
        at = static_cast<size_t>(std::ranges::upper_bound(state.items, item, FoldedLess) - state.items.begin());
    return Insert(window, state, at, std::move(item));
}

// Index -1 appends; the box's order is not consulted.
LRESULT OnInsertString(HWND window, WPARAM index, LPARAM text) {
    ListBoxState& state = StateOf(window);
    auto at = static_cast<INT16>(index);
    if (at == -1) at = Count(state);
    if (at < 0 || at > Count(state)) return LB_ERR;
    return Insert(window, state, static_cast<size_t>(at), TextAt(text));
}

LRESULT OnDeleteString(HWND window, WPARAM index) {
    ListBoxState& state = StateOf(window);
    if (!InList(state, index)) return LB_ERR;
    auto at = static_cast<INT16>(index);
    state.textBytes -= state.items[static_cast<size_t>(at)].size() + 1;
    state.items.erase(state.items.begin() + at);
    state.itemData.erase(state.itemData.begin() + at);
    state.marked.erase(state.marked.begin() + at);
    if (state.selected == at) state.selected = -1;
    else if (state.selected > at) --state.selected;
    ContentsChanged(window, state);
    return Count(state);
}

LRESULT OnResetContent(HWND window) {
    ListBoxState& state = StateOf(window);
    state.items.clear();
    state.itemData.clear();
    state.marked.clear();
    state.textBytes = 0;
    state.selected = -1;
    state.top = 0;
    ContentsChanged(window, state);
    return 0;
}

LRESULT OnGetText(HWND window, WPARAM index, LPARAM buffer) {
    ListBoxState& state = StateOf(window);
    if (!InList(state, index)) return LB_ERR;
    const std::string& item = state.items[index];
    auto bytes = FarBytes(static_cast<SEGPTR>(buffer), static_cast<DWORD>(item.size() + 1));
    std::ranges::copy(item, bytes.begin());
    bytes[item.size()] = 0;
    return static_cast<LRESULT>(item.size());
}

LRESULT OnGetTextLength(HWND window, WPARAM index) {
    ListBoxState& state = StateOf(window);
    return InList(state, index) ? static_cast<LRESULT>(state.items[index].size()) : LB_ERR;
}

LRESULT OnGetItemData(HWND window, WPARAM index) {
    ListBoxState& state = StateOf(window);
    return InList(state, index) ? static_cast<LRESULT>(state.itemData[index]) : LB_ERR;
}

LRESULT OnSetItemData(HWND window, WPARAM index, LPARAM data) {
    ListBoxState& state = StateOf(window);
    if (!InList(state, index)) return LB_ERR;
    state.itemData[index] = static_cast<DWORD>(data);
    return 0;
}

// From the item after `after` to the end, then from the first item round to `after` itself.
LRESULT OnFindString(HWND window, WPARAM after, LPARAM text) {
    ListBoxState& state = StateOf(window);
    INT16 count = Count(state);
    std::string prefix = TextAt(text);
    INT16 first = InList(state, after) ? static_cast<INT16>(static_cast<INT16>(after) + 1) : INT16{0};
    for (INT16 k = 0; k < count; ++k) {
        auto index = static_cast<INT16>((first + k) % count);
        if (BeginsWithFolded(state.items[static_cast<size_t>(index)], prefix)) return index;
    }
    return LB_ERR;
}

void Select(HWND window, ListBoxState& state, INT16 index) {
    if (index == state.selected) return;
    state.selected = index;
    if (index >= 0) ShowItem(window, state, index);
    Redraw(window);
}

// -1 takes the selection away and, as in Windows, answers LB_ERR all the same.
LRESULT OnSetCurrentSelection(HWND window, WPARAM index) {
    ListBoxState& state = StateOf(window);
    if (static_cast<INT16>(index) != -1 && !InList(state, index)) return LB_ERR;
    Select(window, state, static_cast<INT16>(index));
    return state.selected >= 0 ? state.selected : LB_ERR;
}

LRESULT OnSetTopIndex(HWND window, WPARAM index) {
    ListBoxState& state = StateOf(window);
    if (!InList(state, index)) return LB_ERR;
    ScrollTo(window, state, static_cast<INT16>(index));
    return 0;
}

// A person picked an item.
void Choose(HWND window, ListBoxState& state, INT16 index, WORD notification) {
    bool changed = index != state.selected;
    Select(window, state, index);
    if ((StyleOf(window) & LBS_NOTIFY) == 0) return;
    if (changed) NotifyParent(window, LBN_SELCHANGE);
    if (notification == LBN_DBLCLK) NotifyParent(window, LBN_DBLCLK);
}

// In a box of several selections: `index` the caret's; `toggle` turns it on or off, `extend` selects
// the run from the anchor, neither selects it alone.
void Mark(HWND window, ListBoxState& state, INT16 index, bool toggle, bool extend) {
    const std::vector<bool> before = state.marked;
    if (toggle) {
        state.marked[static_cast<size_t>(index)] = !state.marked[static_cast<size_t>(index)];
        state.anchor = index;
    } else {
        if (!extend) state.anchor = index;
        const auto [low, high] = std::minmax(state.anchor, index);
        for (INT16 i = 0; i < Count(state); ++i) state.marked[static_cast<size_t>(i)] = i >= low && i <= high;
    }
    state.selected = index;
    ShowItem(window, state, index);
    Redraw(window);
    if (state.marked != before && (StyleOf(window) & LBS_NOTIFY) != 0) NotifyParent(window, LBN_SELCHANGE);
}

void MarkByPerson(HWND window, ListBoxState& state, INT16 index) {
    const bool simple = (StyleOf(window) & LBS_MULTIPLESEL) != 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    Mark(window, state, index, simple || (ctrl && !shift), !simple && shift);
}

LRESULT OnButtonDown(HWND window, LPARAM lParam, WORD notification) {
    SetFocus(window);
    ListBoxState& state = StateOf(window);
    POINT point = PointOf(lParam);
    int index = state.top + point.y / ItemHeight(window, state);
    if (point.y < 0 || index >= Count(state)) return 0;
    if (!Several(window)) Choose(window, state, static_cast<INT16>(index), notification);
    else if (notification == LBN_DBLCLK && (StyleOf(window) & LBS_NOTIFY) != 0) NotifyParent(window, LBN_DBLCLK);
    else MarkByPerson(window, state, static_cast<INT16>(index));
    return 0;
}

LRESULT OnKeyDown(HWND window, WPARAM key) {
    ListBoxState& state = StateOf(window);
    if (state.items.empty()) return 0;
    int rows = VisibleRows(window, state);
    int from = state.selected;
    int to = from;
    switch (key) {
    case VK_UP: to = from - 1; break;
    case VK_DOWN: to = from + 1; break;
    case VK_PRIOR: to = from - (rows - 1); break;
    case VK_NEXT: to = from + (rows - 1); break;
    case VK_HOME: to = 0; break;
    case VK_END: to = Count(state) - 1; break;
    case VK_SPACE:
        if (Several(window) && from >= 0) MarkByPerson(window, state, static_cast<INT16>(from));
        return 0;
    default: return 0;
    }
    const auto index = static_cast<INT16>(std::clamp(to, 0, Count(state) - 1));
    if (!Several(window)) Choose(window, state, index, LBN_SELCHANGE);
    else if ((StyleOf(window) & LBS_MULTIPLESEL) != 0) {
        // The caret moves alone; Space picks.
        state.selected = index;
        ShowItem(window, state, index);
        Redraw(window);
    } else Mark(window, state, index, false, GetKeyState(VK_SHIFT) < 0);
    return 0;
}

// LB_SETSEL: an item (or every item, for -1) selected or not, in a box of several selections.
LRESULT OnSetSelection(HWND window, WPARAM select, LPARAM index) {
    ListBoxState& state = StateOf(window);
    const auto at = static_cast<INT16>(LOWORD(static_cast<DWORD>(index)));
    if (!Several(window) || (at != -1 && !InList(state, static_cast<WPARAM>(at)))) return LB_ERR;
    for (INT16 i = 0; i < Count(state); ++i)
        if (at == -1 || i == at) state.marked[static_cast<size_t>(i)] = select != 0;
    if (at != -1) state.selected = at;
    Redraw(window);
    return 0;
}

LRESULT OnGetSelection(HWND window, WPARAM index) {
    ListBoxState& state = StateOf(window);
    if (!InList(state, index)) return LB_ERR;
    if (Several(window)) return state.marked[index] ? 1 : 0;
    return static_cast<INT16>(index) == state.selected ? 1 : 0;
}

LRESULT OnGetSelectionCount(HWND window) {
    if (!Several(window)) return LB_ERR;
    const ListBoxState& state = StateOf(window);
    return static_cast<LRESULT>(std::ranges::count(state.marked, true));
}

// A typed character selects the next item that begins with it.
LRESULT OnChar(HWND window, WPARAM wParam) {
    ListBoxState& state = StateOf(window);
    auto typed = static_cast<char>(wParam);
    if (static_cast<BYTE>(typed) < ' ' || state.items.empty()) return 0;
    for (INT16 k = 1; k <= Count(state); ++k) {
        auto index = static_cast<INT16>((state.selected + k) % Count(state));
        if (BeginsWithFolded(state.items[static_cast<size_t>(index)], std::string_view(&typed, 1))) {
            Choose(window, state, index, LBN_SELCHANGE);
            break;
        }
    }
    return 0;
}

LRESULT OnScroll(HWND window, WPARAM code, LPARAM lParam) {
    ListBoxState& state = StateOf(window);
    int rows = VisibleRows(window, state);
    switch (code) {
    case SB_LINEUP: ScrollTo(window, state, state.top - 1); break;
    case SB_LINEDOWN: ScrollTo(window, state, state.top + 1); break;
    case SB_PAGEUP: ScrollTo(window, state, state.top - rows); break;
    case SB_PAGEDOWN: ScrollTo(window, state, state.top + rows); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: ScrollTo(window, state, static_cast<INT16>(LOWORD(static_cast<DWORD>(lParam)))); break;
    case SB_TOP: ScrollTo(window, state, 0); break;
    case SB_BOTTOM: ScrollTo(window, state, LastTop(window, state)); break;
    default: break;
    }
    return 0;
}

LRESULT OnCreate(HWND window) {
    ListBoxState& state = StateOf(window);
    if ((StyleOf(window) & WS_VSCROLL) == 0) return 0;
    RECT client = GetClientRect(window);
    auto left = static_cast<INT16>(client.right - kScrollBarWidth);
    state.bar = CreateWindow("scrollbar", "", WS_CHILD | SBS_VERT, left, 0, kScrollBarWidth, client.bottom, window, 0);
    ControlsOfMachine().AttachWindowScrollBar(window, SB_VERT, state.bar);
    return 0;
}

// A whole number of rows, inside the border, unless the style says otherwise.
void KeepWholeRows(HWND window, ListBoxState& state) {
    if ((StyleOf(window) & LBS_NOINTEGRALHEIGHT) != 0) return;
    const INT16 height = ItemHeight(window, state);
    const INT16 client = GetClientRect(window).bottom;
    const INT16 spare = static_cast<INT16>(client % height);
    if (spare == 0 || client < height) return;
    const RECT outer = GetWindowRect(window);
    const POINT corner = ScreenToClient(GetParent(window), POINT{outer.left, outer.top});
    MoveWindow(window, corner.x, corner.y, Width(outer), static_cast<INT16>(Height(outer) - spare), 1);
}

LRESULT OnSize(HWND window) {
    ListBoxState& state = StateOf(window);
    RECT client = GetClientRect(window);
    if (state.bar != 0)
        MoveWindow(state.bar, static_cast<INT16>(client.right - kScrollBarWidth), 0, kScrollBarWidth, client.bottom, 1);
    ContentsChanged(window, state);
    KeepWholeRows(window, state);
    return 0;
}

// The box with the focus shows it round the caret's item, or round the first row when empty.
LRESULT OnPaint(HWND window) {
    ControlPaint paint(window, CTLCOLOR_LISTBOX);
    HDC dc = paint.dc();
    ListBoxState& state = StateOf(window);
    RECT area = ItemArea(window, state);
    FillRect(dc, area, paint.background());
    INT16 height = ItemHeight(window, state);
    COLORREF text = GetTextColor(dc);
    SetBkMode(dc, TRANSPARENT);
    const bool several = Several(window);
    for (int index = state.top, y = 0; index < Count(state) && y < area.bottom; ++index, y += height) {
        RECT row{area.left, static_cast<INT16>(y), area.right, static_cast<INT16>(y + height)};
        bool selected = several ? state.marked[static_cast<size_t>(index)] : index == state.selected;
        if ((StyleOf(window) & LBS_OWNERDRAWFIXED) != 0) {
            const WORD focus = GetFocus() == window && index == state.selected ? ODS_FOCUS : 0;
            SendDrawItem(GetParent(window), {ODT_LISTBOX, GetWindowWord(window, GWW_ID), static_cast<WORD>(index),
                                             ODA_DRAWENTIRE, static_cast<WORD>((selected ? ODS_SELECTED : 0) | focus),
                                             window, dc, row, state.itemData[static_cast<size_t>(index)]});
            continue;
        }
        if (selected) FillSolid(dc, row, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
        ExtTextOut(dc, kTextIndent, row.top, ETO_CLIPPED, &row, state.items[static_cast<size_t>(index)]);
    }
    if (GetFocus() == window) {
        const int caret = std::max<int>(state.selected, 0) - state.top;
        if (caret >= 0)
            DrawFocusRect(dc, {area.left, static_cast<INT16>(caret * height), area.right,
                               static_cast<INT16>((caret + 1) * height)});
    }
    return 0;
}

LRESULT OnSetRedraw(HWND window, UINT message, WPARAM redraw, LPARAM lParam) {
    DefWindowProc(window, message, redraw, lParam);
    if (redraw != 0) Redraw(window);
    return 0;
}

}  // namespace

bool BeginsWithFolded(std::string_view text, std::string_view prefix) {
    return prefix.size() <= text.size() &&
           std::ranges::equal(prefix, text.substr(0, prefix.size()), [](char a, char b) {
               return AnsiUpperChar(static_cast<BYTE>(a)) == AnsiUpperChar(static_cast<BYTE>(b));
           });
}

LRESULT ListBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleFontMessage(window, message, wParam, lParam, result)) {
        // Rows follow the new font's height.
        if (message == WM_SETFONT) {
            StateOf(window).itemHeight = 0;
            ContentsChanged(window, StateOf(window));
            KeepWholeRows(window, StateOf(window));
        }
        return result;
    }
    switch (message) {
    case WM_CREATE: return OnCreate(window);
    case LB_SETSEL: return OnSetSelection(window, wParam, lParam);
    case LB_GETSEL: return OnGetSelection(window, wParam);
    case LB_GETSELCOUNT: return OnGetSelectionCount(window);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: Redraw(window); return 0;
    case WM_SIZE: return OnSize(window);
    case LB_ADDSTRING: return OnAddString(window, lParam);
    case LB_INSERTSTRING: return OnInsertString(window, wParam, lParam);
    case LB_DELETESTRING: return OnDeleteString(window, wParam);
    case LB_RESETCONTENT: return OnResetContent(window);
    case LB_GETCOUNT: return Count(StateOf(window));
    case LB_GETTEXT: return OnGetText(window, wParam, lParam);
    case LB_GETTEXTLEN: return OnGetTextLength(window, wParam);
    case LB_FINDSTRING: return OnFindString(window, wParam, lParam);
    case LB_SETCURSEL: return OnSetCurrentSelection(window, wParam);
    case LB_GETCURSEL: return StateOf(window).selected >= 0 ? StateOf(window).selected : LB_ERR;
    case LB_GETTOPINDEX: return StateOf(window).top;
    case LB_SETTOPINDEX: return OnSetTopIndex(window, wParam);
    case LB_GETITEMDATA: return OnGetItemData(window, wParam);
    case LB_SETITEMDATA: return OnSetItemData(window, wParam, lParam);
    case WM_LBUTTONDOWN: return OnButtonDown(window, lParam, LBN_SELCHANGE);
    case WM_LBUTTONDBLCLK: return OnButtonDown(window, lParam, LBN_DBLCLK);
    case WM_KEYDOWN: return OnKeyDown(window, wParam);
    case WM_CHAR: return OnChar(window, wParam);
    case WM_VSCROLL: return OnScroll(window, wParam, lParam);
    case WM_PAINT: return OnPaint(window);
    case WM_ENABLE: Redraw(window); return 0;
    case WM_SETREDRAW: return OnSetRedraw(window, message, wParam, lParam);
    case WM_NCDESTROY: ControlsOfMachine().Forget(window); return DefWindowProc(window, message, wParam, lParam);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace win16
