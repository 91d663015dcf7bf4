// All platform state of one emulated PC running Windows 3.x. The Windows-style API functions act
// on the current machine; a machine becomes current when it is made and stops being current when
// it goes away, so every test builds its own.
#pragma once
#include <memory>

#include "win16/kernel/far_call.h"
#include "win16/kernel/global_heap.h"
#include "win16/kernel/loader.h"
#include "win16/memory/selector_table.h"
#include "win16/time_source.h"

namespace win16 {

struct MachineConfiguration {};

// The segment registers and stack pointer that routines running on the caller's stack share.
struct Registers {
    WORD ds = 0;
    WORD ss = 0;
    WORD sp = 0;
};

class Machine {
public:
    explicit Machine(MachineConfiguration configuration = {},
                     std::unique_ptr<TimeSource> time = std::make_unique<RealClock>());
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    static Machine& Current();
    static bool HasCurrent();

    const MachineConfiguration& configuration() const { return configuration_; }
    SelectorTable& selectors() { return selectors_; }
    GlobalHeap& globalHeap() { return globalHeap_; }
    ThunkTable& thunks() { return thunks_; }
    Loader& loader() { return loader_; }
    Registers& registers() { return registers_; }
    const TimeSource& time() const { return *time_; }

private:
    MachineConfiguration configuration_;
    std::unique_ptr<TimeSource> time_;
    SelectorTable selectors_;
    GlobalHeap globalHeap_{selectors_};
    ThunkTable thunks_{selectors_};
    Loader loader_{selectors_, thunks_};
    Registers registers_;
    Machine* previous_;
};

}  // namespace win16
