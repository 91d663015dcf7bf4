// List boxes and combo boxes alike: a message goes as the list box's or as the combo box's of the
// same meaning.
#pragma once
#include <cstdint>

#include "vbhost/forms/control.h"

namespace vbhost {

bool IsList(const Control& control);
win16::LRESULT SendToList(const Control& control, win16::UINT listBoxMessage, win16::UINT comboBoxMessage,
                          win16::WPARAM wParam = 0, win16::LPARAM lParam = 0);
int16_t ItemCount(const Control& control);

}  // namespace vbhost
