// SSCheck and SSOption: a sunken box that a cross checks, or a sunken ring that a dot fills, with
// the caption beside it (Alignment 0: box at the left). A click or Space changes Value: a check
// box toggles; an option button turns on and the other option buttons of its container off. Every
// change of Value after the form has loaded raises Click (Value As Integer), an option button's
// only when it turns on.
#include <array>
#include <string>
#include <string_view>

#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "vbx/threed/threed.h"
#include "vbx/threed/threed_classes.h"
#include "win16/gdi/text.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/windows.h"

namespace vbx::threed {

namespace {

using win16::INT16;

constexpr auto kBackColour = StandardPropertyCode::BackColor;
constexpr auto kForeColour = StandardPropertyCode::ForeColor;
constexpr WORD kValueProperty = kChoiceMembers.PropertyNumber("Value");
constexpr WORD kClickEvent = kChoiceMembers.EventNumber("Click");
constexpr int kMarkSize = 13;
constexpr int kCaptionGap = 4;

// d dark grey, b black, g light grey, w white, o the white inside.
constexpr std::array<std::string_view, kMarkSize> kBox{
    "ddddddddddddw", "dbbbbbbbbbbgw", "dbooooooooogw", "dbooooooooogw", "dbooooooooogw",
    "dbooooooooogw", "dbooooooooogw", "dbooooooooogw", "dbooooooooogw", "dbooooooooogw",
    "dbooooooooogw", "dgggggggggggw", "wwwwwwwwwwwww",
};
constexpr std::array<std::string_view, kMarkSize> kCross{
    "",        "",         "  x       x", "   x     x", "    x   x",   "     x x",
    "      x", "     x x", "    x   x",   "   x     x", "  x       x",
};
constexpr std::array<std::string_view, kMarkSize> kRing{
    "    dddd",     "  ddbbbbdd",   " ddboooobww", " dboooooogw", "dboooooooogw", "dboooooooogw",
    "dboooooooogw", "dboooooooogw", " dboooooogw", " dwgoooogww", "  wwggggww",   "    wwww",
};
constexpr std::array<std::string_view, kMarkSize> kDot{"", "", "", "", "    xxxx", "    xxxx", "    xxxx", "    xxxx"};

bool IsOption(win16::HWND window) { return win16::GetClassName(window) == "SSOption"; }

void Create(ControlHandle control) {
    win16::FarWriteRecord(HostDerefControl(control), ChoiceData{});
    SetStartingColours(control, kChoiceMembers);
}

void DrawMark(HDC dc, win16::POINT at, bool option, bool on) {
    const auto& shape = option ? kRing : kBox;
    DrawPattern(dc, at, shape, 'd', kDarkGrey);
    DrawPattern(dc, at, shape, 'b', kBlack);
    DrawPattern(dc, at, shape, 'g', kLightGrey);
    DrawPattern(dc, at, shape, 'w', kWhite);
    DrawPattern(dc, at, shape, 'o', kWhite);
    if (on) DrawPattern(dc, at, option ? kDot : kCross, 'x', kBlack);
}

void Paint(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<ChoiceData>(control);
    ControlPainting painting(window, data.font);
    HDC dc = painting.dc();
    const RECT client = painting.client();
    FillArea(dc, client, ColourProperty(control, kChoiceMembers, kBackColour));
    const bool boxAtLeft = data.Alignment == 0;
    const auto markTop = static_cast<INT16>((client.bottom - kMarkSize) / 2);
    const auto markLeft = static_cast<INT16>(boxAtLeft ? client.left : client.right - kMarkSize - 1);
    DrawMark(dc, {markLeft, markTop}, IsOption(window), data.Value != 0);

    const std::string caption = win16::GetWindowText(window);
    RECT text = client;
    if (boxAtLeft) text.left = static_cast<INT16>(client.left + kMarkSize + kCaptionGap);
    else text.right = static_cast<INT16>(markLeft - kCaptionGap);
    const WORD format = static_cast<WORD>((boxAtLeft ? win16::DT_LEFT : win16::DT_RIGHT) | win16::DT_WORDBREAK);
    const int height = TextHeight(dc, caption, text, format);
    text.top = static_cast<INT16>((client.bottom - height) / 2);
    const bool enabled = win16::IsWindowEnabled(window) != 0;
    DrawShadedText(dc, caption, text, format, data.Font3D,
                   enabled ? ColourProperty(control, kChoiceMembers, kForeColour) : kDarkGrey, kDarkGrey);
    if (win16::GetFocus() == window && !caption.empty()) {
        const int width = std::min<int>(win16::LOWORD(win16::GetTextExtent(dc, caption)), text.right - text.left);
        const auto left = static_cast<INT16>(boxAtLeft ? text.left : text.right - width);
        win16::DrawFocusRect(dc, RECT{static_cast<INT16>(left - 1), static_cast<INT16>(text.top - 1),
                                      static_cast<INT16>(left + width + 1), static_cast<INT16>(text.top + height + 1)});
    }
}

void RaiseClick(ControlHandle control) {
    const auto data = ReadBlock<ChoiceData>(control);
    if (data.loaded != 0) RaiseValueClick(control, kClickEvent, data.Value);
}

// The other option buttons of the container turn off, each repainting itself.
constexpr WORD kTurnOffMessage = win16::WM_USER + 1;

void TurnOffOthers(win16::HWND window) { SendToSiblings(window, "SSOption", kTurnOffMessage, 0); }

// Through the host, so that the program reads the new Value and the change is reported.
void SetValue(ControlHandle control, bool on) {
    HostSetProperty(control, static_cast<INT16>(kValueProperty), on ? kTrue : kFalse);
}

void Choose(ControlHandle control, win16::HWND window) {
    const bool on = ReadBlock<ChoiceData>(control).Value != 0;
    if (IsOption(window)) {
        if (!on) SetValue(control, true);
    } else {
        SetValue(control, !on);
    }
}

// An option button's Click is for the one turned on only.
void OnValueChanged(ControlHandle control, win16::HWND window) {
    const bool on = ReadBlock<ChoiceData>(control).Value != 0;
    win16::InvalidateRect(window, 0, 1);
    if (!IsOption(window)) RaiseClick(control);
    else if (on) {
        TurnOffOthers(window);
        RaiseClick(control);
    }
}

LONG OnInput(ControlHandle control, win16::HWND window, WORD message, WORD wParam, LONG lParam) {
    switch (message) {
    case win16::WM_LBUTTONDOWN:
    case win16::WM_LBUTTONDBLCLK:
        win16::SetCapture(window);
        if (win16::GetFocus() != window) win16::SetFocus(window);
        WriteBlock(control, offsetof(ChoiceData, tracking), INT16{1});
        break;
    case win16::WM_LBUTTONUP:
        if (ReadBlock<ChoiceData>(control).tracking == 0) break;
        win16::ReleaseCapture();
        WriteBlock(control, offsetof(ChoiceData, tracking), INT16{0});
        if (win16::RectContains(win16::GetClientRect(window), win16::PointOf(lParam))) Choose(control, window);
        break;
    case win16::WM_KEYUP:
        if (wParam == win16::VK_SPACE) Choose(control, window);
        break;
    default: break;
    }
    return 0;
}

LONG ChoiceProcedure(ControlHandle control, win16::HWND window, WORD message, WORD wParam, LONG lParam) {
    LONG result = 0;
    switch (message) {
    case win16::WM_CREATE: Create(control); break;
    case win16::WM_ERASEBKGND: return 1;
    case win16::WM_PAINT: Paint(control, window); return 0;
    case win16::WM_LBUTTONDOWN:
    case win16::WM_LBUTTONDBLCLK:
    case win16::WM_LBUTTONUP: return OnInput(control, window, message, wParam, lParam);
    case win16::WM_KEYUP:
        if (wParam == win16::VK_SPACE) return OnInput(control, window, message, wParam, lParam);
        break;
    case win16::WM_SETFOCUS:
    case win16::WM_KILLFOCUS: win16::InvalidateRect(window, 0, 1); break;
    case kControlLoadedMessage: WriteBlock(control, offsetof(ChoiceData, loaded), INT16{1}); return 0;
    case kTurnOffMessage:
        if (ReadBlock<ChoiceData>(control).Value != 0) SetValue(control, false);
        return 0;
    case kPropertyChangedMessage:
        if (wParam == kValueProperty) OnValueChanged(control, window);
        HandleCommonMessage(control, window, message, wParam, result);
        return result;
    default:
        if (HandleCommonMessage(control, window, message, wParam, result)) return result;
        break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace

LONG CHECKCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    return ChoiceProcedure(control, window, message, wParam, lParam);
}
LONG OPTIONCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    return ChoiceProcedure(control, window, message, wParam, lParam);
}

}  // namespace vbx::threed
