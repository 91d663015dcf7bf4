// The extended edit control on a form: which typed characters reach the edit control, typing over
// while Insert is off, the MaxSize limit, read-only refusals, its beeps and its Changing event.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/vbhost/forms_fixture.h"
#include "vbapi/host_services.h"
#include "vudazo/frame/data_segment.h"
#include "vudazo/system/keyboard_locks.h"
#include "win16/memory/far_memory.h"
#include "win16/user/controls/controls.h"
#include "win16/user/controls/edit.h"
#include "win16/user/keyboard.h"
#include "win16/user/user_system.h"

namespace {

using win16::DWORD;
using win16::WORD;

constexpr const char* kForm = R"(VERSION 1.00
Begin Form Form1
   Begin XtdEd XtdEd1
      Width = 3000
      Height = 1500
   End
End
)";

class ExtendedEditTest : public FormsFixture {
protected:
    ExtendedEditTest() {
        host.forms().SetEventHandler([this](vbhost::Control&, const std::string& procedure, std::span<int32_t>) {
            events.push_back(procedure + ":" + win16::GetWindowText(Get("XtdEd1").window));
        });
    }
    ~ExtendedEditTest() override {
        while (!host.forms().forms().empty()) host.forms().Unload(*host.forms().forms().back());
    }

    void LoadBox(const std::string& form = kForm) {
        Load(form);
        window = Get("XtdEd1").window;
    }

    // As pressing the Insert key sets the toggle.
    void SetInsertToggle(bool on) { machine.user().keyboard().table()[win16::VK_INSERT] = on ? win16::kKeyToggled : 0; }

    DWORD Send(WORD message, WORD wParam = 0, win16::LONG lParam = 0) {
        return static_cast<DWORD>(win16::SendMessage(window, message, wParam, lParam));
    }
    void Type(const std::string& characters) {
        for (char c : characters) Send(win16::WM_CHAR, static_cast<win16::BYTE>(c), 1);
    }
    // The text, with the caret alone at `caret` or a selection from `start` to `end`.
    void Start(const std::string& text, WORD start, WORD end) {
        win16::SetWindowText(window, text);
        Send(win16::EM_SETSEL, 0, static_cast<win16::LONG>(win16::MAKELONG(start, end)));
    }
    void Start(const std::string& text, WORD caret) { Start(text, caret, caret); }

    std::string Text() { return win16::GetWindowText(window); }
    size_t Beeps() { return machine.user().facts().beeps().size(); }
    WORD BlockWord(WORD offset) {
        return win16::FarReadWord(win16::FarAdvance(vbapi::HostDerefControl(Get("XtdEd1").handle), offset));
    }

    win16::HWND window = 0;
    std::vector<std::string> events;
};

TEST_F(ExtendedEditTest, CreationTurnsInsertOffAndSetsStartingValuesThatTheFormReplaces) {
    SetInsertToggle(true);
    LoadBox(R"(VERSION 1.00
Begin Form Form1
   Begin XtdEd XtdEd1
      NumsOnly = -1
   End
End
)");
    EXPECT_EQ(vudazo::KEYLOCKI(), 0);
    EXPECT_EQ(Property("XtdEd1", "ErrAlarm"), vbhost::PropertyValue(1));
    EXPECT_EQ(Property("XtdEd1", "InsertMode"), vbhost::PropertyValue(0));
    EXPECT_EQ(Property("XtdEd1", "ReadOnly"), vbhost::PropertyValue(0));
    EXPECT_EQ(Property("XtdEd1", "NumsOnly"), vbhost::PropertyValue(-1));  // assigned after WM_CREATE
    EXPECT_NE(win16::GetWindowLong(window, win16::GWL_STYLE) & win16::ES_MULTILINE, 0);
}

TEST_F(ExtendedEditTest, InsertModeFollowsTheToggleOnEveryMessage) {
    LoadBox();
    SetProperty("XtdEd1", "InsertMode", -1);
    EXPECT_EQ(BlockWord(4), 0xFFFF);
    Send(win16::EM_GETSEL);
    EXPECT_EQ(BlockWord(4), 0);
    SetInsertToggle(true);
    Send(win16::EM_GETSEL);
    EXPECT_EQ(BlockWord(4), 1);
    EXPECT_EQ(win16::FarReadWord(win16::MAKESEGPTR(host.library(), vudazo::DataSegment::kInsertFlag)), 1);
}

TEST_F(ExtendedEditTest, TypedCharactersAreCheckedAgainstTheListOrTheDigitTest) {
    struct Case {
        const char* name;
        std::string badCharList;
        int32_t numsOnly;
        int32_t errAlarm;
        char typed;
        std::string text;  // after typing at the end of "12"
        size_t beeps;
    };
    const Case cases[] = {
        {"listed", "abc", 0, 1, 'b', "12", 1},
        {"not listed", "abc", 0, 1, 'd', "12d", 0},
        {"listed above 0x7F", "\xE9", 0, 1, '\xE9', "12", 1},
        {"list replaces digits", "x", -1, 1, 'q', "12q", 0},
        {"list with digits", "x", -1, 1, 'x', "12", 1},
        {"digit", "", -1, 1, '7', "127", 0},
        {"letter", "", -1, 1, 'a', "12", 1},
        {"below the digits", "", -1, 1, '/', "12", 1},
        {"above the digits", "", -1, 1, ':', "12", 1},
        {"silent", "", -1, 0, 'a', "12", 0},
        {"alarm True", "", -1, -1, 'a', "12", 1},
        {"backspace among digits", "", -1, 1, '\b', "1", 0},
        {"no rule", "", 0, 1, 'a', "12a", 0},
    };
    LoadBox();
    SetInsertToggle(true);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SetProperty("XtdEd1", "BadCharList", each.badCharList);
        SetProperty("XtdEd1", "NumsOnly", each.numsOnly);
        SetProperty("XtdEd1", "ErrAlarm", each.errAlarm);
        Start("12", 2);
        size_t before = Beeps();
        Type(std::string(1, each.typed));
        EXPECT_EQ(Text(), each.text);
        EXPECT_EQ(Beeps() - before, each.beeps);
    }
}

TEST_F(ExtendedEditTest, WithInsertOffCharactersTypeOverTheText) {
    struct Case {
        const char* name;
        WORD start, end;
        std::string typed;
        std::string text;
        WORD caret;
    };
    const Case cases[] = {
        {"one", 1, 1, "x", "axcde", 2},
        {"several", 1, 1, "xyz", "axyze", 4},
        {"past the end", 4, 4, "xyz", "abcdxyz", 7},
        {"a selection", 1, 4, "x", "axe", 2},
        {"a full stop", 1, 1, ".", "a.cde", 2},
        {"backspace deletes", 1, 1, "\b", "bcde", 0},
        {"escape is no character", 1, 1, "\x1B", "abcde", 1},
        {"nor is a control letter", 1, 1, "\x01", "abcde", 1},
        {"enter breaks the line", 1, 1, "\r", "a\r\nbcde", 3},
    };
    LoadBox();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Start("abcde", each.start, each.end);
        Type(each.typed);
        EXPECT_EQ(Text(), each.text);
        EXPECT_EQ(Send(win16::EM_GETSEL), win16::MAKELONG(each.caret, each.caret));
    }
}

TEST_F(ExtendedEditTest, MaxSizeLimitsTheCaretWhenTypingOverAlone) {
    struct Case {
        const char* name;
        bool insert;
        int32_t maxSize;
        int32_t errAlarm;
        WORD start, end;
        std::string text;
        size_t beeps;
    };
    // MaxSize 5 over "abcdefg": the caret may stand at 5, not beyond.
    const Case cases[] = {
        {"at the limit", false, 5, 1, 5, 5, "abcdexg", 0},
        {"beyond", false, 5, 1, 6, 6, "abcdefg", 1},
        {"beyond, silent", false, 5, 0, 6, 6, "abcdefg", 0},
        {"beyond, alarm True", false, 5, -1, 6, 6, "abcdefg", 0},
        {"a selection beyond", false, 5, 1, 6, 7, "abcdefx", 0},
        {"inserting", true, 5, 1, 7, 7, "abcdefgx", 0},
        {"no limit", false, 0, 1, 7, 7, "abcdefgx", 0},
    };
    LoadBox();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SetInsertToggle(each.insert);
        SetProperty("XtdEd1", "MaxSize", each.maxSize);
        SetProperty("XtdEd1", "ErrAlarm", each.errAlarm);
        Start("abcdefg", each.start, each.end);
        size_t before = Beeps();
        Type("x");
        EXPECT_EQ(Text(), each.text);
        EXPECT_EQ(Beeps() - before, each.beeps);
    }
}

TEST_F(ExtendedEditTest, ChangingIsRaisedAfterEveryCharacterAndBeforeAnInsertedOne) {
    LoadBox();
    SetProperty("XtdEd1", "BadCharList", std::string("z"));
    Start("ab", 2);
    Type("cz");  // typed over at the end, then refused
    SetInsertToggle(true);
    Type("d");
    EXPECT_EQ(events, (std::vector<std::string>{"XtdEd1_Changing:abc", "XtdEd1_Changing:abc", "XtdEd1_Changing:abc",
                                                "XtdEd1_Changing:abcd"}));
}

TEST_F(ExtendedEditTest, ReadOnlyRefusesTypingAndTheClipboardWithABeepWhateverErrAlarmHolds) {
    LoadBox();
    Start("abcde", 1, 3);
    SetProperty("XtdEd1", "ErrAlarm", 0);
    SetProperty("XtdEd1", "ReadOnly", -1);
    machine.user().controls().SetClipboard("zz");
    for (WORD message : {win16::WM_CHAR, win16::WM_CUT, win16::WM_COPY, win16::WM_PASTE, win16::EM_SETSEL}) {
        SCOPED_TRACE(message);
        size_t before = Beeps();
        EXPECT_EQ(Send(message, 'x', 0), 1u);
        EXPECT_EQ(Beeps() - before, 1u);
    }
    EXPECT_EQ(Text(), "abcde");
    EXPECT_EQ(Send(win16::EM_GETSEL), win16::MAKELONG(1, 3));
    EXPECT_EQ(machine.user().controls().clipboard(), std::optional<std::string>("zz"));
    EXPECT_TRUE(events.empty());

    SetProperty("XtdEd1", "ReadOnly", 0);
    Send(win16::WM_COPY);
    EXPECT_EQ(machine.user().controls().clipboard(), std::optional<std::string>("bc"));
}

// The keys that edit the text by themselves, and the clear message, are refused as typing is.
TEST_F(ExtendedEditTest, ReadOnlyRefusesEveryChangeOfTheTextByKeyOrClear) {
    struct Case {
        const char* name;
        WORD message;
        WORD key;
        win16::BYTE modifier;  // held down, or 0
    };
    const Case cases[] = {
        {"Delete", win16::WM_KEYDOWN, win16::VK_DELETE, 0},
        {"Shift+Delete cuts", win16::WM_KEYDOWN, win16::VK_DELETE, win16::VK_SHIFT},
        {"Shift+Insert pastes", win16::WM_KEYDOWN, win16::VK_INSERT, win16::VK_SHIFT},
        {"Ctrl+Insert copies", win16::WM_KEYDOWN, win16::VK_INSERT, win16::VK_CONTROL},
        {"Backspace", win16::WM_CHAR, win16::VK_BACK, 0},
        {"clear", win16::WM_CLEAR, 0, 0},
    };
    LoadBox();
    SetProperty("XtdEd1", "ErrAlarm", 0);
    machine.user().controls().SetClipboard("zz");
    auto& keys = machine.user().keyboard().table();
    // The selection is made before ReadOnly refuses making one.
    auto startReadOnly = [&](WORD caret) {
        SetProperty("XtdEd1", "ReadOnly", 0);
        Start("abcde", 1, caret);
        SetProperty("XtdEd1", "ReadOnly", -1);
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        for (WORD caret : {WORD{1}, WORD{3}}) {  // alone, and the end of a selection
            startReadOnly(caret);
            if (each.modifier != 0) keys[each.modifier] = win16::kKeyDown;
            size_t before = Beeps();
            EXPECT_EQ(Send(each.message, each.key, 1), 1u);
            keys[each.modifier] = 0;
            EXPECT_EQ(Text(), "abcde");
            EXPECT_EQ(machine.user().controls().clipboard(), std::optional<std::string>("zz"));
            EXPECT_EQ(Beeps() - before, 1u);
        }
    }

    // Moving the caret changes nothing and goes through.
    startReadOnly(1);
    Send(win16::WM_KEYDOWN, win16::VK_RIGHT, 1);
    EXPECT_EQ(Send(win16::EM_GETSEL), win16::MAKELONG(2, 2));
    SetProperty("XtdEd1", "ReadOnly", 0);
    Send(win16::WM_KEYDOWN, win16::VK_DELETE, 1);
    EXPECT_EQ(Text(), "abde");
}

TEST_F(ExtendedEditTest, MinValMaxValAndMultiLineAreOnlyStored) {
    LoadBox(R"(VERSION 1.00
Begin Form Form1
   Begin XtdEd XtdEd1
      MinVal = -5
      MaxVal = 70000
   End
End
)");
    EXPECT_EQ(win16::FarReadDword(win16::FarAdvance(vbapi::HostDerefControl(Get("XtdEd1").handle), 16)), 0xFFFFFFFBu);
    EXPECT_EQ(win16::FarReadDword(win16::FarAdvance(vbapi::HostDerefControl(Get("XtdEd1").handle), 20)), 70000u);
    SetProperty("XtdEd1", "NumsOnly", -1);
    Type("99");  // out of range, taken all the same
    EXPECT_EQ(Text(), "99");

    // Reported with the property-changed message, which the edit control ignores: the box stays multi-line.
    SetProperty("XtdEd1", "MultiLine", -1);
    EXPECT_EQ(BlockWord(14), 0xFFFF);
    SetProperty("XtdEd1", "MultiLine", 0);
    EXPECT_EQ(BlockWord(14), 0);
    EXPECT_NE(win16::GetWindowLong(window, win16::GWL_STYLE) & win16::ES_MULTILINE, 0);
    SetProperty("XtdEd1", "NumsOnly", 0);
    SetInsertToggle(true);
    Type("\r7");
    EXPECT_EQ(Text(), "99\r\n7");
}

}  // namespace
