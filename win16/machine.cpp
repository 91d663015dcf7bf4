#include "win16/machine.h"

#include <stdexcept>

namespace win16 {

namespace {
thread_local Machine* currentMachine = nullptr;
}  // namespace

Machine::Machine(MachineConfiguration configuration, std::unique_ptr<TimeSource> time)
    : configuration_(configuration), time_(std::move(time)), previous_(currentMachine) {
    currentMachine = this;
}

Machine::~Machine() {
    if (currentMachine == this) currentMachine = previous_;
}

Machine& Machine::Current() {
    if (currentMachine == nullptr) throw std::logic_error("no machine is running");
    return *currentMachine;
}

bool Machine::HasCurrent() { return currentMachine != nullptr; }

}  // namespace win16
