// SSCommand: a push button with a bevel BevelWidth pixels wide inside a black outline, its Picture
// and its caption in the middle; AutoSize 1 stretches the picture to fill the button inside its
// bevel, 2 makes the button its picture's size with the bevel and outline round it. It is clicked when the left button, pressed over it, is let go over it, when Space is let go, or when
// the program sets its Value to True (which reads False again).
#include <string>

#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "vbx/shared/pictures.h"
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
constexpr WORD kValueProperty = kCommandMembers.PropertyNumber("Value");
constexpr BYTE kPictureToButton = 1;
constexpr BYTE kButtonToPicture = 2;
constexpr WORD kClickEvent = kCommandMembers.EventNumber(StandardEventCode::Click);

void Create(ControlHandle control) {
    CommandData data{};
    data.BevelWidth = 2;
    data.Outline = kTrue;
    data.RoundedCorners = kTrue;
    win16::FarWriteRecord(HostDerefControl(control), data);
    SetStartingColours(control, kCommandMembers);
}

void Paint(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<CommandData>(control);
    ControlPainting painting(window, data.font);
    HDC dc = painting.dc();
    RECT area = painting.client();
    FillArea(dc, area, ColourProperty(control, kCommandMembers, kBackColour));
    if (data.Outline != 0) DrawOutline(dc, area, data.RoundedCorners != 0);
    int offset = 0;
    if (data.pushed != 0) {
        // Pressed in: a shadow along the top and the left, the caption a pixel down and right.
        FillArea(dc, RECT{area.left, area.top, area.right, static_cast<INT16>(area.top + 1)}, kDarkGrey);
        FillArea(dc, RECT{area.left, area.top, static_cast<INT16>(area.left + 1), area.bottom}, kDarkGrey);
        offset = 1;
    } else {
        DrawBevel(dc, area, data.BevelWidth, Bevel::Raised, kDarkGrey);
    }
    if (data.AutoSize == kPictureToButton && data.Picture != 0) {
        // Inside the bevel, raised or pressed in, moved down and right as the caption is.
        const int bevel = data.pushed != 0 ? data.BevelWidth : 0;
        DrawPicture(
            dc, DescribePicture(data.Picture),
            RECT{static_cast<INT16>(area.left + bevel + offset), static_cast<INT16>(area.top + bevel + offset),
                 static_cast<INT16>(area.right - bevel + offset), static_cast<INT16>(area.bottom - bevel + offset)});
    } else {
        DrawPictureCentred(dc, data.Picture, area, offset);
    }
    const std::string caption = win16::GetWindowText(window);
    const WORD format = win16::DT_CENTER | win16::DT_WORDBREAK;
    RECT text = area;
    const int height = TextHeight(dc, caption, text, format);
    text.top = static_cast<INT16>(area.top + (area.bottom - area.top - height) / 2 + offset);
    text.left = static_cast<INT16>(text.left + offset);
    text.right = static_cast<INT16>(text.right + offset);
    const bool enabled = win16::IsWindowEnabled(window) != 0;
    DrawShadedText(dc, caption, text, format, data.Font3D,
                   enabled ? ColourProperty(control, kCommandMembers, kForeColour) : kDarkGrey, kDarkGrey);
    if (win16::GetFocus() == window && !caption.empty()) {
        const DWORD extent = win16::GetTextExtent(dc, caption);
        const int width = std::min<int>(win16::LOWORD(extent), text.right - text.left);
        const auto left = static_cast<INT16>((text.left + text.right - width) / 2 - 2);
        win16::DrawFocusRect(dc, RECT{left, static_cast<INT16>(text.top - 1), static_cast<INT16>(left + width + 4),
                                      static_cast<INT16>(text.top + height + 1)});
    }
}

void FitPicture(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<CommandData>(control);
    const vbapi::PictureInfo picture = DescribePicture(data.Picture);
    if (data.fitting != 0 || data.AutoSize != kButtonToPicture || picture.type == vbapi::PictureType::None) return;
    const int edge = (data.Outline != 0 ? 1 : 0) + data.BevelWidth;
    const int width = picture.width + 2 * edge;
    const int height = picture.height + 2 * edge;
    const RECT client = win16::GetClientRect(window);
    if (width == client.right && height == client.bottom) return;
    WriteBlock(control, offsetof(CommandData, fitting), INT16{1});
    SizeControl(control, kCommandMembers, width, height);
    WriteBlock(control, offsetof(CommandData, fitting), INT16{0});
}

void ShowPushed(ControlHandle control, win16::HWND window, bool pushed) {
    if ((ReadBlock<CommandData>(control).pushed != 0) == pushed) return;
    WriteBlock(control, offsetof(CommandData, pushed), static_cast<INT16>(pushed ? 1 : 0));
    win16::InvalidateRect(window, 0, 1);
}

bool Over(win16::HWND window, LONG lParam) {
    return win16::RectContains(win16::GetClientRect(window), win16::PointOf(lParam));
}

void Click(ControlHandle control) { HostFireEvent(control, static_cast<INT16>(kClickEvent), 0); }

LONG OnMouse(ControlHandle control, win16::HWND window, WORD message, LONG lParam) {
    switch (message) {
    case win16::WM_LBUTTONDOWN:
    case win16::WM_LBUTTONDBLCLK:
        win16::SetCapture(window);
        if (win16::GetFocus() != window) win16::SetFocus(window);
        WriteBlock(control, offsetof(CommandData, tracking), INT16{1});
        ShowPushed(control, window, true);
        break;
    case win16::WM_MOUSEMOVE:
        if (ReadBlock<CommandData>(control).tracking != 0) ShowPushed(control, window, Over(window, lParam));
        break;
    case win16::WM_LBUTTONUP: {
        if (ReadBlock<CommandData>(control).tracking == 0) break;
        win16::ReleaseCapture();
        WriteBlock(control, offsetof(CommandData, tracking), INT16{0});
        ShowPushed(control, window, false);
        if (Over(window, lParam)) Click(control);
        break;
    }
    default: break;
    }
    return 0;
}

LONG OnKey(ControlHandle control, win16::HWND window, WORD message, WORD key) {
    if (key != win16::VK_SPACE) return 0;
    if (message == win16::WM_KEYDOWN) {
        WriteBlock(control, offsetof(CommandData, spaceDown), INT16{1});
        ShowPushed(control, window, true);
    } else if (ReadBlock<CommandData>(control).spaceDown != 0) {
        WriteBlock(control, offsetof(CommandData, spaceDown), INT16{0});
        ShowPushed(control, window, false);
        Click(control);
    }
    return 0;
}

}  // namespace

LONG COMMANDCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    LONG result = 0;
    switch (message) {
    case win16::WM_CREATE: Create(control); break;
    case win16::WM_ERASEBKGND: return 1;
    case win16::WM_PAINT: Paint(control, window); return 0;
    case win16::WM_LBUTTONDOWN:
    case win16::WM_LBUTTONDBLCLK:
    case win16::WM_MOUSEMOVE:
    case win16::WM_LBUTTONUP: return OnMouse(control, window, message, lParam);
    case win16::WM_KEYDOWN:
    case win16::WM_KEYUP:
        if (wParam == win16::VK_SPACE) return OnKey(control, window, message, wParam);
        break;
    case win16::WM_SETFOCUS:
    case win16::WM_KILLFOCUS: win16::InvalidateRect(window, 0, 1); break;
    case kPropertyChangedMessage:
        if (wParam == kValueProperty && ReadBlock<CommandData>(control).Value != 0) {
            WriteBlock(control, offsetof(CommandData, Value), INT16{0});
            Click(control);
        }
        FitPicture(control, window);
        HandleCommonMessage(control, window, message, wParam, result);
        return result;
    default:
        if (HandleCommonMessage(control, window, message, wParam, result)) return result;
        break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vbx::threed
