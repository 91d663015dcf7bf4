// MaskEdBox: an "edit" window that shows its Mask's literals and a PromptChar at every place still
// to be typed. A character typed goes to the next input place at or after the caret when that
// place takes it, and the caret moves on to the next one (with AutoTab the focus moves on past the
// last); one that does not fit beeps. Backspace and Delete put the prompt back. A text the program
// assigns is laid into the mask. ClipText holds what was typed, with the literals unless ClipMode
// leaves them out. Without a Mask it is a plain edit box of MaxLength characters.
#include <string>

#include "vbx/msmasked/input_mask.h"
#include "vbx/msmasked/masked_edit_class.h"
#include "vbx/msmasked/msmasked.h"
#include "vbx/shared/control_window.h"
#include "win16/user/controls/edit.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace vbx::msmasked {

namespace {

using win16::INT16;

constexpr WORD kChangeEvent = kMaskedEditMembers.EventNumber("Change");
constexpr LONG kRefused = 1;

INT16 Number(std::string_view name) { return static_cast<INT16>(kMaskedEditMembers.PropertyNumber(name)); }

struct Shape {
    InputMask mask;
    char prompt;
};

Shape ShapeOf(const MaskedEditData& data) {
    const std::string prompt = TextOf(data.PromptChar);
    return {InputMask(TextOf(data.Mask)), prompt.empty() ? '_' : prompt[0]};
}

void Create(ControlHandle control) {
    MaskedEditData data{};
    data.BorderStyle = 1;
    data.HideSelection = kTrue;
    data.MaxLength = 64;
    data.PromptInclude = kTrue;
    win16::FarWriteRecord(HostDerefControl(control), data);
    SetTextProperty(control, Number("PromptChar"), "_");
}

// The window's own text, set without being laid into the mask again.
void Show(ControlHandle control, win16::HWND window, const std::string& text) {
    WriteBlock(control, offsetof(MaskedEditData, shaping), INT16{1});
    StackText characters(text);
    HostDefControlProc(control, window, win16::WM_SETTEXT, 0, static_cast<LONG>(characters.address()));
    WriteBlock(control, offsetof(MaskedEditData, shaping), INT16{0});
}

void Changed(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<MaskedEditData>(control);
    const Shape shape = ShapeOf(data);
    const std::string shown = win16::GetWindowText(window);
    SetTextProperty(control, Number("ClipText"),
                    shape.mask.empty() ? shown : shape.mask.Typed(shown, shape.prompt, data.ClipMode == 0));
    if (data.loaded != 0) HostFireEvent(control, static_cast<INT16>(kChangeEvent), 0);
}

void Reshape(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<MaskedEditData>(control);
    const Shape shape = ShapeOf(data);
    if (shape.mask.empty()) {
        win16::SendMessage(window, win16::EM_LIMITTEXT, static_cast<WORD>(data.MaxLength), 0);
        return;
    }
    Show(control, window, shape.mask.Laid(win16::GetWindowText(window), shape.prompt));
    WriteBlock(control, offsetof(MaskedEditData, MaxLength), static_cast<INT16>(shape.mask.size()));
    Changed(control, window);
}

void PlaceCaret(win16::HWND window, size_t at) {
    win16::SendMessage(window, win16::EM_SETSEL, 0,
                       static_cast<LONG>(win16::MAKELONG(static_cast<WORD>(at), static_cast<WORD>(at))));
}

std::pair<size_t, size_t> Selection(win16::HWND window) {
    const auto selection = static_cast<DWORD>(win16::SendMessage(window, win16::EM_GETSEL, 0, 0));
    return {win16::LOWORD(selection), win16::HIWORD(selection)};
}

LONG Type(ControlHandle control, win16::HWND window, char typed) {
    const auto data = ReadBlock<MaskedEditData>(control);
    const Shape shape = ShapeOf(data);
    std::string shown = win16::GetWindowText(window);
    const std::optional<size_t> place = shape.mask.InputAtOrAfter(Selection(window).first);
    const std::optional<char> taken = place ? shape.mask.Accepts(*place, typed) : std::nullopt;
    if (!taken) {
        win16::MessageBeep(0);
        return kRefused;
    }
    shown[*place] = *taken;
    Show(control, window, shown);
    const std::optional<size_t> next = shape.mask.InputAtOrAfter(*place + 1);
    PlaceCaret(window, next ? *next : shape.mask.size());
    Changed(control, window);
    if (!next && data.AutoTab != 0) win16::SendMessage(window, win16::WM_KEYDOWN, win16::VK_TAB, 0);
    return 0;
}

// Backspace clears the place before the caret, Delete the one at it; a selection, all of its places.
LONG Clear(ControlHandle control, win16::HWND window, bool backwards) {
    const Shape shape = ShapeOf(ReadBlock<MaskedEditData>(control));
    std::string shown = win16::GetWindowText(window);
    auto [start, end] = Selection(window);
    if (start == end) {
        const std::optional<size_t> place =
            backwards ? shape.mask.InputBefore(start) : shape.mask.InputAtOrAfter(start);
        if (!place) return 0;
        start = *place;
        end = *place + 1;
    }
    for (size_t at = start; at < end && at < shown.size(); ++at)
        if (shape.mask.IsInput(at)) shown[at] = shape.prompt;
    Show(control, window, shown);
    PlaceCaret(window, start);
    Changed(control, window);
    return 0;
}

bool Masked(ControlHandle control) { return !ShapeOf(ReadBlock<MaskedEditData>(control)).mask.empty(); }

LONG OnSetText(ControlHandle control, win16::HWND window, WORD wParam, LONG lParam) {
    const auto data = ReadBlock<MaskedEditData>(control);
    const Shape shape = ShapeOf(data);
    if (data.shaping != 0 || shape.mask.empty()) {
        LONG result = HostDefControlProc(control, window, win16::WM_SETTEXT, wParam, lParam);
        if (data.shaping == 0) Changed(control, window);
        return result;
    }
    std::string text;
    for (WORD i = 0; lParam != 0; ++i) {
        const auto c = win16::FarReadByte(win16::FarAdvance(static_cast<vbapi::SEGPTR>(lParam), i));
        if (c == 0) break;
        text.push_back(static_cast<char>(c));
    }
    Show(control, window, shape.mask.Laid(text, shape.prompt));
    Changed(control, window);
    return 1;
}

}  // namespace

LONG MASKEDCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    switch (message) {
    case win16::WM_CREATE: {
        LONG result = HostDefControlProc(control, window, message, wParam, lParam);
        Create(control);
        return result;
    }
    case win16::WM_SETTEXT: return OnSetText(control, window, wParam, lParam);
    case win16::WM_CHAR:
        if (!Masked(control)) break;
        if (wParam == win16::VK_BACK) return Clear(control, window, true);
        if (wParam < ' ') return 0;
        return Type(control, window, static_cast<char>(wParam));
    case win16::WM_KEYDOWN:
        if (wParam == win16::VK_DELETE && Masked(control)) return Clear(control, window, false);
        break;
    case win16::WM_PASTE:
    case win16::WM_CUT:
        if (Masked(control)) {
            win16::MessageBeep(0);
            return kRefused;
        }
        break;
    case kControlLoadedMessage: WriteBlock(control, offsetof(MaskedEditData, loaded), INT16{1}); return 0;
    case kPropertyChangedMessage:
        if (wParam == Number("Mask") || wParam == Number("PromptChar") || wParam == Number("MaxLength"))
            Reshape(control, window);
        return 0;
    default: break;
    }
    LONG result = HostDefControlProc(control, window, message, wParam, lParam);
    if (message == win16::WM_CHAR && !Masked(control)) Changed(control, window);
    return result;
}

}  // namespace vbx::msmasked
