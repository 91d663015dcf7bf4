#include "vbx/shared/control_window.h"

#include "vbapi/host_interface.h"
#include "vbx/shared/drawing.h"
#include "win16/gdi/objects.h"
#include "win16/kernel/caller_stack.h"
#include "win16/user/messages.h"
#include "win16/user/windows.h"

namespace vbx {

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

void SetStartingColours(ControlHandle control, const vbapi::MemberLists& members) {
    using vbapi::StandardPropertyCode;
    vbapi::HostSetProperty(control, static_cast<vbapi::INT16>(members.PropertyNumber(StandardPropertyCode::BackColor)),
                           kLightGrey);
    for (StandardPropertyCode code : members.standardProperties)
        if (code == StandardPropertyCode::ForeColor)
            vbapi::HostSetProperty(control, static_cast<vbapi::INT16>(members.PropertyNumber(code)), kBlack);
}

void RaiseValueClick(ControlHandle control, WORD event, vbapi::INT16 value) {
    win16::StackLocal valueWord(2);
    win16::FarWriteWord(valueWord.address(), static_cast<WORD>(value));
    win16::StackLocal parameters(4);
    win16::FarWriteDword(parameters.address(), valueWord.address());
    vbapi::HostFireEvent(control, static_cast<vbapi::INT16>(event), parameters.address());
}

void SendToSiblings(win16::HWND window, std::string_view className, WORD message, WORD wParam) {
    for (win16::HWND sibling = win16::GetWindow(win16::GetParent(window), win16::GW_CHILD); sibling != 0;
         sibling = win16::GetWindow(sibling, win16::GW_HWNDNEXT))
        if (sibling != window && win16::GetClassName(sibling) == className)
            win16::SendMessage(sibling, message, wParam, 0);
}

win16::RECT DrawPictureCentred(win16::HDC dc, WORD picture, const win16::RECT& area, int shift) {
    const auto size = static_cast<vbapi::DWORD>(vbapi::HostPictureSize(picture));
    if (picture == 0 || size == 0) return {};
    const auto width = static_cast<vbapi::INT16>(win16::LOWORD(size));
    const auto height = static_cast<vbapi::INT16>(win16::HIWORD(size));
    const auto x = static_cast<vbapi::INT16>((area.left + area.right - width) / 2 + shift);
    const auto y = static_cast<vbapi::INT16>((area.top + area.bottom - height) / 2 + shift);
    vbapi::HostDrawPicture(picture, dc, x, y);
    return {x, y, static_cast<vbapi::INT16>(x + width), static_cast<vbapi::INT16>(y + height)};
}

std::string TextOf(vbapi::PropertyText text) {
    std::string characters;
    const vbapi::SEGPTR at = vbapi::HostDerefPropertyText(text);
    if (at == 0) return characters;
    for (WORD i = 0;; ++i) {
        const vbapi::BYTE character = win16::FarReadByte(win16::FarAdvance(at, i));
        if (character == 0) return characters;
        characters.push_back(static_cast<char>(character));
    }
}

StackText::StackText(std::string_view text) : characters_(static_cast<WORD>(text.size() + 1)) {
    for (size_t i = 0; i < text.size(); ++i)
        win16::FarWriteByte(win16::FarAdvance(address(), static_cast<WORD>(i)), static_cast<vbapi::BYTE>(text[i]));
    win16::FarWriteByte(win16::FarAdvance(address(), static_cast<WORD>(text.size())), 0);
}

void SetTextProperty(ControlHandle control, vbapi::INT16 property, std::string_view text) {
    StackText characters(text);
    vbapi::HostSetProperty(control, property, static_cast<LONG>(characters.address()));
}

win16::COLORREF ColourProperty(ControlHandle control, const vbapi::MemberLists& members,
                               vbapi::StandardPropertyCode code) {
    return vbapi::LongProperty(control, static_cast<vbapi::INT16>(members.PropertyNumber(code)));
}

}  // namespace vbx
