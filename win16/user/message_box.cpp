#include "win16/user/message_box.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "win16/gdi/text.h"
#include "win16/machine.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/static.h"
#include "win16/user/keyboard.h"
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

constexpr std::string_view kBoxClass = "#32770";

// The box keeps in its window words the answer (0 until there is one), its icon and what
// Escape answers.
constexpr INT16 kAnswerWord = 0;
constexpr INT16 kIconWord = 2;
constexpr INT16 kEscapeWord = 4;
constexpr INT16 kBoxWords = 6;

constexpr INT16 kMargin = 12;
constexpr INT16 kIconGap = 16;
constexpr INT16 kButtonWidth = 72;
constexpr INT16 kButtonHeight = 24;
constexpr INT16 kButtonGap = 12;

constexpr MessageBoxButton kOk{IDOK, "OK"};
constexpr MessageBoxButton kCancel{IDCANCEL, "Cancel"};
constexpr MessageBoxButton kAbort{IDABORT, "Abort"};
constexpr MessageBoxButton kRetry{IDRETRY, "Retry"};
constexpr MessageBoxButton kIgnore{IDIGNORE, "Ignore"};
constexpr MessageBoxButton kYes{IDYES, "Yes"};
constexpr MessageBoxButton kNo{IDNO, "No"};

constexpr std::array kOkOnly{kOk};
constexpr std::array kOkCancel{kOk, kCancel};
constexpr std::array kAbortRetryIgnore{kAbort, kRetry, kIgnore};
constexpr std::array kYesNoCancel{kYes, kNo, kCancel};
constexpr std::array kYesNo{kYes, kNo};
constexpr std::array kRetryCancel{kRetry, kCancel};

LRESULT BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(static_cast<DWORD>(lParam)) == BN_CLICKED) SetWindowWord(box, kAnswerWord, wParam);
        return 0;
    case WM_CLOSE: SetWindowWord(box, kAnswerWord, GetWindowWord(box, kEscapeWord)); return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(box, paint);
        DrawMessageIcon(dc, kMargin, kMargin, GetWindowWord(box, kIconWord));
        EndPaint(box, paint);
        return 0;
    }
    default: return DefWindowProc(box, message, wParam, lParam);
    }
}

void EnsureBoxClass() {
    if (GetClassInfo(kBoxClass)) return;
    WindowClass boxClass;
    boxClass.name = std::string(kBoxClass);
    boxClass.procedure = MakeWindowProcedure(&BoxProcedure);
    boxClass.windowExtra = kBoxWords;
    boxClass.background = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClass(boxClass);
}

// The text's extent in the system font, broken into lines no wider than most of the screen.
RECT MeasureText(HWND box, std::string_view text) {
    HDC dc = GetDC(box);
    RECT extent{0, 0, static_cast<INT16>(GetSystemMetrics(SM_CXSCREEN) * 5 / 8), 0};
    DrawText(dc, text, extent, DT_CALCRECT | DT_WORDBREAK);
    ReleaseDC(box, dc);
    return extent;
}

// Gives the box the client size and puts it in the middle of the screen.
void PlaceBox(HWND box, INT16 clientWidth, INT16 clientHeight) {
    RECT frame = GetWindowRect(box);
    RECT client = GetClientRect(box);
    auto width = static_cast<INT16>(clientWidth + Width(frame) - Width(client));
    auto height = static_cast<INT16>(clientHeight + Height(frame) - Height(client));
    MoveWindow(box, static_cast<INT16>((GetSystemMetrics(SM_CXSCREEN) - width) / 2),
               static_cast<INT16>((GetSystemMetrics(SM_CYSCREEN) - height) / 2), width, height, 0);
}

// Lays out the text, the icon and the buttons; gives the buttons, left to right.
std::vector<HWND> Build(HWND box, std::string_view text, UINT type) {
    const UINT icon = type & MB_ICONMASK;
    const bool hasIcon = icon >= MB_ICONHAND && icon <= MB_ICONASTERISK;
    RECT extent = MeasureText(box, text);
    const auto textLeft = static_cast<INT16>(kMargin + (hasIcon ? kMessageIconSize + kIconGap : 0));
    const auto bodyHeight = static_cast<INT16>(std::max<int>(Height(extent), hasIcon ? kMessageIconSize : 0));
    const auto textTop = static_cast<INT16>(kMargin + (bodyHeight - Height(extent)) / 2);
    std::span<const MessageBoxButton> buttons = MessageBoxButtons(type);
    const auto count = static_cast<INT16>(buttons.size());
    const auto rowWidth = static_cast<INT16>(count * kButtonWidth + (count - 1) * kButtonGap);
    const auto width = static_cast<INT16>(std::max<int>(textLeft + Width(extent) + kMargin, rowWidth + 2 * kMargin));
    const auto buttonTop = static_cast<INT16>(kMargin + bodyHeight + kMargin);
    PlaceBox(box, width, static_cast<INT16>(buttonTop + kButtonHeight + kMargin));

    CreateWindow("static", std::string(text), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, textLeft, textTop,
                 static_cast<INT16>(Width(extent) + 1), Height(extent), box, 0);
    const INT16 fallback = DefaultMessageBoxButton(type);
    std::vector<HWND> made;
    auto left = static_cast<INT16>((width - rowWidth) / 2);
    for (const MessageBoxButton& button : buttons) {
        DWORD kind = button.id == fallback ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        made.push_back(CreateWindow("button", std::string(button.caption), WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind,
                                    left, buttonTop, kButtonWidth, kButtonHeight, box, static_cast<WORD>(button.id)));
        left = static_cast<INT16>(left + kButtonWidth + kButtonGap);
    }
    SetWindowWord(box, kIconWord, static_cast<WORD>(hasIcon ? icon : 0));
    SetWindowWord(box, kEscapeWord, static_cast<WORD>(MessageBoxEscapeAnswer(type)));
    return made;
}

// The focused push button is the default one, drawn with the heavier frame.
void Focus(const std::vector<HWND>& buttons, HWND focused) {
    for (HWND button : buttons) {
        DWORD style = static_cast<DWORD>(GetWindowLong(button, GWL_STYLE)) & ~DWORD{0x000F};
        SetWindowLong(button, GWL_STYLE, static_cast<LONG>(style | (button == focused ? BS_DEFPUSHBUTTON : 0)));
        InvalidateRect(button, 0, 0);
    }
    SetFocus(focused);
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
bool DialogKey(HWND box, const std::vector<HWND>& buttons, const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    auto focused = std::ranges::find(buttons, GetFocus());
    const size_t at = focused == buttons.end() ? 0 : static_cast<size_t>(focused - buttons.begin());
    const bool shifted = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    switch (message.wParam) {
    case VK_RETURN: SetWindowWord(box, kAnswerWord, GetWindowWord(buttons[at], GWW_ID)); return true;
    case VK_ESCAPE: SendMessage(box, WM_CLOSE, 0, 0); return true;
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
        const bool back = message.wParam == VK_LEFT || message.wParam == VK_UP || (message.wParam == VK_TAB && shifted);
        Focus(buttons, buttons[(at + (back ? buttons.size() - 1 : 1)) % buttons.size()]);
        return true;
    }
    default: return false;
    }
}

// Until a button answers. A quit request ends the box as Escape would, and stays for the loop
// around it.
INT16 RunModalLoop(HWND box, const std::vector<HWND>& buttons, UINT type) {
    for (;;) {
        if (auto answer = static_cast<INT16>(GetWindowWord(box, kAnswerWord)); answer != 0) return answer;
        MSG message;
        if (PeekMessage(message, 0, 0, 0, PM_REMOVE) == 0) {
            WaitMessage();
            continue;
        }
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<INT16>(message.wParam));
            INT16 escape = MessageBoxEscapeAnswer(type);
            return escape != 0 ? escape : DefaultMessageBoxButton(type);
        }
        if (IsInput(message) && !BelongsTo(box, message.hwnd)) continue;
        if (DialogKey(box, buttons, message)) continue;
        TranslateMessage(message);
        DispatchMessage(message);
    }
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

std::span<const MessageBoxButton> MessageBoxButtons(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return kOkCancel;
    case MB_ABORTRETRYIGNORE: return kAbortRetryIgnore;
    case MB_YESNOCANCEL: return kYesNoCancel;
    case MB_YESNO: return kYesNo;
    case MB_RETRYCANCEL: return kRetryCancel;
    default: return kOkOnly;
    }
}

INT16 DefaultMessageBoxButton(UINT type) {
    std::span<const MessageBoxButton> buttons = MessageBoxButtons(type);
    const size_t wanted = (type & MB_DEFMASK) >> 8;
    return buttons[wanted < buttons.size() ? wanted : 0].id;
}

INT16 MessageBoxEscapeAnswer(UINT type) {
    std::span<const MessageBoxButton> buttons = MessageBoxButtons(type);
    if (std::ranges::any_of(buttons, [](const MessageBoxButton& b) { return b.id == IDCANCEL; })) return IDCANCEL;
    return buttons.size() == 1 ? IDOK : 0;
}

INT16 MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
    EnsureBoxClass();
    HWND box = CreateWindow(std::string(kBoxClass), std::string(caption), WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 100,
                            100, owner, 0);
    std::vector<HWND> buttons = Build(box, text, type);
    ModalState modal(box);
    ShowWindow(box, SW_SHOWNORMAL);
    SetActiveWindow(box);
    auto fallback = std::ranges::find_if(buttons, [&](HWND button) {
        return static_cast<INT16>(GetWindowWord(button, GWW_ID)) == DefaultMessageBoxButton(type);
    });
    Focus(buttons, *fallback);
    if ((type & MB_ICONMASK) != 0) MessageBeep(type & MB_ICONMASK);
    return RunModalLoop(box, buttons, type);
}

}  // namespace win16
