// The extended edit control: an "edit" window that checks each typed character before the edit
// control sees it, and types over the text while the keyboard's Insert toggle is off.
#include "vudazo/controls/controls.h"

#include <cstddef>

#include "vbapi/host_services.h"
#include "vbapi/private_data.h"
#include "vudazo/controls/extended_edit_class.h"
#include "vudazo/frame/data_segment.h"
#include "vudazo/system/keyboard_locks.h"
#include "win16/kernel/caller_stack.h"
#include "win16/kernel/lstr.h"
#include "win16/memory/far_memory.h"
#include "win16/user/controls/edit.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/system_facts.h"

namespace vudazo {

namespace {

constexpr auto kChangingEvent = static_cast<INT16>(kXtdEdMembers.EventNumber("Changing"));
constexpr LONG kRefused = 1;

// The properties that decide what becomes of a typed character.
struct CharacterRules {
    WORD errAlarm;
    WORD maxSize;
    PropertyText badCharList;
    WORD numsOnly;
};

WORD InsertFlag() { return ReadGlobalWord(DataSegment::kInsertFlag); }
void SetInsertFlag(WORD value) { WriteGlobalWord(DataSegment::kInsertFlag, value); }

// False for a handle the host does not know: it has no block, so its messages only go on.
bool FollowInsertToggle(ControlHandle control) {
    SEGPTR block = HostDerefControl(control);
    SetInsertFlag(KEYLOCKI() != 0 ? 1 : 0);
    if (block == 0) return false;
    WriteField(block, offsetof(XtdEdData, InsertMode), InsertFlag());
    return true;
}

// The list, when it holds anything, replaces the digit test. Backspace is spared the digit test so
// that a digits-only box can still be corrected.
bool Refused(const CharacterRules& rules, BYTE c) {
    SEGPTR list = HostDerefPropertyText(rules.badCharList);
    INT16 length = win16::lstrlen(list);
    if (length > 0) {
        for (BYTE listed : win16::FarBytes(list, static_cast<DWORD>(length)))
            if (listed == c) return true;
        return false;
    }
    if (rules.numsOnly == 0 || c == win16::VK_BACK) return false;
    return c < '0' || c > '9';
}

// With the caret alone, the character after it is selected so the new one takes its place; past
// MaxSize nothing is typed.
LONG TypeOver(const CharacterRules& rules, WORD window, BYTE c) {
    auto selection = static_cast<DWORD>(win16::SendMessage(window, win16::EM_GETSEL, 0, 0));
    WORD start = win16::LOWORD(selection);
    if (start == win16::HIWORD(selection)) {
        if (rules.maxSize != 0 && start > rules.maxSize) {
            // Only the value 1 that creation sets beeps here; True (-1) refuses silently.
            if (rules.errAlarm == 1) win16::MessageBeep(0);
            return kRefused;
        }
        win16::SendMessage(window, win16::EM_SETSEL, 0,
                           static_cast<LONG>(win16::MAKELONG(start, static_cast<WORD>(start + 1))));
    }
    win16::StackLocal typed(2);
    win16::FarWriteByte(typed.address(), c);
    win16::FarWriteByte(win16::FarAdvance(typed.address(), 1), 0);
    win16::SendMessage(window, win16::EM_REPLACESEL, 0, static_cast<LONG>(typed.address()));
    return 0;
}

LONG ProcessXtdEdChar(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    auto c = static_cast<BYTE>(wParam);
    const auto edit = win16::FarReadRecord<XtdEdData>(HostDerefControl(control));
    SetInsertFlag(edit.InsertMode);
    CharacterRules rules{edit.ErrAlarm, edit.MaxSize, edit.BadCharList, edit.NumsOnly};
    if (Refused(rules, c)) {
        if (rules.errAlarm != 0) win16::MessageBeep(0);
        return kRefused;
    }
    if (InsertFlag() != 0) {
        HostFireEvent(control, kChangingEvent, 0);
        return HostDefControlProc(control, window, message, wParam, lParam);
    }
    // A control character is no character of the text: the edit control deletes with Backspace,
    // breaks the line with Enter, acts on the clipboard's control letters and ignores the rest.
    if (c < ' ') return HostDefControlProc(control, window, message, wParam, lParam);
    return TypeOver(rules, window, c);
}

void OnCreate(ControlHandle control) {
    KBINSOFF();
    SEGPTR block = HostDerefControl(control);
    WriteField(block, offsetof(XtdEdData, InsertMode), WORD{0});
    WriteField(block, offsetof(XtdEdData, ErrAlarm), WORD{1});
    WriteField(block, offsetof(XtdEdData, NumsOnly), WORD{0});
    WriteField(block, offsetof(XtdEdData, ReadOnly), WORD{0});
}

bool ReadOnly(ControlHandle control) {
    return win16::FarReadRecord<XtdEdData>(HostDerefControl(control)).ReadOnly != 0;
}

// Delete, and Delete or Insert with Shift (a cut, a paste), and Insert with Control (a copy): keys
// that the edit control acts on by themselves.
bool EditingKey(WORD key) {
    if (key == win16::VK_DELETE) return true;
    return key == win16::VK_INSERT &&
           (win16::GetKeyState(win16::VK_SHIFT) < 0 || win16::GetKeyState(win16::VK_CONTROL) < 0);
}

// What would change the text, select in it or use the clipboard.
bool RefusedWhenReadOnly(WORD message, WORD wParam) {
    switch (message) {
    case win16::WM_CHAR:
    case win16::WM_CUT:
    case win16::WM_COPY:
    case win16::WM_PASTE:
    case win16::WM_CLEAR:
    case win16::EM_SETSEL: return true;
    case win16::WM_KEYDOWN: return EditingKey(wParam);
    default: return false;
    }
}

}  // namespace

// Read-only refusals beep whatever ErrAlarm holds.
LONG ECOCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    if (!FollowInsertToggle(control)) return HostDefControlProc(control, window, message, wParam, lParam);
    if (message == win16::WM_CREATE) OnCreate(control);
    if (RefusedWhenReadOnly(message, wParam) && ReadOnly(control)) {
        win16::MessageBeep(0);
        return kRefused;
    }
    if (message != win16::WM_CHAR) return HostDefControlProc(control, window, message, wParam, lParam);
    LONG result = ProcessXtdEdChar(control, window, message, wParam, lParam);
    HostFireEvent(control, kChangingEvent, 0);
    return result;
}

}  // namespace vudazo
