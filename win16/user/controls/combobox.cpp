#include "win16/user/controls/combobox.h"

#include <algorithm>

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/text.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/controls.h"
#include "win16/user/controls/edit.h"
#include "win16/user/controls/listbox.h"
#include "win16/user/controls/owner_draw.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/system_facts.h"
#include "win16/user/window_order.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

constexpr INT16 kFieldPadding = 6;
constexpr INT16 kTextIndent = 2;
constexpr int kDroppedRows = 8;

ComboBoxState& StateOf(HWND window) { return ControlsOfMachine().comboBoxes().Of(window); }

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }
DWORD KindOf(HWND window) { return StyleOf(window) & 0x0003; }
bool DropsDown(HWND window) { return KindOf(window) != CBS_SIMPLE; }

INT16 FontHeight(HWND window) {
    ControlContext context(window);
    return LineHeight(context.dc());
}

// A simple combo box's field is one line high; a drop-down one's field is the whole box.
RECT FieldArea(HWND window) {
    RECT client = GetClientRect(window);
    if (DropsDown(window)) return client;
    client.bottom = std::min<INT16>(client.bottom, static_cast<INT16>(FontHeight(window) + kFieldPadding));
    return client;
}

RECT ButtonArea(HWND window) {
    RECT field = FieldArea(window);
    field.left = static_cast<INT16>(std::max(0, field.right - kScrollBarWidth));
    return field;
}

RECT EditArea(HWND window) {
    RECT field = FieldArea(window);
    if (DropsDown(window)) field.right = ButtonArea(window).left;
    return field;
}

void PlaceChildren(HWND window, const ComboBoxState& state) {
    RECT edit = EditArea(window);
    if (state.edit != 0) MoveWindow(state.edit, edit.left, edit.top, Width(edit), Height(edit), 1);
    if (DropsDown(window)) return;
    RECT client = GetClientRect(window);
    MoveWindow(state.list, 0, edit.bottom, client.right, static_cast<INT16>(client.bottom - edit.bottom), 1);
}

LRESULT OnCreate(HWND window) {
    ComboBoxState& state = StateOf(window);
    DWORD listStyle = WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                      ((StyleOf(window) & CBS_SORT) != 0 ? LBS_SORT : 0) |
                      ((StyleOf(window) & CBS_OWNERDRAWFIXED) != 0 ? LBS_OWNERDRAWFIXED : 0);
    if (DropsDown(window)) state.list = CreateWindow("listbox", "", WS_POPUP | listStyle, 0, 0, 0, 0, window, 0);
    else state.list = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | listStyle, 0, 0, 0, 0, window, 0);
    // The edit part starts with the text the combo box was created with.
    if (KindOf(window) != CBS_DROPDOWNLIST) {
        DWORD editStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
        state.edit = CreateWindow("edit", GetWindowText(window), editStyle, 0, 0, 0, 0, window, 0);
    }
    PlaceChildren(window, state);
    return state.list != 0 ? 0 : -1;
}

// The field shows the list's selection.
void ShowSelection(HWND window) {
    ComboBoxState& state = StateOf(window);
    auto selected = static_cast<WPARAM>(SendMessage(state.list, LB_GETCURSEL, 0, 0));
    std::string text;
    if (static_cast<INT16>(selected) >= 0) {
        auto length = static_cast<WORD>(SendMessage(state.list, LB_GETTEXTLEN, selected, 0));
        StackLocal room(static_cast<WORD>(length + 1));
        SendMessage(state.list, LB_GETTEXT, selected, static_cast<LPARAM>(room.address()));
        auto characters = FarBytes(room.address(), length);
        text.assign(characters.begin(), characters.end());
    }
    state.settingField = true;
    SetWindowText(window, text);
    state.settingField = false;
}

LRESULT ShowDropDown(HWND window, bool show) {
    ComboBoxState& state = StateOf(window);
    if (!DropsDown(window) || state.dropped == show) return 1;
    state.dropped = show;
    if (!show) {
        ShowWindow(state.list, SW_HIDE);
        return 1;
    }
    NotifyParent(window, CBN_DROPDOWN);
    RECT below = GetWindowRect(window);
    int count = static_cast<int>(SendMessage(state.list, LB_GETCOUNT, 0, 0));
    int rows = std::clamp(count, 1, kDroppedRows);
    auto height = static_cast<INT16>(rows * FontHeight(window) + 2 * kBorderWidth);
    // Above every window, the form that holds the box included: activating that form put it over the list.
    SetWindowPos(state.list, HWND_TOPMOST, below.left, below.bottom, Width(below), height,
                 SWP_NOACTIVATE | SWP_NOREDRAW | SWP_SHOWWINDOW);
    return 1;
}

// What the parts tell: a person chose an item of the list, or typed into the field.
LRESULT OnCommand(HWND window, LPARAM lParam) {
    ComboBoxState& state = StateOf(window);
    HWND from = LOWORD(static_cast<DWORD>(lParam));
    WORD code = HIWORD(static_cast<DWORD>(lParam));
    if (from == state.list && code == LBN_SELCHANGE) {
        ShowSelection(window);
        ShowDropDown(window, false);
        NotifyParent(window, CBN_SELCHANGE);
    } else if (from == state.edit && code == EN_CHANGE && !state.settingField) {
        NotifyParent(window, CBN_EDITCHANGE);
    }
    return 0;
}

LRESULT OnButtonDown(HWND window, LPARAM lParam) {
    if (!DropsDown(window)) return 0;
    if (KindOf(window) == CBS_DROPDOWNLIST) SetFocus(window);
    else if (!RectContains(ButtonArea(window), PointOf(lParam))) return 0;
    ShowDropDown(window, !StateOf(window).dropped);
    return 0;
}

LRESULT OnPaint(HWND window) {
    ControlPaint paint(window, CTLCOLOR_EDIT);
    HDC dc = paint.dc();
    FillRect(dc, GetClientRect(window), paint.background());
    if (!DropsDown(window)) return 0;
    RECT button = ButtonArea(window);
    DrawOutline(dc, button, GetSysColor(COLOR_WINDOWFRAME));
    DrawButtonFace(dc, Inset(button, 1), false, kButtonShadow);
    // The glyph sits in the face clear of its shadow.
    DrawDropDownArrow(dc, {button.left, button.top, static_cast<INT16>(button.right - kButtonShadow),
                           static_cast<INT16>(button.bottom - kButtonShadow)});
    if (KindOf(window) != CBS_DROPDOWNLIST) return 0;
    RECT field = EditArea(window);
    field.right = static_cast<INT16>(field.right + 1);  // shares its right edge with the button's
    DrawOutline(dc, field, GetSysColor(COLOR_WINDOWFRAME));
    RECT inside = Inset(field, 1);
    bool focused = GetFocus() == window;
    if (focused) FillSolid(dc, inside, GetSysColor(COLOR_HIGHLIGHT));
    SetBkMode(dc, TRANSPARENT);
    if (focused) SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    if ((StyleOf(window) & CBS_OWNERDRAWFIXED) != 0) {
        const auto selected = static_cast<INT16>(SendMessage(StateOf(window).list, LB_GETCURSEL, 0, 0));
        if (selected < 0) return 0;
        const auto data =
            static_cast<DWORD>(SendMessage(StateOf(window).list, LB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
        const WORD state = ODS_COMBOBOXEDIT | (focused ? ODS_SELECTED | ODS_FOCUS : 0);
        SendDrawItem(GetParent(window), {ODT_COMBOBOX, GetWindowWord(window, GWW_ID), static_cast<WORD>(selected),
                                         ODA_DRAWENTIRE, state, window, dc, inside, data});
        return 0;
    }
    RECT text{static_cast<INT16>(inside.left + kTextIndent), inside.top, inside.right, inside.bottom};
    DrawText(dc, GetWindowText(window), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    return 0;
}

// The list part's items are drawn by the combo box's own parent, as the combo box's.
LRESULT OnDrawItem(HWND window, LPARAM record) {
    DRAWITEMSTRUCT item = ReadDrawItemStruct(static_cast<SEGPTR>(record));
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = GetWindowWord(window, GWW_ID);
    item.hwndItem = window;
    SendDrawItem(GetParent(window), item);
    return 1;
}

// A combo box with an edit part hands the focus on to it, its text selected for typing over.
LRESULT OnSetFocus(HWND window) {
    const ComboBoxState& state = StateOf(window);
    if (state.edit == 0) {
        InvalidateRect(window, 0, 0);
        return 0;
    }
    SetFocus(state.edit);
    SendMessage(state.edit, EM_SETSEL, 0, static_cast<LPARAM>(MAKELONG(0, 0x7FFF)));
    return 0;
}

// Messages that the list part answers, as the list box numbers them.
UINT ListMessageOf(UINT message) {
    switch (message) {
    case CB_ADDSTRING: return LB_ADDSTRING;
    case CB_INSERTSTRING: return LB_INSERTSTRING;
    case CB_DELETESTRING: return LB_DELETESTRING;
    case CB_GETCOUNT: return LB_GETCOUNT;
    case CB_GETCURSEL: return LB_GETCURSEL;
    case CB_GETLBTEXT: return LB_GETTEXT;
    case CB_GETLBTEXTLEN: return LB_GETTEXTLEN;
    case CB_FINDSTRING: return LB_FINDSTRING;
    case CB_GETITEMDATA: return LB_GETITEMDATA;
    case CB_SETITEMDATA: return LB_SETITEMDATA;
    default: return 0;
    }
}

UINT EditMessageOf(UINT message) {
    switch (message) {
    case CB_GETEDITSEL: return EM_GETSEL;
    case CB_SETEDITSEL: return EM_SETSEL;
    case CB_LIMITTEXT: return EM_LIMITTEXT;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: return message;
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE: return message;
    default: return 0;
    }
}

LRESULT OnSetText(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = DefWindowProc(window, message, wParam, lParam);
    InvalidateRect(window, 0, 0);
    return result;
}

LRESULT OnDestroy(HWND window) {
    const ComboBoxState& state = StateOf(window);
    if (DropsDown(window)) DestroyWindow(state.list);
    return 0;
}

LRESULT OnFont(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const ComboBoxState& state = StateOf(window);
    if (message == WM_SETFONT) {
        SendMessage(state.list, message, wParam, lParam);
        if (state.edit != 0) SendMessage(state.edit, message, wParam, lParam);
        PlaceChildren(window, state);
    }
    LRESULT result = 0;
    HandleFontMessage(window, message, wParam, lParam, result);
    return result;
}

// The parts take the colours that the combo box's parent gives.
LRESULT OnControlColour(HWND window, WPARAM dc, LPARAM lParam) {
    HWND parent = GetParent(window);
    if (parent == 0) return DefWindowProc(window, WM_CTLCOLOR, dc, lParam);
    return SendMessage(parent, WM_CTLCOLOR, dc, lParam);
}

LRESULT Other(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate(window);
    case WM_SIZE: PlaceChildren(window, StateOf(window)); return 0;
    case WM_COMMAND: return OnCommand(window, lParam);
    case WM_DRAWITEM: return OnDrawItem(window, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnButtonDown(window, lParam);
    case WM_KEYDOWN: return SendMessage(StateOf(window).list, message, wParam, lParam);
    case WM_SETFONT:
    case WM_GETFONT: return OnFont(window, message, wParam, lParam);
    case WM_CTLCOLOR: return OnControlColour(window, wParam, lParam);
    case WM_SETTEXT: return OnSetText(window, message, wParam, lParam);
    case WM_SETFOCUS: return OnSetFocus(window);
    case WM_KILLFOCUS:
    case WM_ENABLE: InvalidateRect(window, 0, 0); return 0;
    case WM_SETREDRAW:
        DefWindowProc(window, message, wParam, lParam);
        if (wParam != 0) InvalidateRect(window, 0, 1);
        return 0;
    case WM_PAINT: return OnPaint(window);
    case WM_DESTROY: return OnDestroy(window);
    case WM_NCDESTROY: ControlsOfMachine().Forget(window); return DefWindowProc(window, message, wParam, lParam);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace

LRESULT ComboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ComboBoxState& state = StateOf(window);
    if (UINT listMessage = ListMessageOf(message); listMessage != 0)
        return SendMessage(state.list, listMessage, wParam, lParam);
    if (UINT editMessage = EditMessageOf(message); editMessage != 0 && state.edit != 0)
        return SendMessage(state.edit, editMessage, wParam, lParam);
    switch (message) {
    case CB_GETEDITSEL:
    case CB_SETEDITSEL:
    case CB_LIMITTEXT: return CB_ERR;
    case CB_SETCURSEL: {
        LRESULT result = SendMessage(state.list, LB_SETCURSEL, wParam, lParam);
        ShowSelection(window);
        return result;
    }
    case CB_RESETCONTENT:
        SendMessage(state.list, LB_RESETCONTENT, 0, 0);
        ShowSelection(window);
        return 0;
    case CB_SHOWDROPDOWN: return ShowDropDown(window, wParam != 0);
    case CB_GETDROPPEDSTATE: return state.dropped ? 1 : 0;
    default: return Other(window, message, wParam, lParam);
    }
}

}  // namespace win16
