// The machine on the desktop: its screen in a window, the desktop's keyboard and mouse as its
// own, its clock at the real pace with the timers firing on it, and its speaker on the audio
// device. Between inputs and timers the loop sleeps, and it shows the screen only when a pixel
// of it changed.
#pragma once
#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "desktop/mouse_cursor.h"
#include "desktop/signal_watch.h"
#include "desktop/x_window_errors.h"

union SDL_Event;

namespace vbhost {
class Host;
class RunningProgram;
}  // namespace vbhost

namespace desktop {

class ScreenWindow;
class KeyboardInput;
class Speaker;

struct DesktopOptions {
    int scale = 0;  // 0: 2 on a display at least 1920 pixels wide, else 1
    bool mute = false;
    std::string title;  // empty: the first loaded form's caption
};

class LiveDesktop {
public:
    // Opens the window over the host's machine, titled with its first form's caption. Throws
    // DesktopError when there is no display to open it on.
    LiveDesktop(vbhost::Host& host, const DesktopOptions& options, std::ostream& err);
    ~LiveDesktop();
    LiveDesktop(const LiveDesktop&) = delete;
    LiveDesktop& operator=(const LiveDesktop&) = delete;

    enum class Ending { Closed, Done, OutOfTime };
    // Runs the machine until the window is closed (or Ctrl+C stops the process), `done` holds
    // (asked whenever the window shows the screen as it is), or the deadline passes.
    Ending RunUntil(const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline);

    // What a program waiting for input (a modal box) does through the machine's input wait: shows
    // the screen, sleeps until the desktop has input for it or a timer falls due, and gives it
    // the input.
    void WaitForInput();
    // What a program that runs on without waiting (a long loop, DoEvents) does now and then: takes
    // the input that has come, without waiting, and shows the screen, both at most every few
    // milliseconds.
    void LookOutside();
    // What a program that waits for a sound to end does: the screen is shown and input is taken,
    // without the program seeing it, until the machine's clock reaches the moment.
    void WaitUntil(std::chrono::system_clock::time_point moment);
    // Closed by the person, or destroyed by another client of the display.
    bool closed() const;
    // The signal (SIGINT, SIGTERM) that closed it, or 0.
    int signal() const { return signals_.Signal(); }

    const ScreenWindow& window() const { return *window_; }

private:
    struct SdlVideo {
        SdlVideo();
        ~SdlVideo();
    };
    void Handle(const SDL_Event& event);
    // How long the loop may sleep before a timer falls due or the speaker falls quiet.
    std::chrono::milliseconds TimeToNextWake() const;
    void Wait(std::chrono::milliseconds limit);
    // The screen where a pixel of it changed, and the cursor the machine shows.
    void Show();

    vbhost::Host& host_;
    XWindowErrors windowErrors_;
    SdlVideo video_;
    SignalWatch signals_;
    std::unique_ptr<ScreenWindow> window_;
    MouseCursor cursor_;
    std::unique_ptr<KeyboardInput> keyboard_;
    std::unique_ptr<Speaker> speaker_;
    bool closed_ = false;
    std::chrono::steady_clock::time_point lastLook_;
};

// What `vudazo run` does without a script: the program starts and runs on the desktop until it
// is over or the window is closed (or Ctrl+C stops the process), and its forms are unloaded then,
// Form_Unload running while the program still runs. A window closed while the program is busy
// or waits stops it. The signal that stopped it, or 0.
int RunOnDesktop(vbhost::Host& host, vbhost::RunningProgram& program, const DesktopOptions& options, std::ostream& err);

}  // namespace desktop
