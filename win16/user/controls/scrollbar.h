// The "scrollbar" class: a horizontal or vertical (SBS_VERT) bar with an arrow at each end, the
// page areas between them and a box that shows the position within the range and can be dragged.
// It moves nothing itself: it tells its parent with WM_HSCROLL or WM_VSCROLL, the SB_ code in
// wParam and the position in the low word of lParam with the bar's own window in the high word,
// and the parent sets the new position. An arrow or page area held down repeats its step.
#pragma once
#include <utility>

#include "win16/types.h"

namespace win16 {

constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;

constexpr INT16 SB_HORZ = 0;
constexpr INT16 SB_VERT = 1;
constexpr INT16 SB_CTL = 2;

constexpr WORD SB_LINEUP = 0;
constexpr WORD SB_LINEDOWN = 1;
constexpr WORD SB_PAGEUP = 2;
constexpr WORD SB_PAGEDOWN = 3;
constexpr WORD SB_THUMBPOSITION = 4;
constexpr WORD SB_THUMBTRACK = 5;
constexpr WORD SB_TOP = 6;
constexpr WORD SB_BOTTOM = 7;
constexpr WORD SB_ENDSCROLL = 8;

enum class ScrollPart { None, LineUp, PageUp, Box, PageDown, LineDown };

struct ScrollBarState {
    // A scroll bar control starts with the empty range 0 to 0, and shows no box for it.
    INT16 minimum = 0;
    INT16 maximum = 0;
    INT16 position = 0;
    ScrollPart held = ScrollPart::None;
    // While the box is dragged: where it is drawn, and where the pointer took hold of it.
    INT16 trackPosition = 0;
    int grip = 0;
    // Where the held button's pointer is along the bar, for the repeats of an arrow or page step.
    int pointer = 0;
};

LRESULT ScrollBarProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The Windows API. SB_CTL acts on a scroll bar control; SB_HORZ and SB_VERT on the bar that a
// control keeps as its own window scroll bar (a list box's), and on nothing for other windows.
void SetScrollRange(HWND window, INT16 bar, INT16 minimum, INT16 maximum, BOOL redraw);
// `minimum` and `maximum`: far pointers to an Integer each.
void GetScrollRange(HWND window, INT16 bar, SEGPTR minimum, SEGPTR maximum);
std::pair<INT16, INT16> GetScrollRange(HWND window, INT16 bar);
// The position is kept within the range; returns the previous one.
INT16 SetScrollPos(HWND window, INT16 bar, INT16 position, BOOL redraw);
INT16 GetScrollPos(HWND window, INT16 bar);

}  // namespace win16
