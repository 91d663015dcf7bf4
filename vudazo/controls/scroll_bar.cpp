#include "vudazo/controls/controls.h"

#include "vudazo/frame/host_services.h"

namespace vudazo {

LONG SCROLLCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vudazo
