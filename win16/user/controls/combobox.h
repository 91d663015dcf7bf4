// The "combobox" class: a field above a list. CBS_SIMPLE shows an edit control with the list
// always open below it; CBS_DROPDOWN an edit control and a button that drops the list open below
// the control; CBS_DROPDOWNLIST the selected item in place of the edit control. The list part is
// a list box window: a child for CBS_SIMPLE, a pop-up window owned by the combo box otherwise.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr DWORD CBS_SORT = 0x0100;

constexpr UINT CB_GETEDITSEL = 0x0400;
constexpr UINT CB_LIMITTEXT = 0x0401;
constexpr UINT CB_SETEDITSEL = 0x0402;
constexpr UINT CB_ADDSTRING = 0x0403;
constexpr UINT CB_DELETESTRING = 0x0404;
constexpr UINT CB_GETCOUNT = 0x0406;
constexpr UINT CB_GETCURSEL = 0x0407;
constexpr UINT CB_GETLBTEXT = 0x0408;
constexpr UINT CB_GETLBTEXTLEN = 0x0409;
constexpr UINT CB_INSERTSTRING = 0x040A;
constexpr UINT CB_RESETCONTENT = 0x040B;
constexpr UINT CB_FINDSTRING = 0x040C;
constexpr UINT CB_SETCURSEL = 0x040E;
constexpr UINT CB_GETITEMDATA = 0x0410;
constexpr UINT CB_SETITEMDATA = 0x0411;
constexpr UINT CB_SHOWDROPDOWN = 0x040F;
constexpr UINT CB_GETDROPPEDSTATE = 0x0417;

constexpr LRESULT CB_ERR = -1;
constexpr LRESULT CB_ERRSPACE = -2;

constexpr WORD CBN_EDITCHANGE = 5;

struct ComboBoxState {
    HWND list = 0;
    HWND edit = 0;  // 0 for CBS_DROPDOWNLIST
    bool dropped = false;
    // The field is being set from the list, which is no edit of the person's.
    bool settingField = false;
};

LRESULT ComboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win16
