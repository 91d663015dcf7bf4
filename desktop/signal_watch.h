// SIGINT and SIGTERM while the live window runs: SDL turns them into a quit, as the window's
// close does; this tells which signal it was, so that the run ends as a shell expects of a
// process a signal ended (128 + its number) and not as a success.
#pragma once
#include <csignal>

namespace desktop {

class SignalWatch {
public:
    SignalWatch();   // after SDL has set up its own handlers, which it still runs
    ~SignalWatch();  // before SDL quits
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // The first signal that came, or 0.
    int Signal() const;

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace desktop
