// A program on the host: compiled from its text and its forms checked before anything runs (every
// problem reported at once), its forms' events running its procedures, started in Sub Main or by
// showing its start-up form; over once it ends (End, an error nothing trapped, a stop asked from
// outside) or its last form has gone. A host runs one program at a time: it takes the forms'
// event handler for its life.
#pragma once
#include <atomic>
#include <memory>
#include <optional>

#include "vbhost/basic/compiled_program.h"
#include "vbhost/basic/interpreter.h"
#include "vbhost/host.h"
#include "vbhost/running/program_surroundings.h"

namespace vbhost {

class RunningProgram {
public:
    // None, with the problems in `diagnostics`, when the program does not compile or a form of it
    // does not load. Warnings about its forms go to the forms' warning handler.
    static std::unique_ptr<RunningProgram> Prepare(Host& host, ProgramText text, ProgramDialogs& dialogs,
                                                   ProgramSurroundings::Output debugOutput,
                                                   basic::Diagnostics& diagnostics);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Runs Sub Main, or loads and shows the start-up form.
    void Start();
    bool Over() const;
    // How it ended, once it has: none while it runs on, or when its forms simply all went.
    std::optional<basic::RunOutcome> outcome() const;
    // From any thread: the program stops at its next loop, call or wait.
    void RequestStop();
    // Every form unloaded, Form_Unload running while the program does: the end of a script, a
    // closed window.
    void Close();

    const ProgramText& text() const { return text_; }
    ProgramSurroundings& surroundings() { return *surroundings_; }

private:
    RunningProgram(Host& host, ProgramText text, std::unique_ptr<basic::CompiledProgram> compiled,
                   ProgramDialogs& dialogs, ProgramSurroundings::Output debugOutput);
    void RunEvent(Control& control, const std::string& procedure, std::span<int32_t> arguments);
    bool Stopping() const;

    Host& host_;
    ProgramText text_;
    std::unique_ptr<basic::CompiledProgram> compiled_;
    ProgramForms forms_;
    std::unique_ptr<ProgramSurroundings> surroundings_;
    std::unique_ptr<basic::Interpreter> interpreter_;
    std::atomic<bool> stopAsked_{false};
    bool started_ = false;
    bool inMain_ = false;
    std::optional<basic::RunOutcome> failure_;  // of the start itself, outside any procedure
};

}  // namespace vbhost
