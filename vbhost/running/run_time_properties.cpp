#include "vbhost/running/run_time_properties.h"

#include <algorithm>
#include <array>

#include "vbhost/basic/run_time_error.h"
#include "vbhost/forms/intrinsic_classes.h"
#include "vbhost/running/far_text.h"
#include "vbhost/running/list_controls.h"
#include "vbhost/running/twips.h"
#include "vbhost/source_text.h"
#include "win16/user/controls/combobox.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/edit.h"
#include "win16/user/controls/listbox.h"
#include "win16/user/messages.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

using basic::Scalar;
using win16::LRESULT;
using win16::UINT;

bool IsClass(const Control& control, std::string_view name) { return control.controlClass->name == name; }
bool IsTextBox(const Control& control) { return IsClass(control, "TextBox"); }
bool IsListBox(const Control& control) { return IsClass(control, "ListBox"); }
bool DrawsPrint(const Control& control) { return control.IsForm() || IsClass(control, "PictureBox"); }
bool HasWindow(const Control& control) {
    return control.controlClass->kind != IntrinsicKind::Timer && !control.controlClass->IsGraphical();
}

int16_t ItemIndex(const Control& control, const Scalar& index) {
    const int16_t item = basic::ToInteger(index);
    if (item < 0 || item >= ItemCount(control)) basic::Raise(basic::ErrorNumber::kInvalidPropertyArrayIndex);
    return item;
}

std::string ItemText(const Control& control, int16_t item) {
    auto length = SendToList(control, win16::LB_GETTEXTLEN, win16::CB_GETLBTEXTLEN, static_cast<win16::WPARAM>(item));
    FarText buffer("", static_cast<win16::DWORD>(std::max<LRESULT>(length, 0)));
    SendToList(control, win16::LB_GETTEXT, win16::CB_GETLBTEXT, static_cast<win16::WPARAM>(item),
               static_cast<win16::LPARAM>(buffer.address()));
    return buffer.Read();
}

bool IsFolderList(const Control& control) { return control.controlClass->kind == IntrinsicKind::FolderList; }

// A folder list counts its rows from the folders inside its Path: List(-1) is the Path, -2 the
// folder above, 0 and on those inside.
int16_t FolderRow(const Control& control, const Scalar& index) {
    const int16_t row = static_cast<int16_t>(basic::ToInteger(index) + control.openFolder + 1);
    if (row < 0 || static_cast<size_t>(row) >= control.folderItems.size())
        basic::Raise(basic::ErrorNumber::kInvalidPropertyArrayIndex);
    return row;
}
// Beyond the rows a folder reads empty, as a list's item does.
Scalar GetFolder(Control& control, std::span<const Scalar> indexes) {
    const int32_t row = basic::ToInteger(indexes[0]) + control.openFolder + 1;
    if (row < 0 || static_cast<size_t>(row) >= control.folderItems.size()) return std::string();
    return control.folderItems[static_cast<size_t>(row)];
}
Scalar GetFolderCount(Control& control, std::span<const Scalar>) {
    return static_cast<int16_t>(control.folderItems.size() - static_cast<size_t>(control.openFolder) - 1);
}
Scalar GetFolderIndex(Control& control, std::span<const Scalar>) {
    return static_cast<int16_t>(win16::SendMessage(control.window, win16::LB_GETCURSEL, 0, 0) - control.openFolder - 1);
}
void SetFolderIndex(Control& control, std::span<const Scalar>, const Scalar& value) {
    win16::SendMessage(control.window, win16::LB_SETCURSEL, static_cast<win16::WPARAM>(FolderRow(control, value)), 0);
    win16::SendMessage(win16::GetParent(control.window), win16::WM_COMMAND, 0,
                       static_cast<win16::LPARAM>(win16::MAKELONG(control.window, win16::LBN_SELCHANGE)));
}

Scalar GetWindowHandle(Control& control, std::span<const Scalar>) { return static_cast<int16_t>(control.window); }

Scalar GetList(Control& control, std::span<const Scalar> indexes) {
    // Past the end of the list an item reads empty, as Visual Basic reads it.
    const int16_t item = basic::ToInteger(indexes[0]);
    if (item < 0 || item >= ItemCount(control)) return std::string();
    return ItemText(control, item);
}

void SetList(Control& control, std::span<const Scalar> indexes, const Scalar& value) {
    const int16_t item = ItemIndex(control, indexes[0]);
    const int16_t selected = static_cast<int16_t>(SendToList(control, win16::LB_GETCURSEL, win16::CB_GETCURSEL));
    FarText text(basic::ToText(value));
    SendToList(control, win16::LB_DELETESTRING, win16::CB_DELETESTRING, static_cast<win16::WPARAM>(item));
    SendToList(control, win16::LB_INSERTSTRING, win16::CB_INSERTSTRING, static_cast<win16::WPARAM>(item),
               static_cast<win16::LPARAM>(text.address()));
    if (selected == item)
        SendToList(control, win16::LB_SETCURSEL, win16::CB_SETCURSEL, static_cast<win16::WPARAM>(item));
}

Scalar GetItemData(Control& control, std::span<const Scalar> indexes) {
    const int16_t item = ItemIndex(control, indexes[0]);
    return static_cast<int32_t>(
        SendToList(control, win16::LB_GETITEMDATA, win16::CB_GETITEMDATA, static_cast<win16::WPARAM>(item)));
}

void SetItemData(Control& control, std::span<const Scalar> indexes, const Scalar& value) {
    const int16_t item = ItemIndex(control, indexes[0]);
    SendToList(control, win16::LB_SETITEMDATA, win16::CB_SETITEMDATA, static_cast<win16::WPARAM>(item),
               basic::ToLong(value));
}

Scalar GetListCount(Control& control, std::span<const Scalar>) { return ItemCount(control); }
Scalar GetNewIndex(Control& control, std::span<const Scalar>) { return control.newIndex; }

Scalar GetListIndex(Control& control, std::span<const Scalar>) {
    return static_cast<int16_t>(SendToList(control, win16::LB_GETCURSEL, win16::CB_GETCURSEL));
}

// -1 takes the selection away; the list tells its parent, which raises Click.
void SetListIndex(Control& control, std::span<const Scalar>, const Scalar& value) {
    const int16_t item = basic::ToInteger(value);
    if (item < -1 || item >= ItemCount(control)) basic::Raise(basic::ErrorNumber::kInvalidPropertyArrayIndex);
    SendToList(control, win16::LB_SETCURSEL, win16::CB_SETCURSEL,
               static_cast<win16::WPARAM>(static_cast<uint16_t>(item)));
    win16::SendMessage(win16::GetParent(control.window), win16::WM_COMMAND, 0,
                       static_cast<win16::LPARAM>(win16::MAKELONG(control.window, win16::LBN_SELCHANGE)));
}

// A list box's Selected(i), which of several selections holds that item; SelCount, how many do.
Scalar GetSelected(Control& control, std::span<const Scalar> indexes) {
    const int16_t item = ItemIndex(control, indexes[0]);
    return static_cast<int16_t>(
        win16::SendMessage(control.window, win16::LB_GETSEL, static_cast<win16::WPARAM>(item), 0) > 0 ? -1 : 0);
}

// In a box of one selection, selecting an item selects it alone.
void SetSelected(Control& control, std::span<const Scalar> indexes, const Scalar& value) {
    const int16_t item = ItemIndex(control, indexes[0]);
    const bool select = basic::ToInteger(value) != 0;
    if (StoredNumber(control, "MultiSelect") == 0) {
        const int16_t now = select ? item : int16_t{-1};
        win16::SendMessage(control.window, win16::LB_SETCURSEL, static_cast<win16::WPARAM>(static_cast<uint16_t>(now)),
                           0);
    } else {
        win16::SendMessage(control.window, win16::LB_SETSEL, select ? 1 : 0, static_cast<win16::LPARAM>(item));
    }
    win16::SendMessage(win16::GetParent(control.window), win16::WM_COMMAND, 0,
                       static_cast<win16::LPARAM>(win16::MAKELONG(control.window, win16::LBN_SELCHANGE)));
}

Scalar GetSelCount(Control& control, std::span<const Scalar>) {
    const auto count = win16::SendMessage(control.window, win16::LB_GETSELCOUNT, 0, 0);
    if (count >= 0) return static_cast<int16_t>(count);
    return static_cast<int16_t>(win16::SendMessage(control.window, win16::LB_GETCURSEL, 0, 0) >= 0 ? 1 : 0);
}

Scalar GetSelectedItem(Control& control, std::span<const Scalar>) {
    const auto selected = static_cast<int16_t>(win16::SendMessage(control.window, win16::LB_GETCURSEL, 0, 0));
    return selected < 0 ? std::string() : ItemText(control, selected);
}

// A text box's selection: its start and end, the end never before the start.
std::pair<int16_t, int16_t> Selection(const Control& control) {
    const auto selection = static_cast<win16::DWORD>(win16::SendMessage(control.window, win16::EM_GETSEL, 0, 0));
    const auto start = static_cast<int16_t>(win16::LOWORD(selection));
    const auto end = static_cast<int16_t>(win16::HIWORD(selection));
    return {std::min(start, end), std::max(start, end)};
}

void Select(const Control& control, int32_t start, int32_t length) {
    const int32_t size = win16::GetWindowTextLength(control.window);
    if (start < 0 || length < 0) basic::Raise(basic::ErrorNumber::kIllegalFunctionCall);
    start = std::min(start, size);
    const int32_t end = std::min(start + length, size);
    win16::SendMessage(
        control.window, win16::EM_SETSEL, 0,
        static_cast<win16::LPARAM>(win16::MAKELONG(static_cast<win16::WORD>(start), static_cast<win16::WORD>(end))));
}

Scalar GetSelStart(Control& control, std::span<const Scalar>) { return Selection(control).first; }
Scalar GetSelLength(Control& control, std::span<const Scalar>) {
    auto [start, end] = Selection(control);
    return static_cast<int16_t>(end - start);
}
Scalar GetSelText(Control& control, std::span<const Scalar>) {
    auto [start, end] = Selection(control);
    return win16::GetWindowText(control.window).substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}
// A new start takes the selection away, as Visual Basic moves the caret.
void SetSelStart(Control& control, std::span<const Scalar>, const Scalar& value) {
    Select(control, basic::ToLong(value), 0);
}
void SetSelLength(Control& control, std::span<const Scalar>, const Scalar& value) {
    Select(control, Selection(control).first, basic::ToLong(value));
}
void SetSelText(Control& control, std::span<const Scalar>, const Scalar& value) {
    FarText text(basic::ToText(value));
    win16::SendMessage(control.window, win16::EM_REPLACESEL, 0, static_cast<win16::LPARAM>(text.address()));
}

Scalar GetCurrentX(Control& control, std::span<const Scalar>) { return control.currentX; }
Scalar GetCurrentY(Control& control, std::span<const Scalar>) { return control.currentY; }
void SetCurrentX(Control& control, std::span<const Scalar>, const Scalar& value) {
    control.currentX = basic::ToSingle(value);
}
void SetCurrentY(Control& control, std::span<const Scalar>, const Scalar& value) {
    control.currentY = basic::ToSingle(value);
}

constexpr std::array kProperties{
    RunTimeProperty{"hWnd", &HasWindow, &GetWindowHandle, nullptr},
    RunTimeProperty{"List", &IsFolderList, &GetFolder, nullptr, 1},
    RunTimeProperty{"ListCount", &IsFolderList, &GetFolderCount, nullptr},
    RunTimeProperty{"ListIndex", &IsFolderList, &GetFolderIndex, &SetFolderIndex},
    RunTimeProperty{"List", &IsList, &GetList, &SetList, 1},
    RunTimeProperty{"ListCount", &IsList, &GetListCount, nullptr},
    RunTimeProperty{"NewIndex", &IsList, &GetNewIndex, nullptr},
    RunTimeProperty{"ItemData", &IsList, &GetItemData, &SetItemData, 1},
    RunTimeProperty{"ListIndex", &IsList, &GetListIndex, &SetListIndex},
    RunTimeProperty{"Text", &IsListBox, &GetSelectedItem, nullptr},
    RunTimeProperty{"Selected", &IsListBox, &GetSelected, &SetSelected, 1},
    RunTimeProperty{"SelCount", &IsListBox, &GetSelCount, nullptr},
    RunTimeProperty{"SelStart", &IsTextBox, &GetSelStart, &SetSelStart},
    RunTimeProperty{"SelLength", &IsTextBox, &GetSelLength, &SetSelLength},
    RunTimeProperty{"SelText", &IsTextBox, &GetSelText, &SetSelText},
    RunTimeProperty{"CurrentX", &DrawsPrint, &GetCurrentX, &SetCurrentX},
    RunTimeProperty{"CurrentY", &DrawsPrint, &GetCurrentY, &SetCurrentY},
};

// With the queries of drawing_queries.cpp.
constexpr std::array<std::string_view, 8> kFormProperties{"hWnd",  "CurrentX",  "CurrentY",   "Point",
                                                          "Image", "TextWidth", "TextHeight", "hDC"};

}  // namespace

const RunTimeProperty* FindRunTimeProperty(const Control& control, std::string_view name) {
    auto found = std::ranges::find_if(kProperties, [&](const RunTimeProperty& property) {
        return SameName(property.name, name) && property.has(control);
    });
    return found == kProperties.end() ? nullptr : &*found;
}

std::span<const std::string_view> FormRunTimeProperties() { return kFormProperties; }

}  // namespace vbhost
