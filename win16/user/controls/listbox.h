// The "listbox" class: a list of text items, kept in the order given or sorted (LBS_SORT), with
// one selected item shown in the highlight colours (or several: LBS_MULTIPLESEL, a click or Space
// turning each on and off; LBS_EXTENDEDSEL, Shift and Ctrl with the mouse and the arrows), the
// focus shown by a dotted rectangle round the item with the caret, a vertical scroll bar
// (WS_VSCROLL: a scroll bar control inside the box, shown while items lie out of sight) and
// selection by mouse, arrow keys and typed letters. Unless LBS_NOINTEGRALHEIGHT, the box is made
// a whole number of rows high.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "win16/types.h"

namespace win16 {

constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;

constexpr UINT LB_ADDSTRING = 0x0401;
constexpr UINT LB_INSERTSTRING = 0x0402;
constexpr UINT LB_DELETESTRING = 0x0403;
constexpr UINT LB_RESETCONTENT = 0x0405;
constexpr UINT LB_SETSEL = 0x0406;
constexpr UINT LB_SETCURSEL = 0x0407;
constexpr UINT LB_GETSEL = 0x0408;
constexpr UINT LB_GETCURSEL = 0x0409;
constexpr UINT LB_GETTEXT = 0x040A;
constexpr UINT LB_GETTEXTLEN = 0x040B;
constexpr UINT LB_GETCOUNT = 0x040C;
constexpr UINT LB_GETTOPINDEX = 0x040F;
constexpr UINT LB_FINDSTRING = 0x0410;
constexpr UINT LB_GETSELCOUNT = 0x0411;
constexpr UINT LB_SETTOPINDEX = 0x0418;
constexpr UINT LB_GETITEMDATA = 0x0419;
constexpr UINT LB_SETITEMDATA = 0x041A;

constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;

struct ListBoxState {
    std::vector<std::string> items;
    std::vector<DWORD> itemData;  // beside each item, 0 until set
    // The items' text with a zero each, as the box's 64 KB of heap would hold it.
    size_t textBytes = 0;
    INT16 selected = -1;       // the selected item, or with several selections the caret's
    std::vector<bool> marked;  // beside each item: selected, in a box of several selections
    INT16 anchor = 0;          // where Shift's run of selections starts
    INT16 top = 0;
    INT16 itemHeight = 0;  // 0 until first measured
    HWND bar = 0;          // the vertical scroll bar, for WS_VSCROLL
};

LRESULT ListBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Whether `text` begins with `prefix`, letters of either case alike (LB_FINDSTRING's test).
bool BeginsWithFolded(std::string_view text, std::string_view prefix);

}  // namespace win16
