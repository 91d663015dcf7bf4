#include "tools/vudazo/run_command.h"

#include <cstdlib>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "desktop/live_desktop.h"
#include "tools/vudazo/exit_status.h"
#include "tools/vudazo/problem_lines.h"
#include "tools/vudazo/program_machine.h"
#include "tools/vudazo/program_script.h"
#include "tools/vudazo/scripted_dialogs.h"
#include "tools/vudazo/scripted_run.h"
#include "tools/vudazo/session.h"
#include "tools/vudazo/terminal_text.h"
#include "vbhost/cleanup.h"
#include "vbhost/forms/property_value.h"
#include "vbhost/source_text.h"
#include "vbhost/value.h"
#include "win16/user/user_system.h"

namespace cli {

namespace {

bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

// The window is titled as the start-up form's caption will be.
std::string StartupCaption(const vbhost::ProgramText& text) {
    if (text.forms.empty()) return text.title;
    const vbhost::ControlBlock& form = text.forms.front().parsed.form;
    for (const vbhost::PropertyLine& line : form.properties) {
        if (!vbhost::SameName(line.name, "Caption")) continue;
        try {
            vbhost::PropertyEntry caption{vbhost::StandardPropertyNamed("Caption"), {}};
            return std::get<std::string>(
                vbhost::ParsePropertyValue(caption, line.value, vbhost::ValueSyntax::FormFile));
        } catch (const std::exception&) {
            break;
        }
    }
    return form.name;
}

}  // namespace

void RunProgram(const Options& options, std::span<const std::string> operands, Streams& streams) {
    if (operands.size() != 1)
        throw UsageError("run takes one program: a project (.MAK), a form (.FRM) or a module (.BAS)");
    const bool live = options.script.empty() && !options.forGiven;
    // What cannot be read is said first: no window or script would help it.
    vbhost::basic::Diagnostics diagnostics;
    vbhost::ProgramText text = vbhost::ReadProgram(operands[0], diagnostics, options.machine.configuration.dos.drives);
    if (!diagnostics.empty()) {
        WriteProblems(streams.err, diagnostics);
        throw ExitWith{kRefusedStatus};
    }
    if (live && !HasDisplay())
        throw std::runtime_error(
            "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); without one, run the "
            "program from a script: vudazo run " +
            operands[0] + " --script FILE (or for a while: --for MS)");
    std::unique_ptr<ProgramScript> script =
        options.script.empty() ? nullptr : std::make_unique<ProgramScript>(options.script);

    Session session(MachineFor(options.machine, text), streams.err);
    session.PrintSoundsTo(streams.out, options.json);
    session.PrintPagesTo(streams.out, streams.err, options.json);
    session.host.forms().SetWarningHandler(
        [&](const vbhost::basic::Diagnostic& warning) { streams.err << ProblemLine(warning) << '\n'; });
    const std::string title = StartupCaption(text);

    ScriptedRun* scriptedRun = nullptr;
    ScriptedDialogs scriptedDialogs(script.get(), streams.out, options.json, [&](const std::string& problem) {
        if (scriptedRun != nullptr) scriptedRun->RefuseAnswer(problem);
    });
    vbhost::WindowDialogs windowDialogs;
    auto debug = [&](std::string_view output) {
        if (options.json) streams.out << "{\"debug\": " << vbhost::JsonString(std::string(output)) << "}\n";
        else streams.out << ToTerminal(output);
        streams.out.flush();
    };
    std::unique_ptr<vbhost::RunningProgram> program = vbhost::RunningProgram::Prepare(
        session.host, std::move(text), live ? static_cast<vbhost::ProgramDialogs&>(windowDialogs) : scriptedDialogs,
        debug, diagnostics);
    WriteProblems(streams.err, diagnostics);
    if (!program) throw ExitWith{kRefusedStatus};

    bool scriptRan = true;
    int signal = 0;
    if (live) {
        signal = desktop::RunOnDesktop(session.host, *program, {options.scale, options.mute, title}, streams.err);
    } else {
        std::optional<std::chrono::milliseconds> limit;
        if (options.forGiven) limit = std::chrono::milliseconds(options.forMilliseconds);
        // Headless, the script answers the common dialogs as it answers message boxes.
        session.machine.user().SetCommonDialogs(&scriptedDialogs);
        vbhost::Cleanup giveBack([&] { session.machine.user().SetCommonDialogs(nullptr); });
        ScriptedRun run(session, *program, script.get(), limit, options.json, streams);
        scriptedRun = &run;
        scriptRan = run.Run();
        signal = run.Signal();
        scriptedRun = nullptr;
    }
    std::optional<vbhost::basic::RunOutcome> outcome = program->outcome();
    if (outcome && (outcome->ending == vbhost::basic::RunOutcome::Ending::Error ||
                    outcome->ending == vbhost::basic::RunOutcome::Ending::Fault)) {
        streams.err << ProblemLine(*outcome) << '\n';
        throw ExitWith{kProgramFailedStatus};
    }
    if (signal != 0) throw Interrupted(signal);
    if (!scriptRan) throw ExitWith{kRefusedStatus};
}

}  // namespace cli
