// Xlib's one function the desktop calls, found in the Xlib that SDL has already loaded.
#include <X11/Xlib.h>

#include "win16/on_demand_library.h"

namespace {
win16::OnDemandLibrary xlib("libX11.so.6");
}  // namespace

ON_DEMAND_FUNCTION(xlib, XErrorHandler, XSetErrorHandler, (XErrorHandler handler), (handler))
