#include <algorithm>
#include <array>

#include "vbhost/running/program_dialogs.h"
#include "win16/gdi/text.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/edit.h"
#include "win16/user/controls/static.h"
#include "win16/user/message_box.h"
#include "win16/user/messages.h"
#include "win16/user/modal_dialog.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

using win16::INT16;

// Visual Basic's input box: the prompt at the top left, OK and Cancel at the right, the text
// box across the bottom.
constexpr INT16 kWidth = 360;
constexpr INT16 kHeight = 150;
constexpr INT16 kMargin = 12;
constexpr INT16 kButtonWidth = 72;
constexpr INT16 kButtonHeight = 24;
constexpr INT16 kTextHeight = 24;

}  // namespace

int16_t WindowDialogs::MessageBox(std::string_view text, int16_t buttons, std::string_view title) {
    return win16::MessageBox(win16::GetActiveWindow(), text, title,
                             static_cast<win16::UINT>(static_cast<uint16_t>(buttons)));
}

std::optional<std::string> WindowDialogs::InputBox(std::string_view prompt, std::string_view title,
                                                   std::string_view initial) {
    win16::HWND box = win16::CreateDialogBox(win16::GetActiveWindow(), title, kWidth, kHeight, 0, win16::IDCANCEL);
    const auto buttonLeft = static_cast<INT16>(kWidth - kMargin - kButtonWidth);
    const auto textTop = static_cast<INT16>(kHeight - kMargin - kTextHeight);
    win16::CreateWindow("static", std::string(prompt), win16::WS_CHILD | win16::WS_VISIBLE | win16::SS_LEFT, kMargin,
                        kMargin, static_cast<INT16>(buttonLeft - 2 * kMargin),
                        static_cast<INT16>(textTop - 2 * kMargin), box, 0);
    win16::HWND ok = win16::CreateWindow("button", "OK", win16::WS_CHILD | win16::WS_VISIBLE | win16::WS_TABSTOP,
                                         buttonLeft, kMargin, kButtonWidth, kButtonHeight, box, win16::IDOK);
    win16::HWND cancel = win16::CreateWindow(
        "button", "Cancel", win16::WS_CHILD | win16::WS_VISIBLE | win16::WS_TABSTOP, buttonLeft,
        static_cast<INT16>(kMargin + kButtonHeight + kMargin / 2), kButtonWidth, kButtonHeight, box, win16::IDCANCEL);
    win16::HWND text = win16::CreateWindow(
        "edit", std::string(initial),
        win16::WS_CHILD | win16::WS_VISIBLE | win16::WS_BORDER | win16::WS_TABSTOP | win16::ES_AUTOHSCROLL, kMargin,
        textTop, static_cast<INT16>(kWidth - 2 * kMargin), kTextHeight, box, 0);
    win16::SendMessage(text, win16::EM_SETSEL, 0, static_cast<win16::LPARAM>(win16::MAKELONG(0, 0x7FFF)));
    // The answer is known once the box has gone, so the text is read as the loop ends.
    std::string typed;
    const std::array<win16::HWND, 3> order{text, ok, cancel};
    const INT16 answer = win16::RunModalDialog(box, order, text, ok, [&] { typed = win16::GetWindowText(text); });
    if (answer != win16::IDOK) return std::nullopt;
    return typed;
}

}  // namespace vbhost
