// A window minimized to an icon at the bottom of the screen (of its parent's client area for a
// child), with its title under it, or maximized to fill the screen (the parent's client area) with
// its frame beyond the edges, and restored to where it was before. WM_SIZE tells the window which
// it has become.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr INT16 SW_SHOWMINIMIZED = 2;
constexpr INT16 SW_SHOWMAXIMIZED = 3;
constexpr INT16 SW_MAXIMIZE = 3;
constexpr INT16 SW_MINIMIZE = 6;
constexpr INT16 SW_SHOWMINNOACTIVE = 7;
constexpr INT16 SW_RESTORE = 9;

constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);

// For ShowWindow: minimizes, maximizes or restores the window as the command asks.
void ApplyPlacement(HWND window, INT16 command);
// The active look has changed: the caption, or a minimized window's title.
void ShowActivation(HWND window);
// A minimized window that goes takes its title with it.
void DestroyIconTitle(HWND window);
// A minimized window that moves takes its title along.
void MoveIconTitle(HWND window);

}  // namespace win16
