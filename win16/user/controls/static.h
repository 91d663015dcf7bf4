// The "static" class: a text label, left-aligned, centred or right-aligned (SS_LEFT, SS_CENTER,
// SS_RIGHT), broken into lines at word boundaries.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
constexpr DWORD SS_NOPREFIX = 0x0080;

LRESULT StaticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win16
