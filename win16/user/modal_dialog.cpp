#include "win16/user/modal_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "win16/machine.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/keyboard.h"
#include "win16/user/message_box_icons.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/system_facts.h"
#include "win16/user/user_system.h"
#include "win16/user/window_classes.h"
#include "win16/user/window_procedures.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

constexpr std::string_view kDialogClass = "#32770";

// The box keeps in its window words the answer (0 until there is one), what Escape answers and
// its icon.
constexpr INT16 kAnswerWord = 0;
constexpr INT16 kEscapeWord = 2;
constexpr INT16 kIconWord = 4;
constexpr INT16 kDialogWords = 6;

constexpr INT16 kIconMargin = 12;

LRESULT DialogProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(static_cast<DWORD>(lParam)) == BN_CLICKED) SetWindowWord(box, kAnswerWord, wParam);
        return 0;
    case WM_CLOSE: SetWindowWord(box, kAnswerWord, GetWindowWord(box, kEscapeWord)); return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(box, paint);
        DrawMessageIcon(dc, kIconMargin, kIconMargin, GetWindowWord(box, kIconWord));
        EndPaint(box, paint);
        return 0;
    }
    default: return DefWindowProc(box, message, wParam, lParam);
    }
}

void EnsureDialogClass() {
    if (GetClassInfo(kDialogClass)) return;
    WindowClass dialogClass;
    dialogClass.name = std::string(kDialogClass);
    dialogClass.procedure = MakeWindowProcedure(&DialogProcedure);
    dialogClass.windowExtra = kDialogWords;
    dialogClass.background = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClass(dialogClass);
}

bool IsPushButton(HWND window) {
    if (GetClassName(window) != "button") return false;
    const DWORD kind = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & 0x000F;
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

// The push button with the focus is the default one, drawn with the heavier frame; with the
// focus elsewhere the box's default button is.
void ShowDefault(std::span<const HWND> tabOrder, HWND defaultButton) {
    HWND focus = GetFocus();
    HWND shown = IsPushButton(focus) ? focus : defaultButton;
    for (HWND control : tabOrder) {
        if (!IsPushButton(control)) continue;
        const DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE)) & ~DWORD{0x000F};
        const DWORD wanted = style | (control == shown ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        if (wanted == static_cast<DWORD>(GetWindowLong(control, GWL_STYLE))) continue;
        SetWindowLong(control, GWL_STYLE, static_cast<LONG>(wanted));
        InvalidateRect(control, 0, 0);
    }
}

bool IsInput(const MSG& message) {
    return (message.message >= WM_KEYDOWN && message.message <= WM_CHAR) ||
           (message.message >= WM_MOUSEMOVE && message.message <= WM_MBUTTONDBLCLK);
}

bool BelongsTo(HWND box, HWND window) {
    for (; window != 0; window = GetParent(window))
        if (window == box) return true;
    return false;
}

// The keys a dialog answers before its controls see them; true when the key was one of them.
bool DialogKey(HWND box, std::span<const HWND> tabOrder, HWND defaultButton, const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    auto focused = std::ranges::find(tabOrder, GetFocus());
    const size_t at = focused == tabOrder.end() ? 0 : static_cast<size_t>(focused - tabOrder.begin());
    const bool onButton = IsPushButton(GetFocus());
    bool back = false;
    switch (message.wParam) {
    case VK_RETURN:
        SetWindowWord(box, kAnswerWord, GetWindowWord(onButton ? GetFocus() : defaultButton, GWW_ID));
        return true;
    case VK_ESCAPE: SendMessage(box, WM_CLOSE, 0, 0); return true;
    case VK_TAB: back = (GetKeyState(VK_SHIFT) & 0x8000) != 0; break;
    case VK_LEFT:
    case VK_UP:
        if (!onButton) return false;
        back = true;
        break;
    case VK_RIGHT:
    case VK_DOWN:
        if (!onButton) return false;
        break;
    default: return false;
    }
    SetFocus(tabOrder[(at + (back ? tabOrder.size() - 1 : 1)) % tabOrder.size()]);
    ShowDefault(tabOrder, defaultButton);
    return true;
}

// While the box shows, the other top-level windows are disabled; afterwards (also when waiting
// failed) they are enabled again, the box goes, and activation and focus return where they were.
class ModalState {
public:
    explicit ModalState(HWND box) : box_(box), previousActive_(GetActiveWindow()), previousFocus_(GetFocus()) {
        for (HWND window : Machine::Current().user().windows().topLevel())
            if (window != box && IsWindowEnabled(window) != 0) disabled_.push_back(window);
        for (HWND window : disabled_) EnableWindow(window, 0);
    }
    ~ModalState() {
        for (HWND window : disabled_)
            if (IsWindow(window) != 0) EnableWindow(window, 1);
        DestroyWindow(box_);
        if (IsWindow(previousActive_) != 0) SetActiveWindow(previousActive_);
        if (IsWindow(previousFocus_) != 0) SetFocus(previousFocus_);
    }
    ModalState(const ModalState&) = delete;
    ModalState& operator=(const ModalState&) = delete;

private:
    HWND box_;
    HWND previousActive_;
    HWND previousFocus_;
    std::vector<HWND> disabled_;
};

}  // namespace

HWND CreateDialogBox(HWND owner, std::string_view caption, INT16 width, INT16 height, UINT icon, INT16 escapeAnswer) {
    EnsureDialogClass();
    HWND box = CreateWindow(std::string(kDialogClass), std::string(caption), WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                            width, height, owner, 0);
    // The frame is what the window's rectangle holds beyond its client area.
    RECT frame = GetWindowRect(box);
    RECT client = GetClientRect(box);
    auto outerWidth = static_cast<INT16>(width + Width(frame) - Width(client));
    auto outerHeight = static_cast<INT16>(height + Height(frame) - Height(client));
    MoveWindow(box, static_cast<INT16>((GetSystemMetrics(SM_CXSCREEN) - outerWidth) / 2),
               static_cast<INT16>((GetSystemMetrics(SM_CYSCREEN) - outerHeight) / 2), outerWidth, outerHeight, 0);
    SetWindowWord(box, kEscapeWord, static_cast<WORD>(escapeAnswer));
    SetWindowWord(box, kIconWord, static_cast<WORD>(icon));
    return box;
}

INT16 RunModalDialog(HWND box, std::span<const HWND> tabOrder, HWND focus, HWND defaultButton,
                     const std::function<void()>& answered) {
    ModalState modal(box);
    ShowWindow(box, SW_SHOWNORMAL);
    SetActiveWindow(box);
    SetFocus(focus);
    ShowDefault(tabOrder, defaultButton);
    for (;;) {
        if (auto answer = static_cast<INT16>(GetWindowWord(box, kAnswerWord)); answer != 0) {
            if (answered) answered();
            return answer;
        }
        MSG message;
        if (PeekMessage(message, 0, 0, 0, PM_REMOVE) == 0) {
            WaitMessage();
            continue;
        }
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<INT16>(message.wParam));
            auto escape = static_cast<INT16>(GetWindowWord(box, kEscapeWord));
            return escape != 0 ? escape : static_cast<INT16>(GetWindowWord(defaultButton, GWW_ID));
        }
        if (IsInput(message) && !BelongsTo(box, message.hwnd)) continue;
        if (DialogKey(box, tabOrder, defaultButton, message)) continue;
        TranslateMessage(message);
        DispatchMessage(message);
        if (message.message == WM_LBUTTONDOWN) ShowDefault(tabOrder, defaultButton);
    }
}

}  // namespace win16
