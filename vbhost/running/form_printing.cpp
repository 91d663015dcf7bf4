#include "vbhost/running/form_printing.h"

#include <algorithm>

#include "vbhost/basic/print_layout.h"
#include "vbhost/running/twips.h"
#include "win16/gdi/device_contexts.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

using basic::PrintPiece;

// A device context over the control's client area with its font and colours, given back with it.
class PrintContext {
public:
    PrintContext(Forms& forms, const Control& control)
        : window_(control.window),
          dc_(win16::GetDC(window_)),
          font_(win16::CreateFontIndirect(forms.FontOf(control))),
          previous_(win16::SelectObject(dc_, font_)) {
        win16::SetTextColor(dc_, static_cast<win16::COLORREF>(StoredNumber(control, "ForeColor")));
        win16::SetBkMode(dc_, win16::TRANSPARENT);
    }
    ~PrintContext() {
        win16::SelectObject(dc_, previous_);
        win16::DeleteObject(font_);
        win16::ReleaseDC(window_, dc_);
    }
    PrintContext(const PrintContext&) = delete;
    PrintContext& operator=(const PrintContext&) = delete;

    win16::HDC dc() const { return dc_; }

private:
    win16::HWND window_;
    win16::HDC dc_;
    win16::HFONT font_;
    win16::HGDIOBJ previous_;
};

}  // namespace

void PrintOn(Forms& forms, Control& control, const basic::PrintList& list) {
    PrintContext context(forms, control);
    win16::HDC dc = context.dc();
    win16::TEXTMETRIC metrics;
    win16::GetTextMetrics(dc, metrics);
    const int32_t column = TwipsOf(std::max<int>(metrics.tmAveCharWidth, 1));
    const int32_t line = TwipsOf(metrics.tmHeight + metrics.tmExternalLeading);
    auto newLine = [&] {
        control.currentX = 0;
        control.currentY += static_cast<float>(line);
    };
    auto advance = [&](std::string_view text) {
        control.currentX += static_cast<float>(TwipsOf(win16::LOWORD(win16::GetTextExtent(dc, text))));
    };
    for (const PrintPiece& piece : list.pieces) {
        switch (piece.kind) {
        case PrintPiece::Kind::Text:
            win16::TextOut(dc, PixelsOf(control.currentX), PixelsOf(control.currentY), piece.text);
            advance(piece.text);
            break;
        case PrintPiece::Kind::NextZone: {
            const int32_t zone = column * basic::kPrintZoneWidth;
            control.currentX = static_cast<float>((static_cast<int32_t>(control.currentX) / zone + 1) * zone);
            break;
        }
        case PrintPiece::Kind::Column: {
            const auto wanted = static_cast<float>(column * (std::max<int16_t>(piece.count, 1) - 1));
            if (control.currentX > wanted) newLine();
            control.currentX = wanted;
            break;
        }
        case PrintPiece::Kind::Blanks:
            advance(std::string(static_cast<size_t>(std::max<int16_t>(piece.count, 0)), ' '));
            break;
        }
    }
    if (list.endsLine) newLine();
}

void ClearDrawing(Control& control) {
    win16::HDC dc = win16::GetDC(control.window);
    win16::HBRUSH brush = win16::CreateSolidBrush(static_cast<win16::COLORREF>(StoredNumber(control, "BackColor")));
    win16::FillRect(dc, win16::GetClientRect(control.window), brush);
    win16::DeleteObject(brush);
    win16::ReleaseDC(control.window, dc);
    control.currentX = 0;
    control.currentY = 0;
}

}  // namespace vbhost
