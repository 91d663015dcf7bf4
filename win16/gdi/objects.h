// GDI's drawing objects: pens, brushes and fonts, made by the program or stock, behind handles.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "win16/types.h"

namespace win16 {

// Stock object numbers (GetStockObject).
constexpr INT16 WHITE_BRUSH = 0;
constexpr INT16 LTGRAY_BRUSH = 1;
constexpr INT16 GRAY_BRUSH = 2;
constexpr INT16 DKGRAY_BRUSH = 3;
constexpr INT16 BLACK_BRUSH = 4;
constexpr INT16 NULL_BRUSH = 5;
constexpr INT16 HOLLOW_BRUSH = NULL_BRUSH;
constexpr INT16 WHITE_PEN = 6;
constexpr INT16 BLACK_PEN = 7;
constexpr INT16 NULL_PEN = 8;
constexpr INT16 OEM_FIXED_FONT = 10;
constexpr INT16 ANSI_FIXED_FONT = 11;
constexpr INT16 ANSI_VAR_FONT = 12;
constexpr INT16 SYSTEM_FONT = 13;
constexpr INT16 DEVICE_DEFAULT_FONT = 14;
constexpr INT16 SYSTEM_FIXED_FONT = 16;

// Pen styles.
constexpr INT16 PS_SOLID = 0;
constexpr INT16 PS_DASH = 1;
constexpr INT16 PS_DOT = 2;
constexpr INT16 PS_DASHDOT = 3;
constexpr INT16 PS_DASHDOTDOT = 4;
constexpr INT16 PS_NULL = 5;
constexpr INT16 PS_INSIDEFRAME = 6;

// Font weights, pitches and families.
constexpr INT16 FW_DONTCARE = 0;
constexpr INT16 FW_NORMAL = 400;
constexpr INT16 FW_SEMIBOLD = 600;
constexpr INT16 FW_BOLD = 700;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE OEM_CHARSET = 255;

constexpr int LF_FACESIZE = 32;

// As the program lays it out in memory: 50 bytes, words little-endian.
struct LOGFONT {
    INT16 lfHeight = 0;
    INT16 lfWidth = 0;
    INT16 lfEscapement = 0;
    INT16 lfOrientation = 0;
    INT16 lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    std::array<char, LF_FACESIZE> lfFaceName{};

    bool operator==(const LOGFONT&) const = default;
};
constexpr WORD kLogFontSize = 50;

struct Pen {
    INT16 style = PS_SOLID;
    INT16 width = 1;  // pixels, at least 1
    COLORREF colour = 0;
};

// Hatch styles (CreateHatchBrush).
constexpr INT16 HS_HORIZONTAL = 0;
constexpr INT16 HS_VERTICAL = 1;
constexpr INT16 HS_FDIAGONAL = 2;
constexpr INT16 HS_BDIAGONAL = 3;
constexpr INT16 HS_CROSS = 4;
constexpr INT16 HS_DIAGCROSS = 5;

// Brush styles (LOGBRUSH).
constexpr WORD BS_SOLID = 0;
constexpr WORD BS_HOLLOW = 1;
constexpr WORD BS_HATCHED = 2;
constexpr WORD BS_PATTERN = 3;

struct Brush {
    COLORREF colour = 0;
    bool hollow = false;  // draws nothing
    INT16 hatch = -1;     // a hatch style: lines in `colour` on 8 by 8 pixels, the rest background
    // A pattern brush's 8 by 8 pixels, row by row; empty for others.
    std::vector<COLORREF> pattern;

    // What it paints at a device pixel: its colour, or for a hatch's gaps none (kInvalidColour).
    COLORREF ColourAt(int x, int y) const;
};

class Framebuffer;

// A bitmap's pixels, shared with the device context it is selected into.
struct Bitmap {
    std::shared_ptr<Framebuffer> pixels;
    BYTE bitsPerPixel = 24;  // 1 for a monochrome bitmap, whose pixels are black or white
};

struct Font {
    LOGFONT logical;
};

// A metafile's header and records.
struct Metafile {
    std::vector<BYTE> bits;
};

using GdiObject = std::variant<Pen, Brush, Font, Bitmap, Metafile>;

// The handle table. Stock objects are made with it and can never be deleted.
class GdiObjects {
public:
    GdiObjects();

    HGDIOBJ Stock(INT16 number) const;
    HGDIOBJ Create(GdiObject object);
    // False for a handle that is no created object.
    bool Delete(HGDIOBJ handle);

    const GdiObject* Find(HGDIOBJ handle) const;
    // The one-pixel monochrome bitmap a memory device context starts with.
    HBITMAP DefaultBitmap() const { return defaultBitmap_; }
    // Objects the program made and has not deleted yet.
    int Live() const { return static_cast<int>(objects_.size()) - static_cast<int>(stockCount_); }

private:
    struct Entry {
        GdiObject object;
        bool stock = false;
    };

    HGDIOBJ Add(GdiObject object, bool stock);

    std::map<HGDIOBJ, Entry> objects_;
    std::array<HGDIOBJ, SYSTEM_FIXED_FONT + 1> stock_{};
    size_t stockCount_ = 0;
    HGDIOBJ next_;
    HBITMAP defaultBitmap_ = 0;
};

// The API, on the current machine.
HGDIOBJ GetStockObject(INT16 number);
HPEN CreatePen(INT16 style, INT16 width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
// 0 for a style outside HS_HORIZONTAL to HS_DIAGCROSS.
HBRUSH CreateHatchBrush(INT16 style, COLORREF colour);
// The top left 8 by 8 pixels of the bitmap (repeated where it is smaller); 0 for no bitmap.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
// `faceName`: a far pointer to zero-terminated text, or 0 for no name.
HFONT CreateFont(INT16 height, INT16 width, INT16 escapement, INT16 orientation, INT16 weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outputPrecision, BYTE clipPrecision, BYTE quality,
                 BYTE pitchAndFamily, SEGPTR faceName);
// `logFont`: a far pointer to a LOGFONT.
HFONT CreateFontIndirect(SEGPTR logFont);
HFONT CreateFontIndirect(const LOGFONT& logFont);
// The object of the same kind that was selected before, or 0 when either handle is unknown.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Refuses stock objects and objects selected into a device context.
BOOL DeleteObject(HGDIOBJ object);

// A face name as LOGFONT keeps it (cut to 31 characters).
std::array<char, LF_FACESIZE> FaceName(std::string_view name);
LOGFONT ReadLogFont(SEGPTR logFont);

}  // namespace win16
