#include "win16/user/message_box.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "win16/gdi/text.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/static.h"
#include "win16/user/modal_dialog.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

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

// The text's extent in the system font, broken into lines no wider than most of the screen.
RECT MeasureText(std::string_view text) {
    HDC dc = GetDC(0);
    RECT extent{0, 0, static_cast<INT16>(GetSystemMetrics(SM_CXSCREEN) * 5 / 8), 0};
    DrawText(dc, text, extent, DT_CALCRECT | DT_WORDBREAK);
    ReleaseDC(0, dc);
    return extent;
}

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

// The icon at the top left, the text beside it (centred on the icon's height when shorter), the
// buttons in a row in the middle below them.
INT16 MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
    const UINT icon = type & MB_ICONMASK;
    const bool hasIcon = icon >= MB_ICONHAND && icon <= MB_ICONASTERISK;
    RECT extent = MeasureText(text);
    const auto textLeft = static_cast<INT16>(kMargin + (hasIcon ? kMessageIconSize + kIconGap : 0));
    const auto bodyHeight = static_cast<INT16>(std::max<int>(Height(extent), hasIcon ? kMessageIconSize : 0));
    std::span<const MessageBoxButton> buttons = MessageBoxButtons(type);
    const auto count = static_cast<INT16>(buttons.size());
    const auto rowWidth = static_cast<INT16>(count * kButtonWidth + (count - 1) * kButtonGap);
    const auto width = static_cast<INT16>(std::max<int>(textLeft + Width(extent) + kMargin, rowWidth + 2 * kMargin));
    const auto buttonTop = static_cast<INT16>(kMargin + bodyHeight + kMargin);
    HWND box = CreateDialogBox(owner, caption, width, static_cast<INT16>(buttonTop + kButtonHeight + kMargin),
                               hasIcon ? icon : 0, MessageBoxEscapeAnswer(type));

    CreateWindow("static", std::string(text), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, textLeft,
                 static_cast<INT16>(kMargin + (bodyHeight - Height(extent)) / 2), static_cast<INT16>(Width(extent) + 1),
                 Height(extent), box, 0);
    std::vector<HWND> made;
    HWND fallback = 0;
    auto left = static_cast<INT16>((width - rowWidth) / 2);
    for (const MessageBoxButton& button : buttons) {
        made.push_back(CreateWindow("button", std::string(button.caption), WS_CHILD | WS_VISIBLE | WS_TABSTOP, left,
                                    buttonTop, kButtonWidth, kButtonHeight, box, static_cast<WORD>(button.id)));
        if (button.id == DefaultMessageBoxButton(type)) fallback = made.back();
        left = static_cast<INT16>(left + kButtonWidth + kButtonGap);
    }
    if (hasIcon) MessageBeep(icon);
    return RunModalDialog(box, made, fallback, fallback);
}

}  // namespace win16
