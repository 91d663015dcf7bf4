// The X server's BadWindow for a window that another client destroyed (xdotool windowclose, a
// window manager's kill of the window alone): the window is gone, as if it had been closed, where
// Xlib's own handler would print the error and end the process with status 1. Any other error goes
// to the handler there was before.
#pragma once

namespace desktop {

class XWindowErrors {
public:
    // Before SDL's video is set up, so that SDL, which puts its own handler in front while it runs,
    // gives the display back to this one as it quits: the gone window's last answers come then.
    XWindowErrors();
    XWindowErrors(const XWindowErrors&) = delete;
    XWindowErrors& operator=(const XWindowErrors&) = delete;

    // Whether the server has said that a window of ours is no more.
    bool WindowGone() const;
};

}  // namespace desktop
