#include "desktop/x_window_errors.h"

#include <X11/Xlib.h>

#include <atomic>

namespace desktop {

namespace {

std::atomic<bool> windowGone{false};
XErrorHandler previousHandler = nullptr;
bool installed = false;

int OnError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        windowGone = true;
        return 0;
    }
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

// Installed once and kept, for a desktop that ends as another begins (and where Wayland is the
// display, never asked).
XWindowErrors::XWindowErrors() {
    windowGone = false;
    if (installed) return;
    previousHandler = XSetErrorHandler(&OnError);
    installed = true;
}

bool XWindowErrors::WindowGone() const { return windowGone; }

}  // namespace desktop
