// DrawText: text laid out in a rectangle, as Windows 3.x formats it, each line drawn as TextOut
// draws it. An ampersand underlines the character after it ("&&" shows one ampersand) unless
// DT_NOPREFIX; without DT_SINGLELINE the text breaks at CR, LF and CR LF, and with DT_WORDBREAK
// also before a word that would pass the right edge (a word wider than the rectangle keeps a
// line to itself); DT_VCENTER and DT_BOTTOM place a single line; the text is clipped to the
// rectangle unless DT_NOCLIP.
#include <algorithm>
#include <string>
#include <vector>

#include "win16/gdi/gdi_system.h"
#include "win16/gdi/text.h"
#include "win16/gdi/text_drawing.h"
#include "win16/machine.h"

namespace win16 {

namespace {

// Characters to show, each with whether it is underlined.
struct Shown {
    std::string text;
    std::vector<BYTE> underlined;  // 1 where underlined

    void Add(char c, bool underline) {
        text.push_back(c);
        underlined.push_back(underline ? 1 : 0);
    }
    Shown Slice(size_t from, size_t to) const {
        return {text.substr(from, to - from),
                {underlined.begin() + static_cast<std::ptrdiff_t>(from),
                 underlined.begin() + static_cast<std::ptrdiff_t>(to)}};
    }
};

Shown WithoutPrefixes(std::string_view text, bool prefixes) {
    Shown shown;
    bool underlineNext = false;
    for (char c : text) {
        if (prefixes && c == '&' && !underlineNext) {
            underlineNext = true;
            continue;
        }
        shown.Add(c, underlineNext && c != '&');
        underlineNext = false;
    }
    return shown;
}

// The text's lines at CR, LF and CR LF; a break at the very end starts no further line, and an
// empty text is one empty line.
std::vector<Shown> SplitLines(const Shown& shown) {
    std::vector<Shown> lines;
    size_t start = 0;
    for (size_t i = 0; i < shown.text.size(); ++i) {
        char c = shown.text[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(shown.Slice(start, i));
        if (c == '\r' && i + 1 < shown.text.size() && shown.text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < shown.text.size() || lines.empty()) lines.push_back(shown.Slice(start, shown.text.size()));
    return lines;
}

// One line broken before each word that would pass `width`; spaces at a break are not shown.
void BreakWords(const Shown& line, RealisedFont& font, int width, std::vector<Shown>& out) {
    const std::string& text = line.text;
    size_t start = 0;
    while (true) {
        size_t end = start;  // the end of the last word that fits
        size_t at = start;
        while (at < text.size()) {
            size_t wordEnd = text.find(' ', at);
            if (wordEnd == std::string::npos) wordEnd = text.size();
            if (end > start && TextWidth(font, std::string_view(text).substr(start, wordEnd - start)) > width) break;
            end = wordEnd;
            at = text.find_first_not_of(' ', wordEnd);
            if (at == std::string::npos) at = text.size();
        }
        out.push_back(line.Slice(start, end));
        if (at >= text.size()) return;
        start = at;
    }
}

std::vector<Shown> Lines(std::string_view text, WORD format, RealisedFont& font, int width) {
    Shown shown = WithoutPrefixes(text, (format & DT_NOPREFIX) == 0);
    if ((format & DT_SINGLELINE) != 0) return {shown};
    std::vector<Shown> lines;
    for (const Shown& line : SplitLines(shown)) {
        if ((format & DT_WORDBREAK) != 0) {
            BreakWords(line, font, width, lines);
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

int LineX(const RECT& rect, WORD format, int lineWidth) {
    if ((format & DT_CENTER) != 0) return (rect.left + rect.right - lineWidth) / 2;
    if ((format & DT_RIGHT) != 0) return rect.right - lineWidth;
    return rect.left;
}

int FirstLineY(const RECT& rect, WORD format, int textHeight) {
    if ((format & DT_SINGLELINE) == 0) return rect.top;
    if ((format & DT_VCENTER) != 0) return (rect.top + rect.bottom - textHeight) / 2;
    if ((format & DT_BOTTOM) != 0) return rect.bottom - textHeight;
    return rect.top;
}

}  // namespace

INT16 DrawText(HDC dc, SEGPTR text, INT16 count, SEGPTR rect, WORD format) {
    RECT area = ReadRect(rect);
    INT16 height = DrawText(dc, ReadText(text, count), area, format);
    if ((format & DT_CALCRECT) != 0) WriteRect(rect, area);
    return height;
}

INT16 DrawText(HDC dc, std::string_view text, RECT& rect, WORD format) {
    Gdi& gdi = Machine::Current().gdi();
    const DeviceContext* context = gdi.contexts().Find(dc);
    if (context == nullptr) return 0;
    RealisedFont& font = gdi.SelectedFont(*context);
    const FontMetrics& m = font.metrics();
    const int lineHeight = m.height + ((format & DT_EXTERNALLEADING) != 0 ? m.externalLeading : 0);
    const std::vector<Shown> lines = Lines(text, format, font, rect.right - rect.left);
    const int textHeight = lineHeight * static_cast<int>(lines.size());
    if ((format & DT_CALCRECT) != 0) {
        int widest = 0;
        for (const Shown& line : lines) widest = std::max(widest, TextWidth(font, line.text));
        rect.right = static_cast<INT16>(rect.left + widest);
        rect.bottom = static_cast<INT16>(rect.top + textHeight);
        return static_cast<INT16>(textHeight);
    }
    Canvas canvas(*context);
    if ((format & DT_NOCLIP) == 0) canvas.ClipTo(ToPixelRect(rect));
    int y = FirstLineY(rect, format, textHeight);
    for (const Shown& line : lines) {
        std::vector<int> advances = Advances(font, line.text);
        int width = 0;
        for (int advance : advances) width += advance;
        DrawRun(canvas, *context, font, LineX(rect, format, width), y, line.text, advances, line.underlined);
        y += lineHeight;
    }
    return static_cast<INT16>(textHeight);
}

}  // namespace win16
