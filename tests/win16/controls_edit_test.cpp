#include <gtest/gtest.h>

#include "tests/win16/controls_machine.h"
#include "win16/gdi/text.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/edit.h"

using namespace win16;

namespace {

class EditTest : public ControlsMachine {
protected:
    HWND MakeEdit(DWORD style = 0, const std::string& text = "") {
        return Control("edit", WS_BORDER | style, {10, 10, 210, 40}, text);
    }
    DWORD Selection(HWND edit) { return static_cast<DWORD>(Send(edit, EM_GETSEL)); }
    void Select(HWND edit, WORD start, WORD end) {
        Send(edit, EM_SETSEL, 0, static_cast<LPARAM>(MAKELONG(start, end)));
    }
    // Whether two boxes of one size show the same pixels.
    bool DrawnAlike(HWND first, HWND second) {
        RECT client = GetClientRect(first);
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                if (Pixel(first, x, y) != Pixel(second, x, y)) return false;
        return true;
    }
    int Notified(WORD code) {
        int count = 0;
        for (const auto& told : Told(WM_COMMAND)) count += HIWORD(static_cast<DWORD>(told.lParam)) == code ? 1 : 0;
        return count;
    }
};

TEST_F(EditTest, TypingMovesTheCaretAndGetSelPacksStartLowEndHigh) {
    HWND edit = MakeEdit();
    Type(edit, "hello");
    EXPECT_EQ(GetWindowText(edit), "hello");
    EXPECT_EQ(Selection(edit), MAKELONG(5, 5));
    Select(edit, 3, 1);  // start 3, end 1: the caret goes to 1
    EXPECT_EQ(Selection(edit), MAKELONG(1, 3));
    Type(edit, "X");
    EXPECT_EQ(GetWindowText(edit), "hXlo");
    EXPECT_EQ(Selection(edit), MAKELONG(2, 2));
    Type(edit, "\b\b\b");
    EXPECT_EQ(GetWindowText(edit), "lo") << "Backspace at the start does nothing";
    EXPECT_EQ(Selection(edit), MAKELONG(0, 0));
    EXPECT_EQ(Notified(EN_CHANGE), 8);
}

TEST_F(EditTest, CaseStylesConvertTypedLetters) {
    HWND upper = MakeEdit(ES_UPPERCASE);
    HWND lower = MakeEdit(ES_LOWERCASE);
    Type(upper, "Mixed \xE9!");
    Type(lower, "Mixed \xC9!");
    EXPECT_EQ(GetWindowText(upper), "MIXED \xC9!");
    EXPECT_EQ(GetWindowText(lower), "mixed \xE9!");
}

TEST_F(EditTest, SetSelBeyondTheTextAndMinusOne) {
    HWND edit = MakeEdit(0, "abcdef");
    Select(edit, 0, 0xFFFF);
    EXPECT_EQ(Selection(edit), MAKELONG(0, 6)) << "0 to -1 selects everything";
    Select(edit, 0xFFFF, 2);
    EXPECT_EQ(Selection(edit), MAKELONG(2, 2)) << "a start of -1 leaves only the caret";
}

TEST_F(EditTest, SetTextPutsTheCaretAtTheStartForReplaceSel) {
    HWND edit = MakeEdit(ES_MULTILINE, "old");
    SendText(edit, WM_SETTEXT, 0, "  ");
    EXPECT_EQ(Selection(edit), MAKELONG(0, 0));
    SendText(edit, EM_REPLACESEL, 0, "line 1\r\nline 2");
    EXPECT_EQ(GetWindowText(edit), "line 1\r\nline 2  ");
    EXPECT_EQ(Send(edit, EM_GETLINECOUNT), 2);
    Select(edit, 0, 4);
    SendText(edit, EM_REPLACESEL, 0, "row");
    EXPECT_EQ(GetWindowText(edit), "row 1\r\nline 2  ");
    EXPECT_EQ(Selection(edit), MAKELONG(3, 3));
    EXPECT_EQ(Send(edit, WM_GETTEXTLENGTH), 15);
}

TEST_F(EditTest, LimitRefusesWhatDoesNotFit) {
    HWND edit = MakeEdit();
    Send(edit, EM_LIMITTEXT, 4);
    Type(edit, "abcdef");
    EXPECT_EQ(GetWindowText(edit), "abcd");
    EXPECT_EQ(Notified(EN_MAXTEXT), 2);
    Select(edit, 1, 3);
    SendText(edit, EM_REPLACESEL, 0, "xyz");
    EXPECT_EQ(GetWindowText(edit), "axyd") << "the replacement is cut short to the limit";
    SendText(edit, WM_SETTEXT, 0, "longer than four");
    EXPECT_EQ(GetWindowText(edit), "longer than four") << "the limit holds for editing, not for WM_SETTEXT";
}

TEST_F(EditTest, EnterBreaksLinesOnlyInAMultiLineBox) {
    HWND single = MakeEdit();
    Type(single, "a\rb");
    EXPECT_EQ(GetWindowText(single), "ab");
    EXPECT_EQ(Send(single, EM_GETLINECOUNT), 1);
    HWND multi = Control("edit", ES_MULTILINE, {10, 50, 210, 150});
    EXPECT_EQ(Send(multi, EM_GETLINECOUNT), 1) << "an empty box has one line";
    Type(multi, "a\rb\r");
    EXPECT_EQ(GetWindowText(multi), "a\r\nb\r\n");
    EXPECT_EQ(Send(multi, EM_GETLINECOUNT), 3);
    Type(multi, "\b");
    EXPECT_EQ(GetWindowText(multi), "a\r\nb") << "Backspace takes the whole line break";
}

TEST_F(EditTest, MultiLineTextBreaksBetweenWordsToFitTheWidth) {
    const std::string text = "one two three four five six seven eight nine ten eleven twelve";
    HWND wrapping = Control("edit", ES_MULTILINE, {10, 10, 110, 200}, text);
    HWND scrolling = Control("edit", ES_MULTILINE | ES_AUTOHSCROLL, {120, 10, 220, 200}, text);
    EXPECT_EQ(Send(scrolling, EM_GETLINECOUNT), 1);
    auto lines = static_cast<WPARAM>(Send(wrapping, EM_GETLINECOUNT));
    ASSERT_GT(lines, 2u);
    HDC dc = GetDC(wrapping);
    for (WPARAM line = 0; line < lines; ++line) {
        auto start = static_cast<size_t>(Send(wrapping, EM_LINEINDEX, line));
        auto length = static_cast<size_t>(Send(wrapping, EM_LINELENGTH, static_cast<WPARAM>(start)));
        std::string shown = text.substr(start, length);
        if (line + 1 < lines) {
            EXPECT_EQ(shown.back(), ' ') << "broken after a space: " << shown;
        }
        EXPECT_LE(LOWORD(GetTextExtent(dc, shown.substr(0, shown.find_last_not_of(' ') + 1))), 98) << shown;
    }
    ReleaseDC(wrapping, dc);
    EXPECT_EQ(Send(wrapping, EM_LINEINDEX, lines), -1);

    HWND word = Control("edit", ES_MULTILINE, {10, 210, 60, 290}, std::string(40, 'W'));
    EXPECT_GT(Send(word, EM_GETLINECOUNT), 1) << "a word wider than the box is broken";
    SendText(word, WM_SETTEXT, 0, "a\r\n\r\nb");
    EXPECT_EQ(Send(word, EM_GETLINECOUNT), 3) << "an empty line stays a line";
}

TEST_F(EditTest, ArrowsHomeEndAndDelete) {
    HWND edit = MakeEdit(ES_MULTILINE, "abc\r\ndefgh");
    Select(edit, 8, 8);  // after "def"
    Key(edit, VK_UP);
    EXPECT_EQ(Selection(edit), MAKELONG(3, 3)) << "the first line is shorter";
    Key(edit, VK_RIGHT);
    EXPECT_EQ(Selection(edit), MAKELONG(5, 5)) << "the line break is stepped over whole";
    Key(edit, VK_END);
    EXPECT_EQ(Selection(edit), MAKELONG(10, 10));
    Hold(VK_SHIFT, true);
    Key(edit, VK_HOME);
    Hold(VK_SHIFT, false);
    EXPECT_EQ(Selection(edit), MAKELONG(5, 10));
    Key(edit, VK_LEFT);
    EXPECT_EQ(Selection(edit), MAKELONG(5, 5)) << "Left without Shift goes to the selection's start";
    Key(edit, VK_DELETE);
    EXPECT_EQ(GetWindowText(edit), "abc\r\nefgh");
    Key(edit, VK_LEFT);
    Key(edit, VK_DELETE);
    EXPECT_EQ(GetWindowText(edit), "abcefgh");
}

TEST_F(EditTest, CutCopyAndPasteGoThroughTheClipboard) {
    HWND edit = MakeEdit(0, "copy this");
    Select(edit, 0, 4);
    Send(edit, WM_COPY);
    EXPECT_EQ(machine.user().controls().clipboard(), "copy");
    Select(edit, 5, 9);
    Send(edit, WM_CUT);
    EXPECT_EQ(GetWindowText(edit), "copy ");
    EXPECT_EQ(machine.user().controls().clipboard(), "this");
    Select(edit, 0, 0);
    Send(edit, WM_PASTE);
    EXPECT_EQ(GetWindowText(edit), "thiscopy ");
    HWND password = MakeEdit(ES_PASSWORD, "secret");
    Select(password, 0, 6);
    Send(password, WM_COPY);
    EXPECT_EQ(machine.user().controls().clipboard(), "this") << "a password box gives nothing away";
}

TEST_F(EditTest, ReadOnlyBoxRefusesEditsButCopies) {
    HWND edit = MakeEdit(ES_READONLY, "fixed");
    machine.user().controls().SetClipboard("pasted");
    Select(edit, 0, 5);
    Type(edit, "x\b");
    Send(edit, WM_PASTE);
    Send(edit, WM_CUT);
    Key(edit, VK_DELETE);
    EXPECT_EQ(GetWindowText(edit), "fixed");
    Send(edit, WM_COPY);
    EXPECT_EQ(machine.user().controls().clipboard(), "fixed");
}

TEST_F(EditTest, ClickPlacesTheCaretAtTheNearestCharacter) {
    HWND edit = MakeEdit(0, "hello");
    HDC dc = GetDC(edit);
    INT16 he = static_cast<INT16>(LOWORD(GetTextExtent(dc, "he")));
    ReleaseDC(edit, dc);
    Click(edit, static_cast<INT16>(1 + he), 5);
    EXPECT_EQ(Selection(edit), MAKELONG(2, 2));
    EXPECT_EQ(GetFocus(), edit);
    Click(edit, 190, 5);
    EXPECT_EQ(Selection(edit), MAKELONG(5, 5));
    Drag(edit, {0, 5}, {static_cast<INT16>(1 + he), 5});
    EXPECT_EQ(Selection(edit), MAKELONG(0, 2)) << "dragging selects";
}

TEST_F(EditTest, PasswordBoxDrawsItsCharacterForEachOne) {
    HWND password = Control("edit", ES_PASSWORD, {10, 10, 110, 30}, "ab");
    HWND stars = Control("edit", 0, {10, 40, 110, 60}, "**");
    HWND hashes = Control("edit", 0, {10, 70, 110, 90}, "##");
    Pump();
    EXPECT_TRUE(DrawnAlike(password, stars));
    Send(password, EM_SETPASSWORDCHAR, '#');
    Pump();
    EXPECT_TRUE(DrawnAlike(password, hashes));
    EXPECT_EQ(GetWindowText(password), "ab");
    Send(password, EM_SETPASSWORDCHAR, 0);
    Pump();
    EXPECT_FALSE(DrawnAlike(password, hashes)) << "character 0 shows the text itself";
}

TEST_F(EditTest, DrawsOnTheParentsColoursWithTheSelectionInNavy) {
    HWND edit = MakeEdit(0, "selected");
    Pump();
    bool askedParent = false;
    for (const auto& told : Told(WM_CTLCOLOR))
        askedParent = askedParent || told.lParam == static_cast<LPARAM>(MAKELONG(edit, CTLCOLOR_EDIT));
    EXPECT_TRUE(askedParent);
    RECT client = GetClientRect(edit);
    EXPECT_EQ(Count(edit, client, kNavy), 0) << "no selection shows without the focus";
    EXPECT_GT(Count(edit, client, kBlack), 0);
    SetFocus(edit);
    Select(edit, 0, 8);
    Pump();
    EXPECT_GT(Count(edit, client, kNavy), 50);
    EXPECT_EQ(Pixel(edit, 180, 10), kWhite);
}

}  // namespace
