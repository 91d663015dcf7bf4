// MaskEdBox: an "edit" window that shows its Mask's literals and a PromptChar at every place still
// to be typed. A character typed goes to the next input place at or after the caret when that
// place takes it, and the caret moves on to the next one (with AutoTab the focus moves on past the
// last); one that does not fit beeps. Backspace and Delete put the prompt back. A text the program
// assigns is laid into the mask. ClipText holds what was typed, with the literals unless ClipMode
// leaves them out; a character refused raises ValidationError with the text it would have made.
// Without a Mask it is a plain edit box of MaxLength characters, which shows its text in its
// Format while it has no focus (Text and ClipText stay the text itself).
#include <string>

#include "vbx/msmasked/input_mask.h"
#include "vbx/msmasked/masked_edit_class.h"
#include "vbx/msmasked/msmasked.h"
#include "vbx/msmasked/number_format.h"
#include "vbx/shared/control_window.h"
#include "win16/kernel/caller_stack.h"
#include "win16/user/controls/edit.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace vbx::msmasked {

namespace {

using win16::INT16;

constexpr WORD kChangeEvent = kMaskedEditMembers.EventNumber("Change");
constexpr WORD kValidationErrorEvent = kMaskedEditMembers.EventNumber("ValidationError");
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

// What the window shows, prompts and all, whatever PromptInclude leaves out of its Text.
std::string Shown(ControlHandle control, win16::HWND window) {
    const INT16 shaping = ReadBlock<MaskedEditData>(control).shaping;
    WriteBlock(control, offsetof(MaskedEditData, shaping), INT16{1});
    std::string shown = win16::GetWindowText(window);
    WriteBlock(control, offsetof(MaskedEditData, shaping), shaping);
    return shown;
}

// Text without its prompts, which PromptInclude False leaves out: spaces in their places.
bool LeavesPromptsOut(const MaskedEditData& data) {
    return data.PromptInclude == 0 && data.shaping == 0 && !ShapeOf(data).mask.empty();
}

void Changed(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<MaskedEditData>(control);
    const Shape shape = ShapeOf(data);
    const std::string shown = Shown(control, window);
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
    Show(control, window, shape.mask.Laid(Shown(control, window), shape.prompt));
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

// ValidationError (InvalidText As String, StartPosition As Integer): the text with the character
// refused, and where it went.
void RaiseValidationError(ControlHandle control, const std::string& text, size_t position) {
    StackText characters(text);
    win16::StackLocal string(4);
    win16::FarWriteDword(string.address(),
                         static_cast<DWORD>(HostCreateString(characters.address(), static_cast<WORD>(text.size()))));
    win16::StackLocal start(2);
    win16::FarWriteWord(start.address(), static_cast<WORD>(position));
    win16::StackLocal parameters(8);  // the last parameter's address first
    win16::FarWriteDword(parameters.address(), start.address());
    win16::FarWriteDword(win16::FarAdvance(parameters.address(), 4), string.address());
    HostFireEvent(control, static_cast<INT16>(kValidationErrorEvent), parameters.address());
    HostFreeString(static_cast<HostString>(win16::FarReadDword(string.address())));
}

LONG Type(ControlHandle control, win16::HWND window, char typed) {
    const auto data = ReadBlock<MaskedEditData>(control);
    const Shape shape = ShapeOf(data);
    std::string shown = Shown(control, window);
    const size_t caret = Selection(window).first;
    const std::optional<size_t> place = shape.mask.InputAtOrAfter(caret);
    const std::optional<char> taken = place ? shape.mask.Accepts(*place, typed) : std::nullopt;
    if (!taken) {
        const size_t at = place.value_or(std::min(caret, shown.size()));
        std::string invalid = shown;
        if (at < invalid.size()) invalid[at] = typed;
        else invalid.push_back(typed);
        RaiseValidationError(control, invalid, at);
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
    std::string shown = Shown(control, window);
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
    // The program's text replaces the one that showed formatted.
    if (const auto shown = ReadBlock<MaskedEditData>(control); shown.shaping == 0 && shown.unformatted != 0) {
        HostFreeString(static_cast<HostString>(shown.unformatted));
        WriteBlock(control, offsetof(MaskedEditData, unformatted), DWORD{0});
    }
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

// The text itself: the window's, or what it shows formatted while it has no focus.
std::string Unformatted(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<MaskedEditData>(control);
    if (data.unformatted == 0) return Shown(control, window);
    return TextOfString(static_cast<HostString>(data.unformatted));
}

// The Text a program reads: the text itself, without the prompts when PromptInclude leaves them out.
std::string TextRead(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<MaskedEditData>(control);
    const std::string text = Unformatted(control, window);
    if (!LeavesPromptsOut(data)) return text;
    const Shape shape = ShapeOf(data);
    return shape.mask.Typed(text, shape.prompt, true);
}

std::optional<std::string> Formatted(const MaskedEditData& data, const std::string& text) {
    const std::string format = TextOf(data.Format);
    if (format.empty() || !ShapeOf(data).mask.empty()) return std::nullopt;
    return FormatNumber(text, format);
}

// Without the focus the text shows in its Format; with it, as it is.
void ShowFormatted(ControlHandle control, win16::HWND window, bool formatted) {
    const auto data = ReadBlock<MaskedEditData>(control);
    if (!formatted) {
        if (data.unformatted == 0) return;
        const std::string text = Unformatted(control, window);
        HostFreeString(static_cast<HostString>(data.unformatted));
        WriteBlock(control, offsetof(MaskedEditData, unformatted), DWORD{0});
        Show(control, window, text);
        return;
    }
    const std::string text = Unformatted(control, window);
    const std::optional<std::string> shown = Formatted(data, text);
    if (!shown || data.unformatted != 0) return;
    StackText characters(text);
    WriteBlock(control, offsetof(MaskedEditData, unformatted),
               static_cast<DWORD>(HostCreateString(characters.address(), static_cast<WORD>(text.size()))));
    Show(control, window, *shown);
}

// WM_GETTEXT and WM_GETTEXTLENGTH while the formatted text shows, or the prompts are left out:
// the text as a program reads it.
LONG AnswerText(ControlHandle control, win16::HWND window, WORD message, WORD room, LONG buffer) {
    const std::string text = TextRead(control, window);
    if (message == win16::WM_GETTEXTLENGTH) return static_cast<LONG>(text.size());
    if (room == 0) return 0;
    const auto copied = static_cast<WORD>(std::min<size_t>(text.size(), room - 1u));
    auto bytes = win16::FarBytes(static_cast<vbapi::SEGPTR>(buffer), static_cast<DWORD>(copied + 1));
    std::copy(text.begin(), text.begin() + copied, bytes.begin());
    bytes[copied] = 0;
    return copied;
}

LONG OnRead(ControlHandle control, win16::HWND window, WORD property, vbapi::SEGPTR request) {
    auto asked = win16::FarReadRecord<PropertyRequest>(request);
    const auto [start, end] = Selection(window);
    const std::string text = Unformatted(control, window);
    if (property == Number("SelStart")) asked.value = static_cast<WORD>(start);
    else if (property == Number("SelLength")) asked.value = static_cast<WORD>(end - start);
    else if (property == Number("SelText"))
        asked.value = static_cast<DWORD>(HostStringOf(text.substr(std::min(start, text.size()), end - start)));
    else if (property == Number("FormattedText"))
        asked.value =
            static_cast<DWORD>(HostStringOf(Formatted(ReadBlock<MaskedEditData>(control), text).value_or(text)));
    win16::FarWriteRecord(request, asked);
    return 0;
}

// SelText takes the places of the selection, one character a place from its start in a mask.
void ReplaceSelection(ControlHandle control, win16::HWND window, const std::string& text) {
    const Shape shape = ShapeOf(ReadBlock<MaskedEditData>(control));
    if (shape.mask.empty()) {
        StackText characters(text);
        win16::SendMessage(window, win16::EM_REPLACESEL, 0, static_cast<LONG>(characters.address()));
        return;
    }
    auto [start, end] = Selection(window);
    std::string shown = Shown(control, window);
    for (size_t at = start; at < end && at < shown.size(); ++at)
        if (shape.mask.IsInput(at)) shown[at] = shape.prompt;
    size_t at = start;
    for (char character : text) {
        const std::optional<size_t> place = shape.mask.InputAtOrAfter(at);
        const std::optional<char> taken = place ? shape.mask.Accepts(*place, character) : std::nullopt;
        if (!taken) break;
        shown[*place] = *taken;
        at = *place + 1;
    }
    Show(control, window, shown);
    PlaceCaret(window, at);
    Changed(control, window);
}

// SelStart puts the caret there, SelLength selects that many characters from it.
void OnSelectionChange(ControlHandle control, win16::HWND window, WORD property, LONG value) {
    if (property == Number("SelText"))
        return ReplaceSelection(control, window, TextOf(static_cast<PropertyText>(value)));
    const size_t start = Selection(window).first;
    const auto from = static_cast<WORD>(property == Number("SelStart") ? value : static_cast<LONG>(start));
    const auto to = static_cast<WORD>(property == Number("SelStart") ? value : static_cast<LONG>(start + value));
    win16::SendMessage(window, win16::EM_SETSEL, 0, static_cast<LONG>(win16::MAKELONG(from, to)));
}

}  // namespace

LONG MASKEDCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    switch (message) {
    case win16::WM_CREATE: {
        LONG result = HostDefControlProc(control, window, message, wParam, lParam);
        Create(control);
        return result;
    }
    case win16::WM_SETTEXT: {
        const LONG result = OnSetText(control, window, wParam, lParam);
        if (ReadBlock<MaskedEditData>(control).loaded != 0 && win16::GetFocus() != window)
            ShowFormatted(control, window, true);
        return result;
    }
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
    case kControlLoadedMessage:
        WriteBlock(control, offsetof(MaskedEditData, loaded), INT16{1});
        ShowFormatted(control, window, win16::GetFocus() != window);
        return 0;
    case win16::WM_GETTEXT:
    case win16::WM_GETTEXTLENGTH:
        if (const auto data = ReadBlock<MaskedEditData>(control); data.unformatted != 0 || LeavesPromptsOut(data))
            return AnswerText(control, window, message, wParam, lParam);
        break;
    case win16::WM_SETFOCUS:
    case win16::WM_KILLFOCUS: {
        const LONG result = HostDefControlProc(control, window, message, wParam, lParam);
        ShowFormatted(control, window, message == win16::WM_KILLFOCUS);
        return result;
    }
    case win16::WM_DESTROY: ShowFormatted(control, window, false); break;
    case kPropertyReadMessage: return OnRead(control, window, wParam, static_cast<vbapi::SEGPTR>(lParam));
    case kPropertyChangedMessage:
        if (wParam == Number("Mask") || wParam == Number("PromptChar") || wParam == Number("MaxLength"))
            Reshape(control, window);
        if (wParam == Number("SelStart") || wParam == Number("SelLength") || wParam == Number("SelText"))
            OnSelectionChange(control, window, wParam, lParam);
        if (wParam == Number("Format")) {
            ShowFormatted(control, window, false);
            ShowFormatted(control, window, win16::GetFocus() != window);
        }
        return 0;
    default: break;
    }
    LONG result = HostDefControlProc(control, window, message, wParam, lParam);
    if (message == win16::WM_CHAR && !Masked(control)) Changed(control, window);
    return result;
}

}  // namespace vbx::msmasked
