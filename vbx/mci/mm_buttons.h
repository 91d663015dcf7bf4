// MMControl's buttons as they lie and look: the visible ones side by side (one above another
// when Orientation is 1) sharing the control's width, each a raised push button with its black
// glyph, grey and embossed while it takes no click, pushed in while held.
#pragma once
#include <vector>

#include "vbx/mci/mm_control_class.h"
#include "win16/types.h"

namespace vbx::mci {

struct ButtonPlace {
    int button;
    win16::RECT rect;
};

std::vector<ButtonPlace> LayOutButtons(const MmControlData& data, const win16::RECT& client);
// -1 where no button lies.
int ButtonAt(const MmControlData& data, const win16::RECT& client, win16::POINT point);

struct ButtonLook {
    bool enabled = false;
    bool pressed = false;
    bool focused = false;
};
void DrawButton(win16::HDC dc, int button, const win16::RECT& rect, const ButtonLook& look);

}  // namespace vbx::mci
