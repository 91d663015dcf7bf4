// SSRibbon: a button that stays down, showing its pictures. Those of one container with one GroupNumber other than 0
// are a group: pressing one lets the others up, and the one that is down comes up again only when
// GroupAllowAllUp says so; a ribbon button of group 0 goes down and up by itself. Every change of
// Value after the form has loaded raises Click (Value As Integer).
#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "vbx/threed/threed.h"
#include "vbx/threed/threed_classes.h"
#include "win16/gdi/fill.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/windows.h"

namespace vbx::threed {

namespace {

using win16::INT16;

constexpr auto kBackColour = StandardPropertyCode::BackColor;
constexpr WORD kValueProperty = kRibbonMembers.PropertyNumber("Value");
constexpr WORD kClickEvent = kRibbonMembers.EventNumber("Click");
// To another button of the group: let yourself up (wParam the group).
constexpr WORD kLetUpMessage = win16::WM_USER + 1;

void Create(ControlHandle control) {
    RibbonData data{};
    data.BevelWidth = 2;
    data.Outline = kTrue;
    data.RoundedCorners = kTrue;
    data.PictureDnChange = 1;
    win16::FarWriteRecord(HostDerefControl(control), data);
    SetStartingColours(control, kRibbonMembers);
}

// PictureUp while up; down, PictureDn, or else PictureUp as PictureDnChange says: as it is,
// dithered (every other pixel grey) or inverted. Disabled, PictureDisabled where there is one.
void DrawFace(HDC dc, const RECT& area, const RibbonData& data, bool down, bool enabled) {
    if (!enabled && data.PictureDisabled != 0) {
        DrawPictureCentred(dc, data.PictureDisabled, area);
        return;
    }
    if (!down || data.PictureDn != 0) {
        DrawPictureCentred(dc, down ? data.PictureDn : data.PictureUp, area, down ? 1 : 0);
        return;
    }
    const RECT picture = DrawPictureCentred(dc, data.PictureUp, area, 1);
    if (data.PictureDnChange == 2) {
        win16::InvertRect(dc, picture);
    } else if (data.PictureDnChange == 1) {
        for (INT16 y = picture.top; y < picture.bottom; ++y)
            for (auto x = static_cast<INT16>(picture.left + (y - picture.top) % 2); x < picture.right; x += 2)
                FillArea(dc, RECT{x, y, static_cast<INT16>(x + 1), static_cast<INT16>(y + 1)}, kLightGrey);
    }
}

void Paint(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<RibbonData>(control);
    ControlPainting painting(window, data.font);
    HDC dc = painting.dc();
    RECT area = painting.client();
    FillArea(dc, area, ColourProperty(control, kRibbonMembers, kBackColour));
    if (data.Outline != 0) DrawOutline(dc, area, data.RoundedCorners != 0);
    const bool down = data.Value != 0 || data.tracking != 0;
    DrawBevel(dc, area, data.BevelWidth, down ? Bevel::Inset : Bevel::Raised, kDarkGrey);
    DrawFace(dc, area, data, down, win16::IsWindowEnabled(window) != 0);
}

void SetValue(ControlHandle control, bool down) {
    HostSetProperty(control, static_cast<INT16>(kValueProperty), down ? kTrue : kFalse);
}

void LetOthersUp(win16::HWND window, INT16 group) {
    SendToSiblings(window, "SSRibbon", kLetUpMessage, static_cast<WORD>(group));
}

void Pressed(ControlHandle control) {
    const auto data = ReadBlock<RibbonData>(control);
    const bool down = data.Value != 0;
    if (data.GroupNumber == 0) SetValue(control, !down);
    else if (!down) SetValue(control, true);
    else if (data.GroupAllowAllUp != 0) SetValue(control, false);
}

void RaiseClick(ControlHandle control) {
    const auto data = ReadBlock<RibbonData>(control);
    if (data.loaded != 0) RaiseValueClick(control, kClickEvent, data.Value);
}

void OnValueChanged(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<RibbonData>(control);
    win16::InvalidateRect(window, 0, 1);
    RaiseClick(control);
    if (data.Value != 0 && data.GroupNumber != 0) LetOthersUp(window, data.GroupNumber);
}

void Track(ControlHandle control, win16::HWND window, bool tracking) {
    WriteBlock(control, offsetof(RibbonData, tracking), static_cast<INT16>(tracking ? 1 : 0));
    win16::InvalidateRect(window, 0, 1);
}

}  // namespace

LONG RIBBONCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    LONG result = 0;
    switch (message) {
    case win16::WM_CREATE: Create(control); break;
    case win16::WM_ERASEBKGND: return 1;
    case win16::WM_PAINT: Paint(control, window); return 0;
    case win16::WM_LBUTTONDOWN:
    case win16::WM_LBUTTONDBLCLK:
        win16::SetCapture(window);
        Track(control, window, true);
        break;
    case win16::WM_LBUTTONUP:
        if (ReadBlock<RibbonData>(control).tracking == 0) break;
        win16::ReleaseCapture();
        Track(control, window, false);
        if (win16::RectContains(win16::GetClientRect(window), win16::PointOf(lParam))) Pressed(control);
        break;
    case kControlLoadedMessage: WriteBlock(control, offsetof(RibbonData, loaded), INT16{1}); return 0;
    case kLetUpMessage: {
        const auto data = ReadBlock<RibbonData>(control);
        if (data.GroupNumber == static_cast<INT16>(wParam) && data.Value != 0) SetValue(control, false);
        return 0;
    }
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

}  // namespace vbx::threed
