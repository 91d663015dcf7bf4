// Text output in the selected font: the colours and background mode of the device context,
// TextOut and ExtTextOut at a cell's top left corner, DrawText's formatting within a rectangle,
// and the measures of text and font.
#pragma once
#include <span>
#include <string_view>

#include "win16/types.h"

namespace win16 {

constexpr WORD ETO_OPAQUE = 0x0002;
constexpr WORD ETO_CLIPPED = 0x0004;

constexpr WORD DT_LEFT = 0x0000;
constexpr WORD DT_CENTER = 0x0001;
constexpr WORD DT_RIGHT = 0x0002;
constexpr WORD DT_VCENTER = 0x0004;
constexpr WORD DT_BOTTOM = 0x0008;
constexpr WORD DT_WORDBREAK = 0x0010;
constexpr WORD DT_SINGLELINE = 0x0020;
constexpr WORD DT_NOCLIP = 0x0100;
constexpr WORD DT_EXTERNALLEADING = 0x0200;
constexpr WORD DT_CALCRECT = 0x0400;
constexpr WORD DT_NOPREFIX = 0x0800;

// As the program lays it out in memory: 31 bytes.
struct TEXTMETRIC {
    INT16 tmHeight = 0;
    INT16 tmAscent = 0;
    INT16 tmDescent = 0;
    INT16 tmInternalLeading = 0;
    INT16 tmExternalLeading = 0;
    INT16 tmAveCharWidth = 0;
    INT16 tmMaxCharWidth = 0;
    INT16 tmWeight = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmFirstChar = 0;
    BYTE tmLastChar = 0;
    BYTE tmDefaultChar = 0;
    BYTE tmBreakChar = 0;
    BYTE tmPitchAndFamily = 0;
    BYTE tmCharSet = 0;
    INT16 tmOverhang = 0;
    INT16 tmDigitizedAspectX = 0;
    INT16 tmDigitizedAspectY = 0;
};
constexpr WORD kTextMetricSize = 31;

// Each returns the previous value (for an unknown device context: 0, or kInvalidColour for a colour).
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
// TRANSPARENT or OPAQUE; 0 and no change for any other mode.
INT16 SetBkMode(HDC dc, INT16 mode);
COLORREF GetTextColor(HDC dc);
COLORREF GetBkColor(HDC dc);
INT16 GetBkMode(HDC dc);

// `text`: a far pointer to `count` characters.
BOOL TextOut(HDC dc, INT16 x, INT16 y, SEGPTR text, INT16 count);
BOOL TextOut(HDC dc, INT16 x, INT16 y, std::string_view text);
// `rect` (0 for none) is opaqued with ETO_OPAQUE and clips the text with ETO_CLIPPED; `dx` (0
// for none) gives each character's advance as `count` words.
BOOL ExtTextOut(HDC dc, INT16 x, INT16 y, WORD options, SEGPTR rect, SEGPTR text, WORD count, SEGPTR dx);
BOOL ExtTextOut(HDC dc, INT16 x, INT16 y, WORD options, const RECT* rect, std::string_view text,
                std::span<const INT16> dx = {});
// `count` -1: the text is zero-terminated. Returns the height of the text; with DT_CALCRECT
// draws nothing and sets the rectangle's right and bottom to the text's extent.
INT16 DrawText(HDC dc, SEGPTR text, INT16 count, SEGPTR rect, WORD format);
INT16 DrawText(HDC dc, std::string_view text, RECT& rect, WORD format);
// The height in the high word and the width in the low word.
DWORD GetTextExtent(HDC dc, SEGPTR text, INT16 count);
DWORD GetTextExtent(HDC dc, std::string_view text);
// `metrics`: a far pointer to a TEXTMETRIC.
BOOL GetTextMetrics(HDC dc, SEGPTR metrics);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC& metrics);

}  // namespace win16
