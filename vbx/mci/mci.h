// MCI.VBX: MMControl, the row of buttons that works a multimedia device through MCI's command
// strings: here the machine's waveform audio, playing .WAV files through its speaker.
#pragma once
#include "vbapi/control_library.h"
#include "vbapi/types.h"

namespace vbx::mci {

using vbapi::ControlHandle;
using vbapi::LONG;
using vbapi::WORD;

LONG MMCONTROLCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);

extern const vbapi::ControlLibrary kLibrary;

}  // namespace vbx::mci
