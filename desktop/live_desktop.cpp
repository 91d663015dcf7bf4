#include "desktop/live_desktop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "desktop/desktop_error.h"
#include "desktop/keyboard_input.h"
#include "desktop/mouse_input.h"
#include "desktop/screen_window.h"
#include "desktop/speaker.h"
#include "desktop/x_window_errors.h"
#include "vbhost/cleanup.h"
#include "vbhost/forms/forms.h"
#include "vbhost/host.h"
#include "vbhost/running/running_program.h"
#include "win16/gdi/gdi_system.h"
#include "win16/sound/sound_system.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/user_system.h"

namespace desktop {

namespace {

using std::chrono::milliseconds;

std::string TitleOf(vbhost::Host& host) {
    const auto& forms = host.forms().forms();
    if (forms.empty()) return "VUDAZO";
    return vbhost::StoredText(forms.front()->self(), "Caption");
}

// Rounded up, so that the loop never wakes just before the moment it waits for.
milliseconds Until(std::chrono::system_clock::time_point moment, std::chrono::system_clock::time_point now) {
    return std::max(std::chrono::ceil<milliseconds>(moment - now), milliseconds(0));
}

// Waits for the next event for at most `limit`.
bool WaitForEvent(SDL_Event& event, milliseconds limit) {
    constexpr milliseconds kLongestWait{24 * 3600 * 1000};
    return SDL_WaitEventTimeout(&event, static_cast<int>(std::min(limit, kLongestWait).count())) != 0;
}

std::string DisplayNamed() {
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            named += (named.empty() ? "" : ", ") + std::string(variable) + "=" + value;
    return named.empty() ? "no DISPLAY" : named;
}

}  // namespace

LiveDesktop::SdlVideo::SdlVideo() {
    // The window is an ordinary one: the screen saver may start, a compositor may stay.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // As on Windows, the click that brings the window forward also reaches what it falls on.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The screen is copied into the window as an image, never through OpenGL: nothing to load for
    // it, and a window destroyed by another client fails as an X window, which we take as closing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Only a display a person sees: SDL would otherwise fall back on drawing off the screen, and
    // the program would run where nobody can reach it. SDL_VIDEODRIVER, set by hand, still wins.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw DesktopError("cannot reach a display to open a window on (" + DisplayNamed() + "; " + SDL_GetError() +
                           "); without one, run the program from a script: vudazo run PROGRAM --script FILE");
}

LiveDesktop::SdlVideo::~SdlVideo() { SDL_Quit(); }

LiveDesktop::LiveDesktop(vbhost::Host& host, const DesktopOptions& options, std::ostream& err)
    : host_(host),
      window_(std::make_unique<ScreenWindow>(host.machine().gdi().screen(), options.scale,
                                             options.title.empty() ? TitleOf(host) : options.title)),
      keyboard_(std::make_unique<KeyboardInput>(host.machine().user().keyboard())) {
    keyboard_->TakeLockStates(SDL_GetModState());
    if (!options.mute) speaker_ = std::make_unique<Speaker>(host.machine().sound(), err);
}

LiveDesktop::~LiveDesktop() = default;

bool LiveDesktop::closed() const { return closed_ || windowErrors_.WindowGone(); }

void LiveDesktop::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_KEYDOWN: keyboard_->Press(event.key); break;
    case SDL_KEYUP: keyboard_->Release(event.key); break;
    case SDL_TEXTINPUT: keyboard_->Text(event.text); break;
    case SDL_MOUSEMOTION: MoveMouse(*window_, event.motion); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: PressOrReleaseButton(*window_, event.button); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) keyboard_->TakeLockStates(SDL_GetModState());
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) window_->PresentAgain();
        break;
    default: break;
    }
}

milliseconds LiveDesktop::TimeToNextWake() const {
    win16::Machine& machine = host_.machine();
    auto now = machine.time().Now();
    milliseconds wait = milliseconds::max();
    if (auto due = machine.user().timers().NextDue()) wait = Until(*due, now);
    if (auto quiet = speaker_ ? speaker_->QuietFrom() : std::nullopt) wait = std::min(wait, Until(*quiet, now));
    return wait;
}

void LiveDesktop::Show() {
    window_->Present();
    cursor_.Show(host_.machine().user().mouse().shape());
}

void LiveDesktop::Wait(milliseconds limit) {
    SDL_Event event;
    if (!WaitForEvent(event, limit)) return;
    // One event at a time through the machine's queue, so that text and key presses keep
    // their order.
    do {
        Handle(event);
        win16::DispatchWaitingMessages();
    } while (SDL_PollEvent(&event) != 0);
}

LiveDesktop::Ending LiveDesktop::RunUntil(const std::function<bool()>& done,
                                          std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        win16::DispatchWaitingMessages();
        if (speaker_) speaker_->LetGoWhenQuiet(host_.machine().time().Now());
        Show();
        if (closed()) return Ending::Closed;
        if (done && done()) return Ending::Done;
        auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return Ending::OutOfTime;
        Wait(std::min(TimeToNextWake(), std::chrono::ceil<milliseconds>(deadline - now)));
    }
}

// The loop that waits dispatches what comes itself: the input goes into the machine's queue only.
void LiveDesktop::WaitForInput() {
    if (speaker_) speaker_->LetGoWhenQuiet(host_.machine().time().Now());
    Show();
    if (closed()) return;
    SDL_Event event;
    if (!WaitForEvent(event, TimeToNextWake())) return;
    do {
        Handle(event);
    } while (SDL_PollEvent(&event) != 0);
}

void LiveDesktop::WaitUntil(std::chrono::system_clock::time_point moment) {
    win16::Machine& machine = host_.machine();
    while (!closed() && machine.time().Now() < moment) {
        Show();
        SDL_Event event;
        if (!WaitForEvent(event, Until(moment, machine.time().Now()))) continue;
        do {
            Handle(event);
        } while (SDL_PollEvent(&event) != 0);
    }
}

void LiveDesktop::LookOutside() {
    constexpr milliseconds kBetweenLooks{20};
    auto now = std::chrono::steady_clock::now();
    if (now - lastLook_ < kBetweenLooks) return;
    lastLook_ = now;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
    Show();
}

int RunOnDesktop(vbhost::Host& host, vbhost::RunningProgram& program, const DesktopOptions& options,
                 std::ostream& err) {
    LiveDesktop desktop(host, options, err);
    // Once the window is closed, a program that waits or runs on is stopped, and so is any
    // modal loop it waits in.
    auto stopWhenClosed = [&] {
        if (!desktop.closed()) return;
        program.RequestStop();
        win16::PostQuitMessage(0);
    };
    win16::User& user = host.machine().user();
    user.SetInputWait([&] {
        desktop.WaitForInput();
        stopWhenClosed();
    });
    program.surroundings().SetLookOutside([&] {
        desktop.LookOutside();
        stopWhenClosed();
    });
    host.machine().sound().SetWaitUntil([&](std::chrono::system_clock::time_point moment) {
        desktop.WaitUntil(moment);
        stopWhenClosed();
    });
    vbhost::Cleanup unhook([&] {
        user.SetInputWait(nullptr);
        program.surroundings().SetLookOutside([] {});
        host.machine().sound().SetWaitUntil(nullptr);
    });
    program.Start();
    desktop.RunUntil([&] { return program.Over(); }, std::chrono::steady_clock::time_point::max());
    program.Close();
    return desktop.signal();
}

}  // namespace desktop
