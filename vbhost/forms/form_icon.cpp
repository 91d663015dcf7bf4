// A minimized form shows its Icon where Windows 3.1 puts a minimized window's icon; a form without
// one shows a small window of the host's own drawing.
#include "vbhost/forms/forms.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/shapes.h"
#include "win16/user/system_facts.h"

namespace vbhost {

namespace {

void PaintDefaultIcon(win16::HDC dc) {
    const win16::INT16 side = win16::GetSystemMetrics(win16::SM_CXICON);
    win16::HBRUSH white = win16::CreateSolidBrush(0xFFFFFF);
    win16::HGDIOBJ previous = win16::SelectObject(dc, white);
    win16::Rectangle(dc, 2, 4, static_cast<win16::INT16>(side - 2), static_cast<win16::INT16>(side - 4));
    win16::SelectObject(dc, previous);
    win16::DeleteObject(white);
    win16::HBRUSH caption = win16::CreateSolidBrush(win16::GetSysColor(win16::COLOR_ACTIVECAPTION));
    win16::FillRect(dc, win16::RECT{3, 5, static_cast<win16::INT16>(side - 3), 10}, caption);
    win16::DeleteObject(caption);
}

}  // namespace

void Forms::PaintIcon(Control& form, win16::HDC dc) {
    const auto icon = static_cast<int16_t>(StoredNumber(form, "Icon"));
    if (pictures_.Find(icon) != nullptr) pictures_.Draw(icon, dc, 0, 0);
    else PaintDefaultIcon(dc);
}

}  // namespace vbhost
