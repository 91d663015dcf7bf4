// The control procedures of the five custom control classes, which the host calls with every
// message of an instance: the ControlHandle, the window, the message, wParam and lParam.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

LONG CLOCKCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);
LONG METERCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);
// For both scroll bar classes.
LONG SCROLLCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);
LONG KBSTATCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);
LONG ECOCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam);

}  // namespace vudazo
