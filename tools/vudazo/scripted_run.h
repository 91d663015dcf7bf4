// A program run without a window: a script (if any) plays its user line by line, the colon lines
// of `batch --form` and ":answer", and the program ends when its last form unloads, at End, after
// --for of machine time, or when the script ends (its forms are then unloaded, Form_Unload
// running). Where the program waits for input (a form shown modal) the script's next line comes;
// with no line left, machine time moves on to the next timer, and with none to come the program
// is stopped. A long loop is stopped at the time limit, or by SIGINT.
#pragma once
#include <chrono>
#include <optional>

#include "tools/vudazo/interruption.h"
#include "tools/vudazo/program_script.h"
#include "tools/vudazo/session.h"
#include "tools/vudazo/streams.h"
#include "vbhost/running/running_program.h"

namespace cli {

class ScriptedRun {
public:
    // `script` may be none; `limit` none: no time limit.
    ScriptedRun(Session& session, vbhost::RunningProgram& program, ProgramScript* script,
                std::optional<std::chrono::milliseconds> limit, bool json, Streams& streams);
    ~ScriptedRun();
    ScriptedRun(const ScriptedRun&) = delete;
    ScriptedRun& operator=(const ScriptedRun&) = delete;

    // Starts the program and runs it to its end. False when a line of the script was wrong
    // (said on standard error as SCRIPT:LINE: message): the script ends there.
    bool Run();
    // A wrong line ends the script, and the program; so does an :answer that does not fit.
    void Refuse(const std::string& problem);
    void RefuseAnswer(const std::string& problem);
    // The signal that stopped the run, or 0.
    int Signal() const { return interruption_.Signal(); }

private:
    void RunLine(const ScriptLine& line);
    void Wait(std::chrono::milliseconds span);
    void WaitForInput();
    void LookOutside();
    bool PastTheLimit() const;
    void Stop();

    Session& session_;
    vbhost::RunningProgram& program_;
    ProgramScript* script_;
    std::optional<std::chrono::system_clock::time_point> deadline_;
    bool json_;
    Streams& streams_;
    Interruption interruption_;
    bool failed_ = false;
    bool idle_ = false;  // a line runs while the program waits between events
};

}  // namespace cli
