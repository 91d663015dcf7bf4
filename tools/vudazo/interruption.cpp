#include "tools/vudazo/interruption.h"

#include <unistd.h>

#include <csignal>

namespace cli {

namespace {

volatile std::sig_atomic_t firstSignal = 0;
struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};

extern "C" void OnSignal(int signal) {
    if (firstSignal != 0) _exit(128 + signal);
    firstSignal = signal;
}

}  // namespace

Interruption::Interruption() {
    firstSignal = 0;
    struct sigaction handling {};
    handling.sa_handler = OnSignal;
    // One at a time, so that the second sees the first. No SA_RESTART: a batch waiting for its
    // next line stops waiting.
    sigemptyset(&handling.sa_mask);
    sigaddset(&handling.sa_mask, SIGINT);
    sigaddset(&handling.sa_mask, SIGTERM);
    sigaction(SIGINT, &handling, &previousInterrupt);
    sigaction(SIGTERM, &handling, &previousTerminate);
}

Interruption::~Interruption() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

int Interruption::Signal() const { return firstSignal; }

}  // namespace cli
