// The Color dialog of Windows 3.1 in the machine's windows: the 48 basic colours in six rows of
// eight, the 16 custom colours in two rows below, and OK and Cancel.
#pragma once
#include <array>

#include "win16/commdlg/common_dialogs.h"

namespace win16 {

// CHOOSECOLOR's flag that the dialog acts on.
constexpr DWORD CC_RGBINIT = 0x0001;

// The colours of the basic grid, row by row.
extern const std::array<COLORREF, 48> kBasicColours;

// With CC_RGBINIT the colour given is chosen at first where the grid has it. A click chooses a
// colour, a double click chooses it and answers OK; Tab comes to the grid and the arrows move the
// choice through it. OK answers the colour chosen (the one given when none was). `custom` are the custom colours, kept from one showing to the next.
bool ShowColourDialog(ColourDialog& dialog, const std::array<COLORREF, 16>& custom);

}  // namespace win16
