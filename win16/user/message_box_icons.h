// The four icons a message box shows beside its text, 32 pixels square: the stop sign, the
// question mark, the exclamation mark and the information sign.
#pragma once
#include "win16/types.h"
#include "win16/user/system_facts.h"

namespace win16 {

constexpr UINT MB_ICONMASK = 0x00F0;

constexpr INT16 kMessageIconSize = 32;

// `icon`: one of the MB_ICON values; anything else draws nothing.
void DrawMessageIcon(HDC dc, INT16 left, INT16 top, UINT icon);

}  // namespace win16
