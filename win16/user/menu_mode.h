// A menu open on the screen and taking the keyboard and the mouse, as Windows 3.1 works it: the
// menu bar entered with Alt or F10 (a title highlighted), with Alt and a title's letter (its menu
// dropped), or with a click on a title; the system menu with Alt+Space or the control-menu box;
// a popup menu anywhere with TrackPopupMenu. The arrow keys move through the titles and the
// items, Enter or an item's letter chooses, Escape steps back, Alt or F10 leaves; the mouse
// follows the items and a release over one chooses it, a click elsewhere leaves. Before a menu
// drops, its owner gets WM_INITMENUPOPUP; a choice is posted to the owner as WM_COMMAND with the
// item's id (WM_SYSCOMMAND for the system menu's).
#pragma once
#include "win16/types.h"
#include "win16/user/menus.h"

namespace win16 {

// The owner's bar, its title with that letter dropped (0: the first title highlighted only).
void EnterMenuBar(HWND owner, char letter);
// The owner's bar by a press of the mouse at a point of it.
void EnterMenuBarAt(HWND owner, POINT screen);
// The control-menu box's menu, dropped under it.
void EnterSystemMenu(HWND owner);

constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;

// Drops the menu at the point (its left end, middle or right end there as the flags say) and waits
// until it closes; the choice, if any, is posted.
BOOL TrackPopupMenu(HMENU menu, UINT flags, INT16 x, INT16 y, INT16 reserved, HWND owner, SEGPTR rect);
// Whether a menu is open now.
bool MenuIsOpen();

constexpr UINT WM_INITMENU = 0x0116;
constexpr UINT WM_INITMENUPOPUP = 0x0117;

}  // namespace win16
