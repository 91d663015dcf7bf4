#include "win16/user/frame_tracking.h"

#include <algorithm>
#include <memory>

#include "win16/gdi/fill.h"
#include "win16/machine.h"
#include "win16/user/keyboard.h"
#include "win16/user/menu_mode.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/non_client.h"
#include "win16/user/painting.h"
#include "win16/user/system_facts.h"
#include "win16/user/user_system.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

// How far one press of an arrow key moves the outline.
constexpr int kKeyStep = 8;

INT16 Narrow(int value) { return static_cast<INT16>(value); }

User& Users() { return Machine::Current().user(); }

bool IsRelease(UINT message) { return message == WM_LBUTTONUP || message == WM_NCLBUTTONUP; }
bool IsMove(UINT message) { return message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE; }

class CaptionButtonPress final : public InputMode {
public:
    CaptionButtonPress(HWND window, UINT hit) : window_(window), hit_(hit) { Show(true); }

    void Take(const MSG& input) override {
        const Window* found = Users().windows().Find(window_);
        if (found == nullptr) {
            Users().EndMode();
            return;
        }
        const bool over = NonClientHitTest(*found, input.pt) == hit_;
        if (IsMove(input.message)) Show(over);
        if (!IsRelease(input.message) && !(input.message == WM_KEYDOWN && input.wParam == VK_ESCAPE)) return;
        Show(false);
        Users().EndMode();
        if (!over || input.message == WM_KEYDOWN) return;
        const bool maximized = (found->style & WS_MAXIMIZE) != 0;
        PostMessage(window_, WM_SYSCOMMAND,
                    hit_ == HTMINBUTTON ? SC_MINIMIZE
                    : maximized         ? SC_RESTORE
                                        : SC_MAXIMIZE,
                    0);
    }

private:
    void Show(bool pressed) {
        Window* found = Users().windows().Find(window_);
        const UINT wanted = pressed ? hit_ : 0;
        if (found == nullptr || found->pressedCaptionButton == wanted) return;
        found->pressedCaptionButton = wanted;
        PaintFrame(window_);
    }

    HWND window_;
    UINT hit_;
};

class FrameTracking final : public InputMode {
public:
    FrameTracking(HWND window, UINT edge, bool byMouse, POINT cursor)
        : window_(window), edge_(edge), byMouse_(byMouse), cursor_(cursor) {
        start_ = now_ = GetWindowRect(window);
        InvertOutline(now_);
    }

    void Take(const MSG& input) override {
        if (IsWindow(window_) == 0) {
            Users().EndMode();
            return;
        }
        if (IsMove(input.message)) Follow(input.pt);
        else if (IsRelease(input.message) && byMouse_) Finish(true);
        else if (input.message == WM_KEYDOWN || input.message == WM_SYSKEYDOWN) Key(static_cast<BYTE>(input.wParam));
    }

private:
    void Key(BYTE key) {
        switch (key) {
        case VK_RETURN: Finish(true); return;
        case VK_ESCAPE: Finish(false); return;
        case VK_LEFT: Step(-kKeyStep, 0, HTLEFT); return;
        case VK_RIGHT: Step(kKeyStep, 0, HTRIGHT); return;
        case VK_UP: Step(0, -kKeyStep, HTTOP); return;
        case VK_DOWN: Step(0, kKeyStep, HTBOTTOM); return;
        default: return;
        }
    }

    // Sizing by the keyboard takes the edge of the first arrow pressed.
    void Step(int dx, int dy, UINT edge) {
        if (edge_ == 0) edge_ = edge;
        Follow({Narrow(cursor_.x + dx), Narrow(cursor_.y + dy)});
    }

    void Follow(POINT cursor) {
        const int dx = cursor.x - cursor_.x;
        const int dy = cursor.y - cursor_.y;
        cursor_ = cursor;
        if (dx == 0 && dy == 0) return;
        RECT next = now_;
        const bool moves = edge_ == HTCAPTION;
        if (moves || edge_ == HTLEFT || edge_ == HTTOPLEFT || edge_ == HTBOTTOMLEFT) next.left = Narrow(next.left + dx);
        if (moves || edge_ == HTRIGHT || edge_ == HTTOPRIGHT || edge_ == HTBOTTOMRIGHT)
            next.right = Narrow(next.right + dx);
        if (moves || edge_ == HTTOP || edge_ == HTTOPLEFT || edge_ == HTTOPRIGHT) next.top = Narrow(next.top + dy);
        if (moves || edge_ == HTBOTTOM || edge_ == HTBOTTOMLEFT || edge_ == HTBOTTOMRIGHT)
            next.bottom = Narrow(next.bottom + dy);
        if (!moves) KeepTrackingSize(next);
        InvertOutline(now_);
        now_ = next;
        InvertOutline(now_);
    }

    // No smaller than the system allows: the edge that moves stops.
    void KeepTrackingSize(RECT& next) const {
        const INT16 width = GetSystemMetrics(SM_CXMINTRACK);
        const INT16 height = GetSystemMetrics(SM_CYMINTRACK);
        if (next.right - next.left < width) {
            if (next.left != now_.left) next.left = Narrow(next.right - width);
            else next.right = Narrow(next.left + width);
        }
        if (next.bottom - next.top < height) {
            if (next.top != now_.top) next.top = Narrow(next.bottom - height);
            else next.bottom = Narrow(next.top + height);
        }
    }

    void Finish(bool keep) {
        InvertOutline(now_);
        Users().EndMode();
        const auto style = static_cast<DWORD>(GetWindowLong(window_, GWL_STYLE));
        if (!keep || now_ == start_) {
            if (keep && byMouse_ && (style & WS_MINIMIZE) != 0) EnterSystemMenu(window_);
            return;
        }
        // The rectangle is the screen's; a child's lies in its parent's client area.
        const HWND parent = (style & WS_CHILD) != 0 ? GetParent(window_) : HWND{0};
        const POINT origin = parent != 0 ? ClientToScreen(parent, POINT{0, 0}) : POINT{0, 0};
        MoveWindow(window_, Narrow(now_.left - origin.x), Narrow(now_.top - origin.y), Narrow(now_.right - now_.left),
                   Narrow(now_.bottom - now_.top), 1);
    }

    HWND window_;
    UINT edge_;  // HTCAPTION to move, an edge or corner to size, 0 until the keyboard picks an edge
    bool byMouse_;
    POINT cursor_;
    RECT start_;
    RECT now_;
};

}  // namespace

// An inverted outline as thick as a sizing frame; drawing it again takes it away.
void InvertOutline(const RECT& rect) {
    HDC dc = GetDC(0);
    const int thick = kFrameWidth;
    InvertRect(dc, {rect.left, rect.top, rect.right, Narrow(rect.top + thick)});
    InvertRect(dc, {rect.left, Narrow(rect.bottom - thick), rect.right, rect.bottom});
    InvertRect(dc, {rect.left, Narrow(rect.top + thick), Narrow(rect.left + thick), Narrow(rect.bottom - thick)});
    InvertRect(dc, {Narrow(rect.right - thick), Narrow(rect.top + thick), rect.right, Narrow(rect.bottom - thick)});
    ReleaseDC(0, dc);
}

void PressCaptionButton(HWND window, UINT hit) { Users().BeginMode(std::make_unique<CaptionButtonPress>(window, hit)); }

void TrackFrame(HWND window, WPARAM command, POINT cursor) {
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    const bool moving = (command & 0xFFF0) == SC_MOVE;
    if ((style & WS_MAXIMIZE) != 0) return;
    if (!moving && ((style & WS_THICKFRAME) == 0 || (style & WS_MINIMIZE) != 0)) return;
    const WPARAM low = command & 0x000F;
    const bool byMouse = low != 0;
    UINT edge = 0;
    if (moving) edge = HTCAPTION;
    else if (byMouse) edge = static_cast<UINT>(HTLEFT + low - 1);
    // The keyboard starts from the middle of the window, where Windows puts the cursor.
    if (!byMouse) {
        const RECT place = GetWindowRect(window);
        cursor = {Narrow((place.left + place.right) / 2), Narrow((place.top + place.bottom) / 2)};
    }
    Users().BeginMode(std::make_unique<FrameTracking>(window, edge, byMouse, cursor));
}

}  // namespace win16
