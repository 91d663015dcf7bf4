// Visual Basic programs: the input is one or more files, each after a line '@ NAME.FRM or
// '@ NAME.BAS (without any such line, a form if it starts with VERSION, else a module). They are
// read, checked and compiled; a program that compiles runs on a fresh host with C: in the
// sandbox, from Sub Main or its first form, with a second of machine time for its timers, and its
// forms are unloaded at the end. Loops end: after a budget of looks around (one every 4096 jumps
// back or calls, and one every DoEvents) the program is stopped, and a modal wait stops it at once.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/support/harness_inputs.h"
#include "fuzz/support/sandbox_drive.h"
#include "vbhost/host.h"
#include "vbhost/running/running_program.h"
#include "vbhost/source_text.h"
#include "win16/machine.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/timers.h"
#include "win16/user/user_system.h"

namespace {

constexpr int kLooksAround = 64;
constexpr std::chrono::milliseconds kMachineTime{1000};

fuzz::SandboxDrive& Drive() {
    static fuzz::SandboxDrive drive;
    return drive;
}

// The user takes every box's default button.
class DefaultAnswers : public vbhost::ProgramDialogs {
public:
    int16_t MessageBox(std::string_view, int16_t, std::string_view) override { return 1; }
    std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view initial) override {
        return std::string(initial);
    }
};

void AddFile(vbhost::ProgramText& program, const std::string& name, std::string_view text,
             vbhost::basic::Diagnostics& diagnostics) {
    const bool isForm = name.size() > 4 && vbhost::SameName(name.substr(name.size() - 4), ".FRM");
    if (!isForm) {
        program.modules.push_back({name, std::string(text), 1, std::nullopt});
        return;
    }
    try {
        program.forms.push_back({name, vbhost::ParseFormFile(text, name)});
    } catch (const vbhost::FormFileError& error) {
        diagnostics.push_back({error.file(), error.line(), error.message()});
    }
}

vbhost::ProgramText ProgramOf(std::string_view input, vbhost::basic::Diagnostics& diagnostics) {
    vbhost::ProgramText program{"FUZZ", {}, {}};
    std::string name = input.starts_with("VERSION") ? "FUZZ.FRM" : "FUZZ.BAS";
    size_t start = 0;
    for (size_t at = 0; at <= input.size();) {
        size_t end = input.find('\n', at);
        if (end == std::string_view::npos) end = input.size();
        std::string_view line = input.substr(at, end - at);
        if (line.starts_with("'@ ")) {
            if (at > start) AddFile(program, name, input.substr(start, at - start), diagnostics);
            name = std::string(vbhost::Trim(line.substr(3)));
            start = end + 1;
        }
        at = end + 1;
    }
    if (start < input.size()) AddFile(program, name, input.substr(start), diagnostics);
    return program;
}

void Run(std::string_view input) {
    auto owned = std::make_unique<win16::VirtualClock>(fuzz::kStartOfTime);
    win16::VirtualClock& clock = *owned;
    win16::Machine machine(Drive().Configuration(), std::move(owned));
    vbhost::Host host(machine);
    DefaultAnswers dialogs;
    std::ostringstream discarded;
    vbhost::basic::Diagnostics diagnostics;
    vbhost::ProgramText text = ProgramOf(input, diagnostics);
    if (!diagnostics.empty()) return;
    std::unique_ptr<vbhost::RunningProgram> program = vbhost::RunningProgram::Prepare(
        host, std::move(text), dialogs, [&](std::string_view output) { discarded << output; }, diagnostics);
    if (!program) return;
    auto stop = [&] {
        program->RequestStop();
        win16::PostQuitMessage(0);
    };
    int looks = 0;
    machine.user().SetInputWait(stop);
    program->surroundings().SetLookOutside([&] {
        if (++looks > kLooksAround) stop();
    });
    program->Start();
    if (!program->Over()) win16::RunFor(clock, kMachineTime);
    program->Close();
    machine.user().SetInputWait(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Run(std::string_view(reinterpret_cast<const char*>(data), size));
    Drive().CheckAndReset();
    return 0;
}
