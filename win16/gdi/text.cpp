#include "win16/gdi/text.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "win16/gdi/gdi_system.h"
#include "win16/gdi/text_drawing.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {

void Underline(Canvas& canvas, const FontMetrics& m, int x, int width, int baseline, COLORREF colour) {
    canvas.Fill({x, baseline + m.underlineTop, x + width, baseline + m.underlineTop + m.underlineThickness}, colour);
}

void DrawGlyph(Canvas& canvas, const Glyph& glyph, int penX, int baseline, COLORREF colour) {
    for (int row = 0; row < glyph.rows; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            if (glyph.Inked(column, row)) canvas.Plot(penX + glyph.left + column, baseline - glyph.top + row, colour);
        }
    }
}

}  // namespace

std::vector<int> Advances(RealisedFont& font, std::string_view text, std::span<const INT16> dx) {
    std::vector<int> advances(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        advances[i] = i < dx.size() ? dx[i] : font.GlyphOf(static_cast<BYTE>(text[i])).advance;
    }
    return advances;
}

int TextWidth(RealisedFont& font, std::string_view text) {
    auto advances = Advances(font, text);
    return std::accumulate(advances.begin(), advances.end(), 0);
}

void DrawRun(Canvas& canvas, const DeviceContext& context, RealisedFont& font, int x, int y, std::string_view text,
             std::span<const int> advances, std::span<const BYTE> underlined) {
    const FontMetrics& m = font.metrics();
    const int width = std::accumulate(advances.begin(), advances.end(), 0);
    if (context.backgroundMode == OPAQUE) canvas.Fill({x, y, x + width, y + m.height}, context.backgroundColour);
    const int baseline = y + m.ascent;
    int penX = x;
    for (size_t i = 0; i < text.size(); ++i) {
        DrawGlyph(canvas, font.GlyphOf(static_cast<BYTE>(text[i])), penX, baseline, context.textColour);
        if (i < underlined.size() && underlined[i] != 0) {
            Underline(canvas, m, penX, advances[i], baseline, context.textColour);
        }
        penX += advances[i];
    }
    if (m.underline != 0) Underline(canvas, m, x, width, baseline, context.textColour);
    if (m.strikeOut != 0) {
        const int top = baseline - m.strikeOutTop;
        canvas.Fill({x, top, x + width, top + m.strikeOutThickness}, context.textColour);
    }
}

std::string_view ReadText(SEGPTR text, INT16 count) {
    if (count == 0) return {};
    std::span<BYTE> bytes;
    if (count > 0) {
        bytes = FarBytes(text, static_cast<DWORD>(count));
    } else {
        bytes = FarBytesToLimit(text);
        bytes = bytes.first(static_cast<size_t>(std::find(bytes.begin(), bytes.end(), BYTE{0}) - bytes.begin()));
    }
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    DeviceContext* context = FindContext(dc);
    if (context == nullptr) return kInvalidColour;
    return std::exchange(context->textColour, colour);
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    DeviceContext* context = FindContext(dc);
    if (context == nullptr) return kInvalidColour;
    return std::exchange(context->backgroundColour, colour);
}

INT16 SetBkMode(HDC dc, INT16 mode) {
    DeviceContext* context = FindContext(dc);
    if (context == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    return std::exchange(context->backgroundMode, mode);
}

COLORREF GetTextColor(HDC dc) {
    const DeviceContext* context = FindContext(dc);
    return context != nullptr ? context->textColour : kInvalidColour;
}

COLORREF GetBkColor(HDC dc) {
    const DeviceContext* context = FindContext(dc);
    return context != nullptr ? context->backgroundColour : kInvalidColour;
}

INT16 GetBkMode(HDC dc) {
    const DeviceContext* context = FindContext(dc);
    return context != nullptr ? context->backgroundMode : INT16{0};
}

BOOL TextOut(HDC dc, INT16 x, INT16 y, SEGPTR text, INT16 count) {
    return TextOut(dc, x, y, count > 0 ? ReadText(text, count) : std::string_view{});
}

BOOL TextOut(HDC dc, INT16 x, INT16 y, std::string_view text) { return ExtTextOut(dc, x, y, 0, nullptr, text); }

BOOL ExtTextOut(HDC dc, INT16 x, INT16 y, WORD options, SEGPTR rect, SEGPTR text, WORD count, SEGPTR dx) {
    std::string_view characters = ReadText(text, static_cast<INT16>(std::min<WORD>(count, 0x7FFF)));
    std::vector<INT16> advances;
    if (dx != 0 && !characters.empty()) {
        FarBytes(dx, static_cast<DWORD>(characters.size() * 2));
        for (size_t i = 0; i < characters.size(); ++i) {
            advances.push_back(static_cast<INT16>(FarReadWord(FarAdvance(dx, static_cast<WORD>(i * 2)))));
        }
    }
    if (rect == 0) return ExtTextOut(dc, x, y, options, nullptr, characters, advances);
    RECT area = ReadRect(rect);
    return ExtTextOut(dc, x, y, options, &area, characters, advances);
}

BOOL ExtTextOut(HDC dc, INT16 x, INT16 y, WORD options, const RECT* rect, std::string_view text,
                std::span<const INT16> dx) {
    Gdi& gdi = Machine::Current().gdi();
    const DeviceContext* context = gdi.contexts().Find(dc);
    if (context == nullptr) return 0;
    Canvas canvas(*context);
    if (rect != nullptr) {
        if ((options & ETO_OPAQUE) != 0) canvas.Fill(ToPixelRect(*rect), context->backgroundColour);
        if ((options & ETO_CLIPPED) != 0) canvas.ClipTo(ToPixelRect(*rect));
    }
    if (text.empty()) return 1;
    RealisedFont& font = gdi.SelectedFont(*context);
    DrawRun(canvas, *context, font, x, y, text, Advances(font, text, dx));
    return 1;
}

DWORD GetTextExtent(HDC dc, SEGPTR text, INT16 count) {
    return GetTextExtent(dc, count > 0 ? ReadText(text, count) : std::string_view{});
}

DWORD GetTextExtent(HDC dc, std::string_view text) {
    Gdi& gdi = Machine::Current().gdi();
    const DeviceContext* context = gdi.contexts().Find(dc);
    if (context == nullptr) return 0;
    RealisedFont& font = gdi.SelectedFont(*context);
    return MAKELONG(static_cast<WORD>(TextWidth(font, text)), static_cast<WORD>(font.metrics().height));
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC& tm) {
    Gdi& gdi = Machine::Current().gdi();
    const DeviceContext* context = gdi.contexts().Find(dc);
    if (context == nullptr) return 0;
    const FontMetrics& m = gdi.SelectedFont(*context).metrics();
    const INT16 pixelsPerInch = gdi.configuration().pixelsPerInch;
    tm = TEXTMETRIC{m.height,       m.ascent,     m.descent, m.internalLeading, m.externalLeading, m.averageWidth,
                    m.maximumWidth, m.weight,     m.italic,  m.underline,       m.strikeOut,       0x20,
                    0xFF,           0x80,         0x20,      m.pitchAndFamily,  m.charSet,         0,
                    pixelsPerInch,  pixelsPerInch};
    return 1;
}

BOOL GetTextMetrics(HDC dc, SEGPTR metrics) {
    TEXTMETRIC tm;
    if (GetTextMetrics(dc, tm) == 0) return 0;
    auto out = FarBytes(metrics, kTextMetricSize);
    auto word = [&out](size_t at, INT16 value) {
        out[at] = static_cast<BYTE>(value & 0xFF);
        out[at + 1] = static_cast<BYTE>((value >> 8) & 0xFF);
    };
    word(0, tm.tmHeight);
    word(2, tm.tmAscent);
    word(4, tm.tmDescent);
    word(6, tm.tmInternalLeading);
    word(8, tm.tmExternalLeading);
    word(10, tm.tmAveCharWidth);
    word(12, tm.tmMaxCharWidth);
    word(14, tm.tmWeight);
    const BYTE bytes[] = {tm.tmItalic,      tm.tmUnderlined, tm.tmStruckOut,      tm.tmFirstChar, tm.tmLastChar,
                          tm.tmDefaultChar, tm.tmBreakChar,  tm.tmPitchAndFamily, tm.tmCharSet};
    std::copy(std::begin(bytes), std::end(bytes), out.begin() + 16);
    word(25, tm.tmOverhang);
    word(27, tm.tmDigitizedAspectX);
    word(29, tm.tmDigitizedAspectY);
    return 1;
}

}  // namespace win16
