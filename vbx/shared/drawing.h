// How the controls of these libraries draw: bevels lit from the top left, the black outline with its
// corners left out, captions raised or inset by a shading of one or two pixels, and small patterns
// of pixels such as the check box and the option button.
#pragma once
#include <span>
#include <string_view>

#include "vbapi/types.h"
#include "win16/types.h"

namespace vbx {

using win16::COLORREF;
using win16::HDC;
using win16::RECT;

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kDarkGrey = 0x808080;
constexpr COLORREF kLightGrey = 0xC0C0C0;

enum class Bevel : vbapi::BYTE { None = 0, Inset = 1, Raised = 2 };

// `width` pixels: the top and left edges in the light colour, the bottom and right in the shadow
// (the other way round for an inset bevel). The area shrinks by the bevel.
void DrawBevel(HDC dc, RECT& area, int width, Bevel bevel, COLORREF shadow);
// One black pixel round the area, which shrinks by it; with rounded corners the corner pixels stay
// as they were.
void DrawOutline(HDC dc, RECT& area, bool roundedCorners);
void FillArea(HDC dc, const RECT& area, COLORREF colour);

// Font3D: 0 none, 1 and 2 raised with light or heavy shading, 3 and 4 inset. `format` is
// DrawText's; the text is drawn transparently over what is there.
void DrawShadedText(HDC dc, std::string_view text, const RECT& area, vbapi::WORD format, vbapi::BYTE font3D,
                    COLORREF colour, COLORREF shadow);
// The wrapped text's height in the area's width.
int TextHeight(HDC dc, std::string_view text, const RECT& area, vbapi::WORD format);

// A pattern of rows: '#' in `colour`, any other character left alone.
void DrawPattern(HDC dc, win16::POINT origin, std::span<const std::string_view> rows, char mark, COLORREF colour);

// The shadow colour that ShadowColor names: 0 dark grey, 1 black.
constexpr COLORREF ShadowOf(vbapi::BYTE shadowColor) { return shadowColor == 1 ? kBlack : kDarkGrey; }

}  // namespace vbx
