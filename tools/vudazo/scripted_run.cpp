#include "tools/vudazo/scripted_run.h"

#include "tools/vudazo/terminal_text.h"

#include <algorithm>
#include <exception>
#include <ostream>

#include "tools/vudazo/form_directives.h"
#include "tools/vudazo/outcome_format.h"
#include "tools/vudazo/program_properties.h"
#include "vbhost/source_text.h"
#include "win16/sound/sound_system.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/user_system.h"

namespace cli {

using std::chrono::milliseconds;

namespace {
// What a look around (every DoEvents, and every 4096 steps of a loop) costs in machine time.
constexpr milliseconds kTimeOfALook{10};
}  // namespace

ScriptedRun::ScriptedRun(Session& session, vbhost::RunningProgram& program, ProgramScript* script,
                         std::optional<milliseconds> limit, bool json, Streams& streams)
    : session_(session), program_(program), script_(script), json_(json), streams_(streams) {
    session.clock->Freeze();
    if (limit) deadline_ = session.After(*limit);
    session.machine.user().SetInputWait([this] { WaitForInput(); });
    program.surroundings().SetLookOutside([this] { LookOutside(); });
    // A program that waits for a sound waits on the machine's clock, up to the time limit.
    session.machine.sound().SetWaitUntil([this](std::chrono::system_clock::time_point moment) {
        session_.clock->AdvanceTo(deadline_ ? std::min(moment, *deadline_) : moment);
    });
}

ScriptedRun::~ScriptedRun() {
    session_.machine.user().SetInputWait(nullptr);
    program_.surroundings().SetLookOutside([] {});
    session_.machine.sound().SetWaitUntil(nullptr);
}

bool ScriptedRun::Run() {
    program_.Start();
    win16::DispatchWaitingMessages();
    while (!program_.Over() && !interruption_.Requested() && !failed_) {
        if (script_ != nullptr && script_->HasMore()) {
            idle_ = true;  // the program waits between events, until the line makes it act
            RunLine(script_->Next());
        } else if (deadline_)
            Wait(std::chrono::duration_cast<milliseconds>(*deadline_ - session_.machine.time().Now()));
        else break;
        if (PastTheLimit()) break;
    }
    program_.Close();
    return !failed_;
}

void ScriptedRun::RunLine(const ScriptLine& line) {
    const std::string& directive = line.words.front();
    try {
        if (vbhost::SameName(directive, ":answer"))
            throw std::invalid_argument(":answer answers a message box or an input box, and none waits");
        std::string output;
        if (vbhost::SameName(directive, ":get") || vbhost::SameName(directive, ":set")) {
            output = RunPropertyDirective(session_.host.forms(), program_.surroundings(), line.words, json_);
        } else if (vbhost::SameName(directive, ":wait")) {
            if (line.words.size() != 2) throw std::invalid_argument("usage: :wait MS");
            Wait(MillisecondsOf(line.words[1]));
        } else if (!directive.starts_with(':'))
            throw std::invalid_argument("a script acts on the program's forms with colon lines, not '" + directive +
                                        "'");
        else if (std::optional<std::string> done = RunFormDirective(session_, line.words, json_)) output = *done;
        else throw std::invalid_argument("unknown directive " + directive);
        streams_.out << output << std::flush;
    } catch (const std::exception& error) {
        Refuse(error.what());
    }
    idle_ = false;
}

// The script reads no further, and the program ends as it would at a signal: one at work (in a
// box, a modal form) stops there, as what it was told was not what its user meant and nothing it
// would do next may be done on a guess; one idle between events unloads its forms.
void ScriptedRun::Refuse(const std::string& problem) {
    streams_.err << script_->file() << ":" << script_->taken() << ": " << PrintableText(problem) << '\n';
    failed_ = true;
    if (!idle_) Stop();
}

void ScriptedRun::RefuseAnswer(const std::string& problem) {
    idle_ = false;  // a box is up: the program is at work
    Refuse(problem);
}

// Up to the time limit, and no further once the program is over.
void ScriptedRun::Wait(milliseconds span) {
    if (deadline_)
        span = std::min(span, std::chrono::duration_cast<milliseconds>(*deadline_ - session_.machine.time().Now()));
    session_.RunFor(std::max(span, milliseconds(0)), [this] { return program_.Over(); });
}

void ScriptedRun::WaitForInput() {
    if (failed_ || PastTheLimit()) Stop();
    if (program_.Over()) return;
    if (script_ != nullptr && script_->HasMore()) {
        idle_ = false;  // the program waits in its own loop, at work
        RunLine(script_->Next());
        return;
    }
    // Nobody is left to act: only the timers can bring anything, up to the time limit.
    auto due = session_.machine.user().timers().NextDue();
    if (!due || (deadline_ && *due > *deadline_)) {
        if (deadline_) session_.clock->AdvanceTo(*deadline_);
        Stop();
        return;
    }
    session_.clock->AdvanceTo(*due);
}

// A program busy in a loop, or in DoEvents, moves machine time on as it works: a loop that
// waits for Timer to pass a moment gets there, and one that runs on meets the time limit.
void ScriptedRun::LookOutside() {
    session_.clock->AdvanceTo(session_.clock->Now() + kTimeOfALook);
    if (PastTheLimit() || interruption_.Requested()) Stop();
}

bool ScriptedRun::PastTheLimit() const { return deadline_ && session_.machine.time().Now() >= *deadline_; }

// The program stops at its next step, and so does any modal loop it waits in.
void ScriptedRun::Stop() {
    program_.RequestStop();
    win16::PostQuitMessage(0);
}

}  // namespace cli
