// Runs a checked program on the host: Sub Main, and the event procedures the forms ask for.
// When the program ends (End, an error no On Error caught, a stop asked from outside), its files
// are closed and it runs no more.
#pragma once
#include <atomic>
#include <optional>
#include <span>
#include <string_view>

#include "vbhost/basic/compiled_program.h"
#include "vbhost/basic/run_outcome.h"
#include "vbhost/basic/runtime.h"
#include "vbhost/basic/surroundings.h"
#include "vbhost/host.h"

namespace vbhost::basic {

class Interpreter {
public:
    Interpreter(Host& host, Surroundings& surroundings, const CompiledProgram& program);
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    bool HasMain() const { return program_.main != nullptr; }
    // Runs Sub Main; Finished when it returned.
    RunOutcome RunMain();
    // Runs the form's event procedure ("Text1_KeyPress", "Form_Load") with the event's arguments
    // (a control array's Index first), each passed by reference: changed values come back. False
    // when the form's code has no such procedure or the program has ended.
    // `instance`: of a form made with New (0: the form itself).
    bool RunEvent(std::string_view form, std::string_view procedure, std::span<Scalar> arguments, int16_t instance = 0);

    // Set once the program has ended, with how.
    const std::optional<RunOutcome>& ended() const { return ended_; }
    // From any thread: the program stops at its next loop, call or DoEvents.
    void RequestStop() { runtime_.stopRequested.store(true, std::memory_order_relaxed); }

private:
    // Runs the body, which starts the procedure `entry`, and says how it ended.
    template <typename Body>
    RunOutcome Guarded(const Procedure& entry, Body body);
    void Finish(const RunOutcome& outcome);

    const CompiledProgram& program_;
    Runtime runtime_;
    std::optional<RunOutcome> ended_;
};

}  // namespace vbhost::basic
