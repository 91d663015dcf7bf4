// The "edit" class: a box of text that a person types into, single-line or multi-line
// (ES_MULTILINE, lines parted by CR LF and, without ES_AUTOHSCROLL, broken between words to fit
// the box's width), with a caret, a selection shown in the highlight
// colours, a length limit, password characters (ES_PASSWORD) and cut, copy and paste through the
// machine's text clipboard. Its text is the window text.
#pragma once
#include <array>

#include "win16/types.h"

namespace win16 {

constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_READONLY = 0x0800;

constexpr UINT EM_GETSEL = 0x0400;
constexpr UINT EM_SETSEL = 0x0401;
constexpr UINT EM_GETLINECOUNT = 0x040A;
constexpr UINT EM_LINEINDEX = 0x040B;
constexpr UINT EM_LINELENGTH = 0x0411;
constexpr UINT EM_REPLACESEL = 0x0412;
constexpr UINT EM_LIMITTEXT = 0x0415;
constexpr UINT EM_SETPASSWORDCHAR = 0x041C;
constexpr UINT WM_CLEAR = 0x0303;

struct EditState {
    // The selection runs from the anchor to the caret, either way round.
    WORD anchor = 0;
    WORD caret = 0;
    // Windows 3.x's limit for an edit control that was given none.
    WORD limit = 30000;
    BYTE passwordCharacter = '*';
    // What is scrolled out of sight: the first line shown, and pixels at the left.
    WORD topLine = 0;
    INT16 scrolledX = 0;
    bool selecting = false;  // the mouse button is held over the box
    // Each character's advance in the box's font, measured when first needed; -1 until then.
    std::array<INT16, 256> advances = UnmeasuredAdvances();

    static std::array<INT16, 256> UnmeasuredAdvances() {
        std::array<INT16, 256> unmeasured;
        unmeasured.fill(-1);
        return unmeasured;
    }
};

LRESULT EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win16
