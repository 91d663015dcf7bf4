// Facts about the running Windows and the host program, and a note on the speaker.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

INT16 WINKEYBDTYPE();
INT16 WINKBFUNCKEYS();
LONG WINCURTIME();
INT16 WINMOUSE();
LONG WINMEM();
INT16 WINVER();
INT16 WINMODE();
HostString WINTEMPDRIVE();
HostString WINDIRECTORY();
HostString WINSYSDIR();
HostString WINPRGNAME();
INT16 VBLOADED();
INT16 WINSPKRSND(INT16 frequency, INT16 duration);

}  // namespace vudazo
