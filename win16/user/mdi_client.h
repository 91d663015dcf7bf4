// The MDI client ("MDICLIENT"): the part of a frame window where its document windows lie, in
// the application workspace's colour. One of its children is the active one, its caption drawn
// active while the frame is; the others are cascaded, tiled, and their icons lined up along the
// bottom on request. Each child is told when it becomes or stops being the active one.
#pragma once
#include <string_view>

#include "win16/types.h"

namespace win16 {

constexpr std::string_view kMdiClientClass = "MDICLIENT";

// wParam: nonzero for the child that becomes the active one, 0 for the one that stops.
constexpr UINT WM_MDIACTIVATE = 0x0222;

HWND CreateMdiClient(HWND frame, const RECT& place);
bool IsMdiClient(HWND window);
// The child of an MDI client that the window is or lies in; 0 for none.
HWND MdiChildOf(HWND window);

void MdiActivate(HWND client, HWND child);
HWND MdiActiveChild(HWND client);
// The next child after the active one comes forward (Ctrl+F6).
void MdiNext(HWND client);

void MdiCascade(HWND client);
// Horizontal: the children one above another, each the client's width; else side by side.
void MdiTile(HWND client, bool horizontal);
void MdiArrangeIcons(HWND client);

}  // namespace win16
