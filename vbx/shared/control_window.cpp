#include "vbx/shared/control_window.h"

#include <algorithm>
#include <cstring>

#include "vbapi/host_interface.h"
#include "vbx/shared/drawing.h"
#include "win16/gdi/bitmaps.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/raster_operations.h"
#include "win16/gdi/text.h"
#include "win16/kernel/caller_stack.h"
#include "win16/kernel/global_heap.h"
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

namespace {

void Blit(win16::HDC dc, vbapi::INT16 x, vbapi::INT16 y, const vbapi::PictureInfo& info, WORD bitmap,
          win16::DWORD operation) {
    win16::HDC source = win16::CreateCompatibleDC(dc);
    win16::HGDIOBJ previous = win16::SelectObject(source, bitmap);
    win16::BitBlt(dc, x, y, info.width, info.height, source, 0, 0, operation);
    win16::SelectObject(source, previous);
    win16::DeleteDC(source);
}

}  // namespace

win16::RECT DrawPictureCentred(win16::HDC dc, WORD picture, const win16::RECT& area, int shift) {
    win16::StackLocal described(sizeof(vbapi::PictureInfo));
    if (picture == 0 || vbapi::HostGetPicture(picture, described.address()) != 0) return {};
    const auto info = win16::FarReadRecord<vbapi::PictureInfo>(described.address());
    const auto x = static_cast<vbapi::INT16>((area.left + area.right - info.width) / 2 + shift);
    const auto y = static_cast<vbapi::INT16>((area.top + area.bottom - info.height) / 2 + shift);
    switch (info.type) {
    case vbapi::PictureType::Bitmap: Blit(dc, x, y, info, info.image, win16::SRCCOPY); break;
    case vbapi::PictureType::Icon: {
        // Black where the mask is, the screen kept where it is white, then the colours over it.
        const win16::COLORREF text = win16::SetTextColor(dc, 0x000000);
        const win16::COLORREF back = win16::SetBkColor(dc, 0xFFFFFF);
        Blit(dc, x, y, info, info.mask, win16::SRCAND);
        Blit(dc, x, y, info, info.image, win16::SRCINVERT);
        win16::SetTextColor(dc, text);
        win16::SetBkColor(dc, back);
        break;
    }
    default: return {};  // a metafile has no place on a button
    }
    return {x, y, static_cast<vbapi::INT16>(x + info.width), static_cast<vbapi::INT16>(y + info.height)};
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

std::string TextOfString(vbapi::HostString string) {
    if (string == vbapi::HostString{}) return {};
    const WORD length = vbapi::HostStringLength(string);
    if (length == 0) return {};
    const auto bytes = win16::FarBytes(vbapi::HostDerefString(string), length);
    return std::string(bytes.begin(), bytes.end());
}

vbapi::HostString HostStringOf(std::string_view text) {
    const auto length = static_cast<WORD>(std::min<size_t>(text.size(), 0xFFF0));
    const WORD block = win16::GlobalAlloc(win16::GMEM_MOVEABLE, std::max<WORD>(length, 1));
    if (block == 0) return vbapi::HostString{};
    const vbapi::SEGPTR characters = win16::GlobalLock(block);
    std::memcpy(win16::FarBytes(characters, length).data(), text.data(), length);
    const vbapi::HostString made = vbapi::HostCreateString(characters, length);
    win16::GlobalUnlock(block);
    win16::GlobalFree(block);
    return made;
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
