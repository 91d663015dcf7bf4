// AniPushButton: with n frames, half = n / 2. Cycle 0 (animated) plays frames 2 to half + 1 as
// it goes down and the rest as it is let go, coming back to frame 1; Cycle 1 (multistate) shows
// the next frame at each click, which Value counts; Cycle 2 (two-state) plays the first half into
// its on state (Value 2, resting on frame half + 1) and the second half back out to frame 1
// (Value 1). Speed milliseconds pass between frames (none at 0), and the click comes once the
// frames have played. The left button, Space, SpecialOp = 1 and the program's Value click it.
#include <algorithm>
#include <string>

#include "vbx/anibuton/anibuton.h"
#include "vbx/anibuton/animated_button_class.h"
#include "vbx/anibuton/button_frames.h"
#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "vbx/shared/pictures.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/timers.h"
#include "win16/user/windows.h"

namespace vbx::anibuton {

namespace {

using win16::HWND;
using win16::INT16;
using win16::RECT;

constexpr WORD kAnimationTimer = 1;

const MemberLists& kMembers = kAnimatedButtonMembers;
constexpr WORD kPicture = kMembers.PropertyNumber("Picture");
constexpr WORD kFrame = kMembers.PropertyNumber("Frame");
constexpr WORD kValue = kMembers.PropertyNumber("Value");
constexpr WORD kSpecialOp = kMembers.PropertyNumber("SpecialOp");
constexpr WORD kPictDrawMode = kMembers.PropertyNumber("PictDrawMode");
constexpr WORD kClickEvent = kMembers.EventNumber(StandardEventCode::Click);

enum Cycle : BYTE { kAnimated = 0, kMultistate = 1, kTwoState = 2 };
enum DrawMode : BYTE { kAtPosition = 0, kAutosize = 1, kStretch = 2 };
enum ClickFilter : BYTE { kAnywhere = 0, kPictureAndCaption = 1, kPictureOnly = 2, kCaptionOnly = 3 };

INT16 Half(const AnimatedButtonData& data) { return static_cast<INT16>(data.frameCount / 2); }

void Create(ControlHandle control) {
    AnimatedButtonData data{};
    data.Frame = 1;
    data.Value = 1;
    data.PictureXpos = 50;
    data.PictureYpos = 50;
    data.TextXpos = 50;
    data.TextYpos = 50;
    data.shown = 1;
    win16::FarWriteRecord(HostDerefControl(control), data);
    SetStartingColours(control, kMembers);
}

// Where the frame and the caption lie in the client area.
struct Layout {
    RECT picture;
    RECT caption;
};

RECT Sized(int left, int top, int width, int height) {
    return {static_cast<INT16>(left), static_cast<INT16>(top), static_cast<INT16>(left + width),
            static_cast<INT16>(top + height)};
}

Layout LayOut(win16::HDC dc, const AnimatedButtonData& data, const PictureInfo& picture, const RECT& client,
              const std::string& caption) {
    Layout layout;
    const int width = client.right, height = client.bottom;
    layout.picture = data.PictDrawMode == kStretch
                         ? client
                         : Sized((width - picture.width) * data.PictureXpos / 100,
                                 (height - picture.height) * data.PictureYpos / 100, picture.width, picture.height);
    const DWORD extent = caption.empty() ? 0 : win16::GetTextExtent(dc, caption);
    const int textWidth = win16::LOWORD(extent), textHeight = win16::HIWORD(extent);
    const RECT& at = layout.picture;
    const int acrossPicture = (at.left + at.right - textWidth) / 2, downPicture = (at.top + at.bottom - textHeight) / 2;
    constexpr int kGap = 2;
    switch (data.TextPosition) {
    case 1: layout.caption = Sized(at.right + kGap, downPicture, textWidth, textHeight); break;
    case 2: layout.caption = Sized(at.left - kGap - textWidth, downPicture, textWidth, textHeight); break;
    case 3: layout.caption = Sized(acrossPicture, at.bottom + kGap, textWidth, textHeight); break;
    case 4: layout.caption = Sized(acrossPicture, at.top - kGap - textHeight, textWidth, textHeight); break;
    default:
        layout.caption = Sized((width - textWidth) * data.TextXpos / 100, (height - textHeight) * data.TextYpos / 100,
                               textWidth, textHeight);
        break;
    }
    return layout;
}

void Paint(ControlHandle control, HWND window) {
    const auto data = ReadBlock<AnimatedButtonData>(control);
    WriteBlock(control, offsetof(AnimatedButtonData, keepOldFrame), INT16{0});
    ControlPainting painting(window, data.font);
    win16::HDC dc = painting.dc();
    if (data.keepOldFrame == 0 || data.ClearFirst != 0)
        FillArea(dc, painting.client(), ColourProperty(control, kMembers, StandardPropertyCode::BackColor));
    const PictureInfo picture = DescribePicture(FramePicture(data, data.shown));
    const std::string caption = win16::GetWindowText(window);
    const Layout layout = LayOut(dc, data, picture, painting.client(), caption);
    DrawPicture(dc, picture, layout.picture);
    if (!caption.empty()) {
        const bool enabled = win16::IsWindowEnabled(window) != 0;
        RECT place = layout.caption;
        DrawShadedText(dc, caption, place, win16::DT_SINGLELINE, 0,
                       enabled ? ColourProperty(control, kMembers, StandardPropertyCode::ForeColor) : kDarkGrey,
                       kDarkGrey);
    }
    if (win16::GetFocus() == window && data.HideFocusBox == 0) {
        const RECT& around = caption.empty() ? painting.client() : layout.caption;
        win16::DrawFocusRect(dc, {static_cast<INT16>(around.left - 1), static_cast<INT16>(around.top - 1),
                                  static_cast<INT16>(around.right + 1), static_cast<INT16>(around.bottom + 1)});
    }
}

// Whether a press at the point is one that ClickFilter lets through.
bool Takes(ControlHandle control, HWND window, win16::POINT point) {
    const auto data = ReadBlock<AnimatedButtonData>(control);
    if (data.ClickFilter == kAnywhere) return true;
    win16::HDC dc = win16::GetDC(window);
    if (data.font != 0) win16::SelectObject(dc, data.font);
    const std::string caption = win16::GetWindowText(window);
    const Layout layout =
        LayOut(dc, data, DescribePicture(FramePicture(data, data.shown)), win16::GetClientRect(window), caption);
    win16::ReleaseDC(window, dc);
    const bool onPicture = win16::RectContains(layout.picture, point);
    const bool onCaption = !caption.empty() && win16::RectContains(layout.caption, point);
    return data.ClickFilter == kPictureOnly   ? onPicture
           : data.ClickFilter == kCaptionOnly ? onCaption
                                              : onPicture || onCaption;
}

void Show(ControlHandle control, HWND window, INT16 frame) {
    WriteBlock(control, offsetof(AnimatedButtonData, shown), frame);
    WriteBlock(control, offsetof(AnimatedButtonData, keepOldFrame), INT16{1});
    win16::InvalidateRect(window, 0, 0);
}

void Click(ControlHandle control) { HostFireEvent(control, static_cast<INT16>(kClickEvent), 0); }

void EndSequence(ControlHandle control, HWND window) {
    const auto data = ReadBlock<AnimatedButtonData>(control);
    win16::KillTimer(window, kAnimationTimer);
    WriteBlock(control, offsetof(AnimatedButtonData, playNext), INT16{0});
    Show(control, window, data.restOn);
    if (data.clickAtEnd != 0) Click(control);
}

// Frames `from` to `to` in turn, then `rest`, then the click when asked for.
void Play(ControlHandle control, HWND window, INT16 from, INT16 to, INT16 rest, bool click) {
    win16::KillTimer(window, kAnimationTimer);
    WriteBlock(control, offsetof(AnimatedButtonData, restOn), rest);
    WriteBlock(control, offsetof(AnimatedButtonData, clickAtEnd), static_cast<INT16>(click ? 1 : 0));
    const auto data = ReadBlock<AnimatedButtonData>(control);
    if (from > to) return EndSequence(control, window);
    if (data.Speed <= 0) {
        for (INT16 frame = from; frame <= to; ++frame) {
            Show(control, window, frame);
            win16::UpdateWindow(window);
        }
        return EndSequence(control, window);
    }
    WriteBlock(control, offsetof(AnimatedButtonData, playNext), from);
    WriteBlock(control, offsetof(AnimatedButtonData, playLast), to);
    Show(control, window, from);
    win16::SetTimer(window, kAnimationTimer, static_cast<win16::UINT>(data.Speed), 0);
}

void OnTimer(ControlHandle control, HWND window) {
    const auto data = ReadBlock<AnimatedButtonData>(control);
    if (data.playNext == 0 || data.playNext >= data.playLast) return EndSequence(control, window);
    const auto next = static_cast<INT16>(data.playNext + 1);
    WriteBlock(control, offsetof(AnimatedButtonData, playNext), next);
    Show(control, window, next);
}

void GoDown(ControlHandle control, HWND window) {
    const auto data = ReadBlock<AnimatedButtonData>(control);
    if (data.Cycle == kAnimated)
        Play(control, window, 2, static_cast<INT16>(Half(data) + 1), static_cast<INT16>(Half(data) + 1), false);
}

void SetValue(ControlHandle control, INT16 value) { WriteBlock(control, offsetof(AnimatedButtonData, Value), value); }

// Let go over the button: the frames of its cycle, and the click.
void GoUp(ControlHandle control, HWND window) {
    const auto data = ReadBlock<AnimatedButtonData>(control);
    const auto half = Half(data);
    switch (data.Cycle) {
    case kMultistate: {
        const auto next = static_cast<INT16>(data.Value % std::max(INT16{data.frameCount}, INT16{1}) + 1);
        SetValue(control, next);
        Play(control, window, next, next, next, true);
        break;
    }
    case kTwoState:
        if (data.Value != 2) {
            SetValue(control, 2);
            Play(control, window, 2, static_cast<INT16>(half + 1), static_cast<INT16>(half + 1), true);
        } else {
            SetValue(control, 1);
            Play(control, window, static_cast<INT16>(half + 2), data.frameCount, 1, true);
        }
        break;
    default: Play(control, window, static_cast<INT16>(half + 2), data.frameCount, 1, true); break;
    }
}

// Let go away from it: back up without a click.
void GoBack(ControlHandle control, HWND window) {
    if (ReadBlock<AnimatedButtonData>(control).Cycle == kAnimated) Play(control, window, 1, 0, 1, false);
}

LONG OnMouse(ControlHandle control, HWND window, WORD message, LONG lParam) {
    const win16::POINT point = win16::PointOf(lParam);
    switch (message) {
    case win16::WM_LBUTTONDOWN:
    case win16::WM_LBUTTONDBLCLK:
        if (!Takes(control, window, point)) break;
        win16::SetCapture(window);
        if (win16::GetFocus() != window) win16::SetFocus(window);
        WriteBlock(control, offsetof(AnimatedButtonData, tracking), INT16{1});
        GoDown(control, window);
        break;
    case win16::WM_LBUTTONUP:
        if (ReadBlock<AnimatedButtonData>(control).tracking == 0) break;
        win16::ReleaseCapture();
        WriteBlock(control, offsetof(AnimatedButtonData, tracking), INT16{0});
        if (win16::RectContains(win16::GetClientRect(window), point)) GoUp(control, window);
        else GoBack(control, window);
        break;
    default: break;
    }
    return 0;
}

LONG OnSpace(ControlHandle control, HWND window, WORD message) {
    if (message == win16::WM_KEYDOWN) {
        if (ReadBlock<AnimatedButtonData>(control).spaceDown != 0) return 0;  // the key repeating
        WriteBlock(control, offsetof(AnimatedButtonData, spaceDown), INT16{1});
        GoDown(control, window);
    } else if (ReadBlock<AnimatedButtonData>(control).spaceDown != 0) {
        WriteBlock(control, offsetof(AnimatedButtonData, spaceDown), INT16{0});
        GoUp(control, window);
    }
    return 0;
}

// The frame that a Value of the button's cycle rests on.
INT16 RestingFrame(const AnimatedButtonData& data) {
    if (data.Cycle == kMultistate) return data.Value;
    if (data.Cycle == kTwoState && data.Value == 2) return static_cast<INT16>(Half(data) + 1);
    return 1;
}

// At Autosize the control takes its largest frame's size.
void FitFrames(ControlHandle control) {
    const auto data = ReadBlock<AnimatedButtonData>(control);
    const win16::POINT largest = LargestFrame(data);
    if (data.PictDrawMode != kAutosize || largest.x == 0) return;
    SizeControl(control, kMembers, largest.x, largest.y);
}

WORD OnValue(ControlHandle control, HWND window) {
    const auto data = ReadBlock<AnimatedButtonData>(control);
    const INT16 highest = data.Cycle == kMultistate ? std::max(INT16{data.frameCount}, INT16{1}) : 2;
    if (data.Value < 1 || data.Value > highest) {
        SetValue(control, static_cast<INT16>(std::clamp<int>(data.Value, 1, highest)));
        return kInvalidPropertyValue;
    }
    Show(control, window, RestingFrame(data));
    if (data.loaded != 0) Click(control);
    return 0;
}

WORD OnChange(ControlHandle control, HWND window, WORD property, LONG value) {
    const auto data = ReadBlock<AnimatedButtonData>(control);
    switch (property) {
    case kPicture:
        SetFramePicture(control, data.Frame, static_cast<WORD>(value));
        FitFrames(control);
        win16::InvalidateRect(window, 0, 1);
        return 0;
    case kFrame:
        if (data.Frame >= 1 && data.Frame <= data.frameCount + 1) return 0;
        WriteBlock(control, offsetof(AnimatedButtonData, Frame), INT16{1});
        return kInvalidPropertyValue;
    case kValue: return OnValue(control, window);
    case kSpecialOp:
        WriteBlock(control, offsetof(AnimatedButtonData, SpecialOp), INT16{0});
        if (data.SpecialOp == 1) {
            GoDown(control, window);
            GoUp(control, window);
        }
        return 0;
    case kPictDrawMode: FitFrames(control); break;
    default: break;
    }
    win16::InvalidateRect(window, 0, 1);
    return 0;
}

WORD OnLoad(ControlHandle control, HWND window, WORD property, win16::SEGPTR stashed) {
    if (property != kPicture) return 0;
    const WORD error = LoadStashedFrames(control, win16::FarReadRecord<StashedBytes>(stashed));
    Show(control, window, 1);
    FitFrames(control);
    return error;
}

void OnLoaded(ControlHandle control, HWND window) {
    WriteBlock(control, offsetof(AnimatedButtonData, loaded), INT16{1});
    Show(control, window, RestingFrame(ReadBlock<AnimatedButtonData>(control)));
}

WORD OnRead(ControlHandle control, WORD property, win16::SEGPTR request) {
    if (property != kPicture) return 0;
    auto asked = win16::FarReadRecord<PropertyRequest>(request);
    const auto data = ReadBlock<AnimatedButtonData>(control);
    asked.value = FramePicture(data, data.Frame);
    win16::FarWriteRecord(request, asked);
    return 0;
}

}  // namespace

LONG ANIBUTTONCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    LONG result = 0;
    switch (message) {
    case win16::WM_CREATE: Create(control); break;
    case win16::WM_ERASEBKGND: return 1;
    case win16::WM_PAINT: Paint(control, window); return 0;
    case win16::WM_TIMER:
        if (wParam == kAnimationTimer) OnTimer(control, window);
        return 0;
    case win16::WM_DESTROY:
        win16::KillTimer(window, kAnimationTimer);
        ForgetFrames(control);
        break;
    case win16::WM_LBUTTONDOWN:
    case win16::WM_LBUTTONDBLCLK:
    case win16::WM_LBUTTONUP: return OnMouse(control, window, message, lParam);  // its own click, not the host's
    case win16::WM_KEYDOWN:
    case win16::WM_KEYUP:
        if (wParam == win16::VK_SPACE) return OnSpace(control, window, message);
        break;
    case win16::WM_SETFOCUS:
    case win16::WM_KILLFOCUS: win16::InvalidateRect(window, 0, 1); break;
    case kControlLoadedMessage: OnLoaded(control, window); return 0;
    case kPropertyReadMessage: return OnRead(control, wParam, static_cast<win16::SEGPTR>(lParam));
    case kPropertyLoadMessage: return OnLoad(control, window, wParam, static_cast<win16::SEGPTR>(lParam));
    case kPropertyChangedMessage: return OnChange(control, window, wParam, lParam);
    default:
        if (HandleCommonMessage(control, window, message, wParam, result)) return result;
        break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vbx::anibuton
