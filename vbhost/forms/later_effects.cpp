// What the properties of Visual Basic 2.0 and 3.0 do to the windows where their value is all
// there is to them: the client area a form's file gives, a text box's limit and password
// character, a label that fits its caption. The keys of Default and Cancel, a list's several
// selections, the focus order of TabStop and the drawing of scale modes and pictures are the form
// system's and the drawing's.
#include <algorithm>

#include "vbhost/forms/forms.h"
#include "win16/gdi/text.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/edit.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

constexpr int32_t kTwipsPerPixel = 15;

bool IsClass(const Control& control, std::string_view name) { return control.controlClass->name == name; }

}  // namespace

// The window is made around the client area, whatever its frame; Left, Top, Width and Height
// follow from it.
void Forms::FitClientArea(Control& form) {
    const int32_t width = StoredNumber(form, "ClientWidth");
    const int32_t height = StoredNumber(form, "ClientHeight");
    if (width <= 0 || height <= 0) return;
    // The frame is as wide below and on the right as on the left, whatever size the window has
    // now (too small a window has no client area to measure).
    const win16::RECT outer = win16::GetWindowRect(form.window);
    const win16::POINT origin = win16::ClientToScreen(form.window, win16::POINT{0, 0});
    const int32_t side = origin.x - outer.left;
    const int32_t above = origin.y - outer.top;
    const auto left = static_cast<win16::INT16>(Pixels(StoredNumber(form, "ClientLeft")) - side);
    const auto top = static_cast<win16::INT16>(Pixels(StoredNumber(form, "ClientTop")) - above);
    const auto outerWidth = static_cast<win16::INT16>(Pixels(width) + 2 * side);
    const auto outerHeight = static_cast<win16::INT16>(Pixels(height) + above + side);
    win16::MoveWindow(form.window, left, top, outerWidth, outerHeight, 1);
    const std::pair<std::string_view, int32_t> place[] = {
        {"Left", left}, {"Top", top}, {"Width", outerWidth}, {"Height", outerHeight}};
    for (const auto& [name, pixels] : place)
        Store(form, *form.controlClass->FindProperty(name), pixels * kTwipsPerPixel);
}

void Forms::ApplyTextLimits(Control& textBox) {
    if (!IsClass(textBox, "TextBox")) return;
    win16::SendMessage(textBox.window, win16::EM_LIMITTEXT,
                       static_cast<win16::WPARAM>(StoredNumber(textBox, "MaxLength")), 0);
    // The box shows its password character in place of every character it holds.
    const std::string& password = StoredText(textBox, "PasswordChar");
    auto style = static_cast<win16::DWORD>(win16::GetWindowLong(textBox.window, win16::GWL_STYLE));
    style = password.empty() ? style & ~win16::ES_PASSWORD : style | win16::ES_PASSWORD;
    win16::SetWindowLong(textBox.window, win16::GWL_STYLE, static_cast<win16::LONG>(style));
    win16::SendMessage(textBox.window, win16::EM_SETPASSWORDCHAR,
                       password.empty() ? 0 : static_cast<unsigned char>(password.front()), 0);
    win16::InvalidateRect(textBox.window, 0, 1);
}

// A label with AutoSize grows to its caption: sideways on one line, or only downwards with
// WordWrap.
void Forms::FitToCaption(Control& label) {
    if (!IsClass(label, "Label") || StoredNumber(label, "AutoSize") == 0) return;
    const std::string caption = win16::GetWindowText(label.window);
    const bool wraps = StoredNumber(label, "WordWrap") != 0;
    win16::RECT area{0, 0, wraps ? win16::GetClientRect(label.window).right : win16::INT16{0x7FFF}, 0};
    {
        win16::ControlContext context(label.window);
        win16::DrawText(context.dc(), caption, area,
                        static_cast<win16::WORD>(win16::DT_CALCRECT | (wraps ? win16::DT_WORDBREAK : 0)));
    }
    const win16::RECT outer = win16::GetWindowRect(label.window);
    const win16::POINT origin = win16::ClientToScreen(label.window, win16::POINT{0, 0});
    const int32_t frameX = 2 * (origin.x - outer.left);
    const int32_t frameY = 2 * (origin.y - outer.top);
    if (!wraps) Store(label, *label.controlClass->FindProperty("Width"), (area.right + frameX) * kTwipsPerPixel);
    Store(label, *label.controlClass->FindProperty("Height"), (area.bottom + frameY) * kTwipsPerPixel);
    MoveToStoredPlace(label);
}

}  // namespace vbhost
