#include "vbx/threed/control_window.h"

#include "vbapi/host_interface.h"
#include "win16/gdi/objects.h"
#include "win16/user/messages.h"
#include "win16/user/windows.h"

namespace vbx::threed {

ControlPainting::ControlPainting(win16::HWND window, WORD font)
    : window_(window), client_(win16::GetClientRect(window)) {
    win16::BeginPaint(window, paint_);
    if (font != 0) previousFont_ = win16::SelectObject(paint_.hdc, font);
}

ControlPainting::~ControlPainting() {
    if (previousFont_ != 0) win16::SelectObject(paint_.hdc, previousFont_);
    win16::EndPaint(window_, paint_);
}

bool HandleCommonMessage(ControlHandle control, win16::HWND window, WORD message, WORD wParam, LONG& result) {
    switch (message) {
    case win16::WM_SETFONT:
        WriteBlock(control, 0, wParam);
        win16::InvalidateRect(window, 0, 1);
        result = 0;
        return true;
    case win16::WM_GETFONT: result = win16::FarReadWord(vbapi::HostDerefControl(control)); return true;
    case vbapi::kPropertyChangedMessage:
    case win16::WM_ENABLE:
        win16::InvalidateRect(window, 0, 1);
        result = 0;
        return true;
    default: return false;
    }
}

win16::COLORREF ColourProperty(ControlHandle control, const vbapi::MemberLists& members,
                               vbapi::StandardPropertyCode code) {
    return vbapi::LongProperty(control, static_cast<vbapi::INT16>(members.PropertyNumber(code)));
}

}  // namespace vbx::threed
