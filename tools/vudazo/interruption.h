// SIGINT and SIGTERM while a command works: the first lets the call or statement at hand finish
// and asks the command to stop after it, so that it closes every handle before it exits with
// 128 + the signal's number, as a shell reports a process the signal ended; a second ends the
// process at once, so.
#pragma once
#include <stdexcept>

namespace cli {

// Thrown by a command that stops for a signal, once the call at hand is done.
class Interrupted : public std::runtime_error {
public:
    explicit Interrupted(int signal) : std::runtime_error("interrupted"), signal_(signal) {}
    int status() const { return 128 + signal_; }

private:
    int signal_;
};

class Interruption {
public:
    Interruption();   // takes SIGINT and SIGTERM
    ~Interruption();  // gives them back to what handled them before
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    bool Requested() const { return Signal() != 0; }
    // The first signal that came, or 0.
    int Signal() const;
    void StopIfRequested() const {
        if (Requested()) throw Interrupted(Signal());
    }
};

}  // namespace cli
