#include "vbapi/host_services.h"
#include "vudazo/forms/forms.h"
#include "win16/user/controls/combobox.h"
#include "win16/user/controls/edit.h"
#include "win16/user/controls/listbox.h"
#include "win16/user/messages.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace vudazo {

namespace {

// From the first item on.
constexpr win16::WPARAM kWholeList = 0xFFFF;
constexpr int kFlashYields = 5;

// The low word of the control's answer; its window is asked of the host every time.
INT16 SendToControl(ControlHandle control, win16::UINT message, win16::WPARAM wParam, win16::LPARAM lParam) {
    win16::HWND window = HostGetControlWindow(control);
    return static_cast<INT16>(win16::LOWORD(win16::SendMessage(window, message, wParam, lParam)));
}

// The list box counts from 0, the program from 1; -1 (none) becomes 0.
INT16 Position(INT16 index) { return static_cast<INT16>(index + 1); }

}  // namespace

INT16 GETCTRLHND(ControlHandle control) { return static_cast<INT16>(HostGetControlWindow(control)); }

INT16 LBGETFIRST(ControlHandle control) { return Position(SendToControl(control, win16::LB_GETTOPINDEX, 0, 0)); }

INT16 LBSETFIRST(ControlHandle control, INT16 position) {
    return SendToControl(control, win16::LB_SETTOPINDEX, static_cast<win16::WPARAM>(position - 1), 0);
}

INT16 LBFINDPREFIX(ControlHandle control, SEGPTR text) {
    return Position(SendToControl(control, win16::LB_FINDSTRING, kWholeList, static_cast<win16::LPARAM>(text)));
}

INT16 TBLINECOUNT(ControlHandle control) { return SendToControl(control, win16::EM_GETLINECOUNT, 0, 0); }
INT16 CBSHOWLIST(ControlHandle control) { return SendToControl(control, win16::CB_SHOWDROPDOWN, 1, 0); }
INT16 CBCLEARLIST(ControlHandle control) { return SendToControl(control, win16::CB_RESETCONTENT, 0, 0); }
INT16 LBCLEARLIST(ControlHandle control) { return SendToControl(control, win16::LB_RESETCONTENT, 0, 0); }

INT16 TBPASSWORD(ControlHandle control, INT16 character) {
    win16::HWND window = HostGetControlWindow(control);
    LONG style = win16::GetWindowLong(window, win16::GWL_STYLE);
    win16::SetWindowLong(window, win16::GWL_STYLE, style | static_cast<LONG>(win16::ES_PASSWORD));
    return static_cast<INT16>(
        win16::LOWORD(win16::SendMessage(window, win16::EM_SETPASSWORDCHAR, static_cast<win16::WPARAM>(character), 0)));
}

INT16 TBSIZELIMIT(ControlHandle control, INT16 limit) {
    return SendToControl(control, win16::EM_LIMITTEXT, static_cast<win16::WPARAM>(limit), 0);
}

// The flash lasts as long as the other tasks take over five turns.
INT16 FRMFLASH(INT16 window) {
    auto handle = static_cast<win16::HWND>(window);
    win16::FlashWindow(handle, 1);
    for (int turn = 0; turn < kFlashYields; ++turn) win16::Yield();
    return win16::FlashWindow(handle, 0);
}

}  // namespace vudazo
