#include "vbhost/forms/control_device_contexts.h"

#include <algorithm>
#include <initializer_list>

#include "vbhost/forms/drawing_objects.h"
#include "vbhost/forms/forms.h"
#include "vbhost/forms/persistent_image.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/pixels.h"
#include "win16/gdi/text.h"
#include "win16/user/painting.h"

namespace vbhost {

namespace {

enum Setting : size_t { kFore, kBack, kTransparent, kDrawMode, kDrawWidth, kDrawStyle, kFillColour, kFillStyle };

std::array<int32_t, 8> SettingsOf(const Control& control) {
    auto number = [&](std::string_view name) { return StoredNumber(control, name); };
    return {number("ForeColor"), number("BackColor"), number("FontTransparent"), number("DrawMode"),
            number("DrawWidth"), number("DrawStyle"), number("FillColor"),       number("FillStyle")};
}

// Selects the new object and deletes the one the host made before.
template <typename Handle>
void Replace(win16::HDC dc, Handle& made, Handle replacement, win16::HGDIOBJ otherwise) {
    win16::SelectObject(dc, replacement != 0 ? replacement : otherwise);
    if (made != 0) win16::DeleteObject(made);
    made = replacement;
}

}  // namespace

void SelectControlSettings(KeptContext& kept, const Control& control, const win16::LOGFONT& font) {
    const std::array<int32_t, 8> now = SettingsOf(control);
    auto changed = [&](std::initializer_list<Setting> settings) {
        return !kept.selected ||
               std::ranges::any_of(settings, [&](Setting each) { return now[each] != kept.settingsMadeFor[each]; });
    };
    const win16::HDC dc = kept.dc;
    if (!kept.selected || font != kept.fontMadeFor)
        Replace(dc, kept.font, win16::CreateFontIndirect(font), win16::GetStockObject(win16::SYSTEM_FONT));
    auto colour = [&](Setting setting) { return static_cast<win16::COLORREF>(now[setting]) & 0x00FFFFFF; };
    if (changed({kFore})) win16::SetTextColor(dc, colour(kFore));
    if (changed({kBack})) win16::SetBkColor(dc, colour(kBack));
    if (changed({kTransparent})) win16::SetBkMode(dc, now[kTransparent] != 0 ? win16::TRANSPARENT : win16::OPAQUE);
    if (changed({kDrawMode})) win16::SetROP2(dc, static_cast<win16::INT16>(now[kDrawMode]));
    if (changed({kFore, kDrawWidth, kDrawStyle}))
        Replace(dc, kept.pen,
                CreateDrawStylePen(static_cast<int16_t>(now[kDrawStyle]), static_cast<int16_t>(now[kDrawWidth]),
                                   colour(kFore)),
                win16::GetStockObject(win16::BLACK_PEN));
    if (changed({kFillColour, kFillStyle}))
        Replace(dc, kept.brush, CreateFillBrush(static_cast<int16_t>(now[kFillStyle]), colour(kFillColour)),
                win16::GetStockObject(win16::NULL_BRUSH));
    kept.fontMadeFor = font;
    kept.settingsMadeFor = now;
    kept.selected = true;
}

void ReleaseKeptObjects(KeptContext& kept) {
    Replace(kept.dc, kept.font, win16::HFONT{0}, win16::GetStockObject(win16::SYSTEM_FONT));
    Replace(kept.dc, kept.pen, win16::HPEN{0}, win16::GetStockObject(win16::BLACK_PEN));
    Replace(kept.dc, kept.brush, win16::HBRUSH{0}, win16::GetStockObject(win16::WHITE_BRUSH));
    kept.selected = false;
}

// A window's context is aimed at the window as it lies now each time it is read; one the program
// deleted is made again.
win16::HDC Forms::DeviceContextOf(Control& control) {
    KeptContext* kept = &control.imageContext;
    if (DrawsWithAutoRedraw(control)) {
        PersistentImage(control, pictures_);
    } else {
        kept = &control.windowContext;
        if (kept->dc == 0 || win16::AimDC(control.window, kept->dc) == 0) {
            ReleaseKeptObjects(*kept);
            kept->dc = win16::GetDC(control.window);
        }
    }
    SelectControlSettings(*kept, control, FontOf(control));
    return kept->dc;
}

}  // namespace vbhost
