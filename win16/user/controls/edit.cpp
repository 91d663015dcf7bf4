#include "win16/user/controls/edit.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/text.h"
#include "win16/kernel/lstr.h"
#include "win16/machine.h"
#include "win16/user/ansi_characters.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/controls.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/system_facts.h"
#include "win16/user/user_system.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

constexpr INT16 kMargin = 1;
constexpr std::string_view kLineBreak = "\r\n";
constexpr BYTE kControlC = 3;
constexpr BYTE kControlV = 22;
constexpr BYTE kControlX = 24;

EditState& StateOf(HWND window) { return ControlsOfMachine().edits().Of(window); }

std::string& TextOf(HWND window) { return Machine::Current().user().windows().Find(window)->text; }

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

bool IsMultiLine(HWND window) { return (StyleOf(window) & ES_MULTILINE) != 0; }

WORD SelectionStart(const EditState& state) { return std::min(state.anchor, state.caret); }
WORD SelectionEnd(const EditState& state) { return std::max(state.anchor, state.caret); }

struct Line {
    size_t start = 0;
    size_t length = 0;
};

// Widths in the box's font, from the characters' advances (as GDI adds them up).
class Measure {
public:
    explicit Measure(HWND window) : context_(window), state_(StateOf(window)) {}

    int Width(std::string_view text) {
        int width = 0;
        for (char c : text) width += Advance(static_cast<BYTE>(c));
        return width;
    }
    int Advance(BYTE c) {
        INT16& advance = state_.advances[c];
        if (advance < 0) advance = TextWidth(context_.dc(), std::string_view(reinterpret_cast<const char*>(&c), 1));
        return advance;
    }
    int LineHeight() { return std::max<int>(win16::LineHeight(context_.dc()), 1); }

private:
    ControlContext context_;
    EditState& state_;
};

bool Wraps(HWND window) { return (StyleOf(window) & (ES_MULTILINE | ES_AUTOHSCROLL)) == ES_MULTILINE; }

// The text of one line from `start` that fits `room` pixels: up to the last space that fits (the
// spaces at a break stay at the end of the line), or as many characters as fit when no space
// does, and at least one.
size_t FittingLength(const std::string& text, size_t start, size_t end, int room, Measure& measure) {
    size_t fit = start;
    for (int width = 0; fit < end && (width += measure.Advance(static_cast<BYTE>(text[fit]))) <= room;) ++fit;
    if (fit == end) return end - start;
    if (text[fit] == ' ') {
        while (fit < end && text[fit] == ' ') ++fit;
        return fit - start;
    }
    size_t space = text.rfind(' ', fit);
    if (space != std::string::npos && space >= start) return space + 1 - start;
    return std::max<size_t>(fit - start, 1);
}

void AddWrapped(HWND window, const std::string& text, Line hard, Measure& measure, std::vector<Line>& lines) {
    if (!Wraps(window)) {
        lines.push_back(hard);
        return;
    }
    int room = std::max(1, GetClientRect(window).right - 2 * kMargin);
    size_t end = hard.start + hard.length;
    size_t start = hard.start;
    do {
        size_t length = FittingLength(text, start, end, room, measure);
        lines.push_back({start, length});
        start += length;
    } while (start < end);
}

// A single-line box shows its text as one line whatever it holds.
std::vector<Line> LinesOf(HWND window, const std::string& text, Measure& measure) {
    if (!IsMultiLine(window)) return {{0, text.size()}};
    std::vector<Line> lines;
    size_t start = 0;
    for (size_t found; (found = text.find(kLineBreak, start)) != std::string::npos; start = found + kLineBreak.size())
        AddWrapped(window, text, {start, found - start}, measure, lines);
    AddWrapped(window, text, {start, text.size() - start}, measure, lines);
    return lines;
}

size_t LineOfPosition(const std::vector<Line>& lines, size_t position) {
    size_t line = 0;
    while (line + 1 < lines.size() && lines[line + 1].start <= position) ++line;
    return line;
}

// What the box shows for a line: password characters in a single-line password box.
std::string Shown(HWND window, const std::string& text, const Line& line) {
    const EditState& state = StateOf(window);
    if ((StyleOf(window) & ES_PASSWORD) != 0 && !IsMultiLine(window) && state.passwordCharacter != 0)
        return std::string(line.length, static_cast<char>(state.passwordCharacter));
    return text.substr(line.start, line.length);
}

bool ShowsSelection(HWND window) { return GetFocus() == window || (StyleOf(window) & ES_NOHIDESEL) != 0; }

void Redraw(HWND window) { InvalidateRect(window, 0, 0); }

// Scrolls so that the caret's line and column lie inside the box.
void ShowCaret(HWND window, EditState& state) {
    const std::string& text = TextOf(window);
    Measure measure(window);
    std::vector<Line> lines = LinesOf(window, text, measure);
    size_t line = LineOfPosition(lines, state.caret);
    RECT client = GetClientRect(window);
    int rows = std::max(1, (client.bottom - kMargin) / measure.LineHeight());
    auto visible = static_cast<size_t>(rows);
    if (line < state.topLine) state.topLine = static_cast<WORD>(line);
    else if (line >= state.topLine + visible) state.topLine = static_cast<WORD>(line - visible + 1);
    std::string shown = Shown(window, text, lines[line]);
    int x = measure.Width(std::string_view(shown).substr(0, state.caret - lines[line].start));
    int width = std::max(1, client.right - 2 * kMargin);
    if (x < state.scrolledX) state.scrolledX = static_cast<INT16>(x);
    else if (x >= state.scrolledX + width) state.scrolledX = static_cast<INT16>(x - width + 1);
}

void Changed(HWND window, EditState& state) {
    ShowCaret(window, state);
    Redraw(window);
    NotifyParent(window, EN_CHANGE);
}

void MoveCaret(HWND window, EditState& state, size_t position, bool extend) {
    state.caret = static_cast<WORD>(std::min(position, TextOf(window).size()));
    if (!extend) state.anchor = state.caret;
    ShowCaret(window, state);
    Redraw(window);
}

// Puts `insert` in place of the selection, cut short where the limit leaves no room; the caret
// follows it. Returns false when some of it did not fit.
bool ReplaceSelection(HWND window, EditState& state, std::string_view insert) {
    std::string& text = TextOf(window);
    WORD start = SelectionStart(state);
    WORD end = SelectionEnd(state);
    size_t kept = text.size() - (end - start);
    size_t room = kept < state.limit ? state.limit - kept : 0;
    std::string_view fitting = insert.substr(0, std::min(insert.size(), room));
    if (fitting.empty() && start == end) return insert.empty();
    text.replace(start, end - start, fitting);
    state.anchor = state.caret = static_cast<WORD>(start + fitting.size());
    Changed(window, state);
    return fitting.size() == insert.size();
}

void Replace(HWND window, EditState& state, std::string_view insert) {
    if (!ReplaceSelection(window, state, insert)) NotifyParent(window, EN_MAXTEXT);
}

// The step left or right from a position: a line break is stepped over whole.
size_t StepLeft(const std::string& text, size_t position) {
    if (position == 0) return 0;
    if (position >= 2 && text.compare(position - 2, 2, kLineBreak) == 0) return position - 2;
    return position - 1;
}

size_t StepRight(const std::string& text, size_t position) {
    if (position >= text.size()) return text.size();
    if (text.compare(position, 2, kLineBreak) == 0) return position + 2;
    return position + 1;
}

bool ReadOnly(HWND window) { return (StyleOf(window) & ES_READONLY) != 0; }

void DeleteSelectionOr(HWND window, EditState& state, bool backwards) {
    if (ReadOnly(window)) return;
    if (state.anchor == state.caret) {
        const std::string& text = TextOf(window);
        size_t other = backwards ? StepLeft(text, state.caret) : StepRight(text, state.caret);
        if (other == state.caret) return;
        state.anchor = static_cast<WORD>(other);
    }
    ReplaceSelection(window, state, "");
}

BYTE Cased(HWND window, BYTE c) {
    if ((StyleOf(window) & ES_UPPERCASE) != 0) return IsCharLower(c) != 0 ? AnsiUpperChar(c) : c;
    if ((StyleOf(window) & ES_LOWERCASE) != 0) return IsCharUpper(c) != 0 ? AnsiLowerChar(c) : c;
    return c;
}

LRESULT OnCopy(HWND window) {
    const EditState& state = StateOf(window);
    if ((StyleOf(window) & ES_PASSWORD) != 0 || state.anchor == state.caret) return 0;
    WORD start = SelectionStart(state);
    ControlsOfMachine().SetClipboard(TextOf(window).substr(start, SelectionEnd(state) - start));
    return 0;
}

LRESULT OnCut(HWND window) {
    if (ReadOnly(window) || (StyleOf(window) & ES_PASSWORD) != 0) return 0;
    OnCopy(window);
    DeleteSelectionOr(window, StateOf(window), true);
    return 0;
}

LRESULT OnPaste(HWND window) {
    const auto& clipboard = ControlsOfMachine().clipboard();
    if (ReadOnly(window) || !clipboard) return 0;
    std::string text = *clipboard;
    // A single-line box takes the clipboard's first line.
    if (!IsMultiLine(window)) text = text.substr(0, text.find_first_of("\r\n"));
    Replace(window, StateOf(window), text);
    return 0;
}

LRESULT OnChar(HWND window, WPARAM wParam) {
    auto c = static_cast<BYTE>(wParam);
    EditState& state = StateOf(window);
    switch (c) {
    case VK_BACK: DeleteSelectionOr(window, state, true); return 0;
    case kControlC: return OnCopy(window);
    case kControlV: return OnPaste(window);
    case kControlX: return OnCut(window);
    case VK_RETURN:
        if (IsMultiLine(window) && !ReadOnly(window)) Replace(window, state, kLineBreak);
        return 0;
    default: break;
    }
    if (c < ' ' || ReadOnly(window)) return 0;
    char typed = static_cast<char>(Cased(window, c));
    Replace(window, state, std::string_view(&typed, 1));
    return 0;
}

// The position on the same line as far along as the caret's column allows.
size_t PositionOnLine(const std::vector<Line>& lines, size_t line, size_t column) {
    return lines[line].start + std::min(column, lines[line].length);
}

// Where an arrow, Home or End key takes the caret; nothing for other keys.
std::optional<size_t> CaretTarget(HWND window, const EditState& state, WPARAM key, bool shift, bool control) {
    const std::string& text = TextOf(window);
    Measure measure(window);
    std::vector<Line> lines = LinesOf(window, text, measure);
    size_t line = LineOfPosition(lines, state.caret);
    size_t column = state.caret - lines[line].start;
    bool collapse = !shift && state.anchor != state.caret;
    switch (key) {
    case VK_LEFT: return collapse ? SelectionStart(state) : StepLeft(text, state.caret);
    case VK_RIGHT: return collapse ? SelectionEnd(state) : StepRight(text, state.caret);
    case VK_UP: return line == 0 ? state.caret : PositionOnLine(lines, line - 1, column);
    case VK_DOWN: return line + 1 == lines.size() ? state.caret : PositionOnLine(lines, line + 1, column);
    case VK_HOME: return control ? 0 : lines[line].start;
    case VK_END: return control ? text.size() : lines[line].start + lines[line].length;
    default: return std::nullopt;
    }
}

// Shift with Delete cuts, with Insert pastes; Control with Insert copies.
// In a combo box's edit part the up and down keys go through the combo box's list.
bool IsComboBoxEdit(HWND window) {
    const HWND parent = GetParent(window);
    return parent != 0 && GetClassName(parent) == "combobox" && (StyleOf(window) & ES_MULTILINE) == 0;
}

LRESULT OnKeyDown(HWND window, WPARAM key) {
    if (IsComboBoxEdit(window) && (key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT))
        return SendMessage(GetParent(window), WM_KEYDOWN, key, 0);
    EditState& state = StateOf(window);
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool control = GetKeyState(VK_CONTROL) < 0;
    if (key == VK_DELETE) {
        if (shift) return OnCut(window);
        DeleteSelectionOr(window, state, false);
        return 0;
    }
    if (key == VK_INSERT) {
        if (shift) return OnPaste(window);
        return control ? OnCopy(window) : 0;
    }
    if (auto target = CaretTarget(window, state, key, shift, control)) MoveCaret(window, state, *target, shift);
    return 0;
}

LRESULT OnClear(HWND window) {
    EditState& state = StateOf(window);
    if (!ReadOnly(window) && state.anchor != state.caret) ReplaceSelection(window, state, "");
    return 0;
}

// The position nearest a point in the client area.
size_t PositionAt(HWND window, POINT point) {
    const EditState& state = StateOf(window);
    const std::string& text = TextOf(window);
    Measure measure(window);
    std::vector<Line> lines = LinesOf(window, text, measure);
    int row = std::max(0, (point.y - kMargin) / measure.LineHeight());
    size_t line = std::min(lines.size() - 1, static_cast<size_t>(state.topLine) + static_cast<size_t>(row));
    std::string shown = Shown(window, text, lines[line]);
    int x = point.x - kMargin + state.scrolledX;
    size_t column = 0;
    for (int before = 0; column < shown.size(); ++column) {
        int after = before + measure.Advance(static_cast<BYTE>(shown[column]));
        if (x < (before + after + 1) / 2) break;
        before = after;
    }
    return lines[line].start + column;
}

LRESULT OnButtonDown(HWND window, LPARAM lParam) {
    SetFocus(window);
    EditState& state = StateOf(window);
    state.selecting = true;
    SetCapture(window);
    MoveCaret(window, state, PositionAt(window, PointOf(lParam)), GetKeyState(VK_SHIFT) < 0);
    return 0;
}

LRESULT OnMouseMove(HWND window, LPARAM lParam) {
    EditState& state = StateOf(window);
    if (state.selecting) MoveCaret(window, state, PositionAt(window, PointOf(lParam)), true);
    return 0;
}

LRESULT OnButtonUp(HWND window) {
    EditState& state = StateOf(window);
    if (!state.selecting) return 0;
    state.selecting = false;
    ReleaseCapture();
    return 0;
}

// Low word: the start; high word: the end. The caret goes to the end; a start of -1 leaves only
// the caret, and positions past the text mean its end.
LRESULT OnSetSelection(HWND window, LPARAM lParam) {
    EditState& state = StateOf(window);
    WORD start = LOWORD(static_cast<DWORD>(lParam));
    WORD end = HIWORD(static_cast<DWORD>(lParam));
    size_t length = TextOf(window).size();
    state.caret = static_cast<WORD>(std::min<size_t>(end, length));
    state.anchor = start == 0xFFFF ? state.caret : static_cast<WORD>(std::min<size_t>(start, length));
    ShowCaret(window, state);
    Redraw(window);
    return 1;
}

LRESULT OnReplaceSelection(HWND window, LPARAM text) {
    auto characters = TerminatedText(static_cast<SEGPTR>(text));
    std::string inserted(characters.begin(), characters.end());
    Replace(window, StateOf(window), inserted);
    return 0;
}

LRESULT OnSetText(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DefWindowProc(window, message, wParam, lParam);
    EditState& state = StateOf(window);
    state.anchor = state.caret = 0;
    state.topLine = 0;
    state.scrolledX = 0;
    Changed(window, state);
    return 1;
}

LRESULT OnGetLineCount(HWND window) {
    Measure measure(window);
    return static_cast<LRESULT>(LinesOf(window, TextOf(window), measure).size());
}

// The first character of a line; line -1 is the caret's. -1 for a line past the last.
LRESULT OnLineIndex(HWND window, WPARAM line) {
    Measure measure(window);
    std::vector<Line> lines = LinesOf(window, TextOf(window), measure);
    size_t wanted = static_cast<INT16>(line) == -1 ? LineOfPosition(lines, StateOf(window).caret) : line;
    return wanted < lines.size() ? static_cast<LRESULT>(lines[wanted].start) : -1;
}

// The length of the line that holds a character.
LRESULT OnLineLength(HWND window, WPARAM position) {
    Measure measure(window);
    std::vector<Line> lines = LinesOf(window, TextOf(window), measure);
    return static_cast<LRESULT>(lines[LineOfPosition(lines, position)].length);
}

LRESULT OnLimitText(HWND window, WPARAM limit) {
    StateOf(window).limit = limit == 0 ? 0xFFFF : limit;
    return 0;
}

LRESULT OnSetPasswordCharacter(HWND window, WPARAM character) {
    StateOf(window).passwordCharacter = static_cast<BYTE>(character);
    Redraw(window);
    return 1;
}

// One run of a line, in the selection's colours or the box's own.
void DrawTextRun(HDC dc, Measure& measure, int& x, int y, std::string_view run, bool selected, COLORREF textColour) {
    if (run.empty()) return;
    int width = measure.Width(run);
    SetBkMode(dc, selected ? OPAQUE : TRANSPARENT);
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour);
    TextOut(dc, static_cast<INT16>(x), static_cast<INT16>(y), run);
    x += width;
}

// One line at height y: the part before the selection, the selected part, the part after it.
void PaintLine(HWND window, HDC dc, Measure& measure, const Line& line, int y, size_t from, size_t to,
               COLORREF textColour) {
    const EditState& state = StateOf(window);
    std::string shown = Shown(window, TextOf(window), line);
    size_t selectedFrom = std::clamp(from, line.start, line.start + shown.size()) - line.start;
    size_t selectedTo = std::clamp(to, line.start, line.start + shown.size()) - line.start;
    int x = kMargin - state.scrolledX;
    std::string_view view(shown);
    DrawTextRun(dc, measure, x, y, view.substr(0, selectedFrom), false, textColour);
    DrawTextRun(dc, measure, x, y, view.substr(selectedFrom, selectedTo - selectedFrom), true, textColour);
    DrawTextRun(dc, measure, x, y, view.substr(selectedTo), false, textColour);
}

// The caret: a line one pixel wide in the text's colour, shown while the box has the focus.
void PaintCaret(HWND window, HDC dc, Measure& measure, const std::vector<Line>& lines, COLORREF colour) {
    const EditState& state = StateOf(window);
    size_t line = LineOfPosition(lines, state.caret);
    if (GetFocus() != window || line < state.topLine) return;
    std::string shown = Shown(window, TextOf(window), lines[line]);
    std::string_view before = std::string_view(shown).substr(0, state.caret - lines[line].start);
    int x = kMargin - state.scrolledX + measure.Width(before);
    int y = kMargin + static_cast<int>(line - state.topLine) * measure.LineHeight();
    FillSolid(dc,
              {static_cast<INT16>(x), static_cast<INT16>(y), static_cast<INT16>(x + 1),
               static_cast<INT16>(y + measure.LineHeight())},
              colour);
}

LRESULT OnPaint(HWND window) {
    ControlPaint paint(window, CTLCOLOR_EDIT);
    HDC dc = paint.dc();
    const EditState& state = StateOf(window);
    RECT client = GetClientRect(window);
    FillRect(dc, client, paint.background());
    COLORREF textColour = GetTextColor(dc);
    Measure measure(window);
    std::vector<Line> lines = LinesOf(window, TextOf(window), measure);
    bool selection = ShowsSelection(window) && state.anchor != state.caret;
    size_t from = selection ? SelectionStart(state) : 0;
    size_t to = selection ? SelectionEnd(state) : 0;
    for (size_t line = state.topLine; line < lines.size(); ++line) {
        int y = kMargin + static_cast<int>(line - state.topLine) * measure.LineHeight();
        if (y >= client.bottom) break;
        PaintLine(window, dc, measure, lines[line], y, from, to, textColour);
    }
    PaintCaret(window, dc, measure, lines, textColour);
    return 0;
}

LRESULT OnSetRedraw(HWND window, UINT message, WPARAM redraw, LPARAM lParam) {
    DefWindowProc(window, message, redraw, lParam);
    if (redraw != 0) Redraw(window);
    return 0;
}

}  // namespace

LRESULT EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleFontMessage(window, message, wParam, lParam, result)) {
        if (message == WM_SETFONT) StateOf(window).advances = EditState::UnmeasuredAdvances();
        return result;
    }
    switch (message) {
    case WM_CHAR: return OnChar(window, wParam);
    case WM_KEYDOWN: return OnKeyDown(window, wParam);
    case WM_LBUTTONDOWN: return OnButtonDown(window, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(window, lParam);
    case WM_LBUTTONUP: return OnButtonUp(window);
    case EM_GETSEL: {
        const EditState& state = StateOf(window);
        return static_cast<LRESULT>(MAKELONG(SelectionStart(state), SelectionEnd(state)));
    }
    case EM_SETSEL: return OnSetSelection(window, lParam);
    case EM_REPLACESEL: return OnReplaceSelection(window, lParam);
    case EM_GETLINECOUNT: return OnGetLineCount(window);
    case EM_LINEINDEX: return OnLineIndex(window, wParam);
    case EM_LINELENGTH: return OnLineLength(window, wParam);
    case EM_LIMITTEXT: return OnLimitText(window, wParam);
    case EM_SETPASSWORDCHAR: return OnSetPasswordCharacter(window, wParam);
    case WM_SETTEXT: return OnSetText(window, message, wParam, lParam);
    case WM_CUT: return OnCut(window);
    case WM_COPY: return OnCopy(window);
    case WM_PASTE: return OnPaste(window);
    case WM_CLEAR: return OnClear(window);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: Redraw(window); return 0;
    case WM_PAINT: return OnPaint(window);
    case WM_ENABLE: Redraw(window); return 0;
    case WM_SETREDRAW: return OnSetRedraw(window, message, wParam, lParam);
    case WM_NCDESTROY: ControlsOfMachine().Forget(window); return DefWindowProc(window, message, wParam, lParam);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace win16
