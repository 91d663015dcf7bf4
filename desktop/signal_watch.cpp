#include "desktop/signal_watch.h"

namespace desktop {

namespace {

volatile std::sig_atomic_t firstSignal = 0;
struct sigaction sdlInterrupt {};
struct sigaction sdlTerminate {};

extern "C" void OnSignalWhileLive(int signal) {
    if (firstSignal == 0) firstSignal = signal;
    const struct sigaction& sdl = signal == SIGINT ? sdlInterrupt : sdlTerminate;
    if (sdl.sa_handler != SIG_DFL && sdl.sa_handler != SIG_IGN) sdl.sa_handler(signal);
}

}  // namespace

SignalWatch::SignalWatch() {
    firstSignal = 0;
    struct sigaction handling {};
    handling.sa_handler = OnSignalWhileLive;
    sigemptyset(&handling.sa_mask);
    sigaction(SIGINT, &handling, &previousInterrupt_);
    sigaction(SIGTERM, &handling, &previousTerminate_);
    sdlInterrupt = previousInterrupt_;
    sdlTerminate = previousTerminate_;
}

SignalWatch::~SignalWatch() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

int SignalWatch::Signal() const { return firstSignal; }

}  // namespace desktop
