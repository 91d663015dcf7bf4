// Items that their list box's or combo box's owner draws (LBS_OWNERDRAWFIXED,
// CBS_OWNERDRAWFIXED): the box fills in a DRAWITEMSTRUCT on the stack and sends its parent
// WM_DRAWITEM for each item it shows, and for the field of a drop-down list.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr UINT WM_DRAWITEM = 0x002B;

constexpr WORD ODT_LISTBOX = 2;
constexpr WORD ODT_COMBOBOX = 3;
constexpr WORD ODA_DRAWENTIRE = 1;
constexpr WORD ODS_SELECTED = 0x0001;
constexpr WORD ODS_FOCUS = 0x0010;
constexpr WORD ODS_COMBOBOXEDIT = 0x1000;

// CtlType, CtlID, itemID, itemAction, itemState, hwndItem, hDC, rcItem, itemData.
struct DRAWITEMSTRUCT {
    WORD CtlType = 0;
    WORD CtlID = 0;
    WORD itemID = 0;
    WORD itemAction = ODA_DRAWENTIRE;
    WORD itemState = 0;
    HWND hwndItem = 0;
    HDC hDC = 0;
    RECT rcItem;
    DWORD itemData = 0;
};
constexpr WORD kDrawItemStructSize = 26;

DRAWITEMSTRUCT ReadDrawItemStruct(SEGPTR at);
// Sends `to` WM_DRAWITEM for the item, the record laid on the caller's stack.
void SendDrawItem(HWND to, const DRAWITEMSTRUCT& item);

}  // namespace win16
