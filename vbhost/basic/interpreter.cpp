#include "vbhost/basic/interpreter.h"

#include "vbhost/basic/interpreter_core.h"

namespace vbhost::basic {

std::string RunOutcome::ToText() const {
    std::string where = file.empty() ? "" : file + ":" + std::to_string(line) + ": ";
    switch (ending) {
    case Ending::Error: return where + "run-time error " + std::to_string(number) + ": " + message;
    case Ending::Fault: return where + message;
    default: return "";
    }
}

Interpreter::Interpreter(Host& host, Surroundings& surroundings, const CompiledProgram& program)
    : program_(program), runtime_(host, surroundings, program) {}

Interpreter::~Interpreter() = default;

template <typename Body>
RunOutcome Interpreter::Guarded(const Procedure& entry, Body body) {
    runtime_.nativeStack = NativeStack();  // of the thread that runs the program now
    RunOutcome outcome;
    try {
        body();
    } catch (const EndOfProgram&) {
        outcome.ending = RunOutcome::Ending::End;
    } catch (const StopOfProgram&) {
        outcome.ending = RunOutcome::Ending::Stopped;
    } catch (const RuntimeError& error) {
        // Raised before the entry's first statement (no stack left for an event nested in the
        // program's own statements): the place is the entry's Sub line.
        if (error.located())
            outcome = {RunOutcome::Ending::Error, error.file(), error.line(), error.number(), error.what()};
        else outcome = {RunOutcome::Ending::Error, entry.module->file, entry.line, error.number(), error.what()};
    } catch (const ProgramFault& fault) {
        outcome = {RunOutcome::Ending::Fault, fault.file(), fault.line(), 0, fault.what()};
    } catch (const std::exception& error) {
        outcome = {RunOutcome::Ending::Fault, "", 0, 0, error.what()};
    }
    return outcome;
}

// The first ending counts: a program stopped because an event nested in its DoEvents ended it
// ended as that event did.
void Interpreter::Finish(const RunOutcome& outcome) {
    if (outcome.ending == RunOutcome::Ending::Finished) return;
    runtime_.programEnded = true;
    runtime_.files.CloseAll();
    if (!ended_) ended_ = outcome;
}

RunOutcome Interpreter::RunMain() {
    if (ended_) return *ended_;
    if (program_.main == nullptr) return {};
    RunOutcome outcome = Guarded(*program_.main, [&] { InvokeWithValues(runtime_, *program_.main, {}, {}); });
    Finish(outcome);
    return ended_ ? *ended_ : outcome;
}

bool Interpreter::RunEvent(std::string_view form, std::string_view procedure, std::span<Scalar> arguments,
                           int16_t instance) {
    if (ended_) return false;
    const Procedure* found = program_.FindFormProcedure(form, procedure);
    if (found == nullptr) return false;
    if (found->parameters.size() != arguments.size()) {
        Finish({RunOutcome::Ending::Fault, found->module->file, found->line, 0,
                found->name + " has " + std::to_string(found->parameters.size()) + " parameters; the event gives " +
                    std::to_string(arguments.size())});
        return true;
    }
    ObjectName me{*found->module->form, "", std::nullopt, instance};
    Finish(Guarded(*found, [&] { InvokeWithValues(runtime_, *found, arguments, me); }));
    return true;
}

}  // namespace vbhost::basic
