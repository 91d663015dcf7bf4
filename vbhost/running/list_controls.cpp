#include "vbhost/running/list_controls.h"

#include "win16/user/controls/combobox.h"
#include "win16/user/controls/listbox.h"
#include "win16/user/messages.h"

namespace vbhost {

// The drive and file lists read their items as a combo box and a list box do.
bool IsList(const Control& control) {
    const std::string& name = control.controlClass->name;
    return name == "ListBox" || name == "ComboBox" || name == "DriveListBox" || name == "FileListBox";
}

win16::LRESULT SendToList(const Control& control, win16::UINT listBoxMessage, win16::UINT comboBoxMessage,
                          win16::WPARAM wParam, win16::LPARAM lParam) {
    const bool combo = control.controlClass->windowClass == "combobox";
    return win16::SendMessage(control.window, combo ? comboBoxMessage : listBoxMessage, wParam, lParam);
}

int16_t ItemCount(const Control& control) {
    return static_cast<int16_t>(SendToList(control, win16::LB_GETCOUNT, win16::CB_GETCOUNT));
}

}  // namespace vbhost
