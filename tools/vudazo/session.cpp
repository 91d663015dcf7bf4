#include "tools/vudazo/session.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "tools/vudazo/outcome_format.h"
#include "vbhost/forms/forms.h"
#include "win16/dos/dos.h"
#include "win16/gdi/gdi_system.h"
#include "win16/local_time.h"
#include "win16/sound/sound_system.h"
#include "win16/user/message_queue.h"
#include "win16/user/painting.h"
#include "win16/user/user_system.h"

namespace cli {

namespace {

// Visual Basic's mode numbers.
constexpr win16::INT16 kDesignMode = 1;

// Without a program, the events of every key, move of the mouse, change of focus and repaint would
// drown those a form's controls raise: they go unprinted.
bool IsPrinted(std::string_view procedure) {
    return !vbhost::IsInputOrRepaintEvent(procedure.substr(procedure.rfind('_') + 1));
}

std::unique_ptr<AdvancingClock> ClockFor(const MachineOptions& options) {
    if (options.clockStart) return std::make_unique<AdvancingClock>(*options.clockStart);
    return std::make_unique<AdvancingClock>();
}

// DOS's standard output among the command's answers, in their order.
MachineOptions WritingTo(MachineOptions options, std::ostream& out) {
    options.configuration.dos.standardOutput = [&out](std::string_view bytes) {
        out.write(bytes.data(), std::ssize(bytes));
    };
    return options;
}

std::string RegisterText(const win16::CpuRegisters& r) {
    char text[96];
    std::snprintf(text, sizeof text, "AX=%04X BX=%04X CX=%04X DX=%04X SI=%04X DI=%04X DS=%04X ES=%04X CF=%d", r.ax,
                  r.bx, r.cx, r.dx, r.si, r.di, r.ds, r.es, r.carry() ? 1 : 0);
    return text;
}

}  // namespace

Session::Session() : Session(MachineOptions{}, std::cerr) {}

Session::Session(const MachineOptions& options, std::ostream& trace)
    : ownedClock(ClockFor(options)), clock(ownedClock.get()), machine(options.configuration, std::move(ownedClock)) {
    win16::PaintDesktop();
    if (!options.traceDos) return;
    machine.dos().SetTrace([&trace](const win16::CpuRegisters& in, const win16::CpuRegisters& out) {
        trace << "int 21h " << RegisterText(in) << " -> " << RegisterText(out) << '\n';
    });
}

Session::Session(const Options& options, std::ostream& trace, std::ostream& events)
    : Session(WritingTo(options.machine, events), trace) {
    const bool json = options.json;
    host.forms().SetEventHandler([&events, json](vbhost::Control&, const std::string& procedure, std::span<int32_t>) {
        if (IsPrinted(procedure)) events << FormatEvent(procedure, json) << std::flush;
    });
    PrintSoundsTo(events, json);
    PrintPagesTo(events, trace, json);
    if (options.design) host.services().mode = kDesignMode;
    if (options.form.empty()) return;
    host.forms().LoadFile(options.form);
    win16::DispatchWaitingMessages();
}

void Session::PrintSoundsTo(std::ostream& out, bool json) {
    machine.sound().AddListener(
        [&out, json](const win16::SoundedNote& note) { out << FormatSound(note, json) << std::flush; });
}

Session::~Session() {
    const win16::Printer& printer = machine.gdi().printer();
    if (pagesReport == nullptr || !printer.folder() || !machine.configuration().gdi.printerFolder.empty()) return;
    if (printer.pagesPrinted() == 0) {
        *pagesReport << "vudazo: printed in " << printer.folder()->string() << '\n';  // to a port only
        return;
    }
    *pagesReport << "vudazo: printed " << printer.pagesPrinted() << (printer.pagesPrinted() == 1 ? " page" : " pages")
                 << " in " << printer.folder()->string() << '\n';
}

void Session::PrintPagesTo(std::ostream& out, std::ostream& err, bool json) {
    pagesReport = &err;
    machine.gdi().printer().AddListener(
        [&out, json](const std::filesystem::path& file) { out << FormatPrinted(file.string(), json) << std::flush; });
}

std::chrono::system_clock::time_point Session::After(std::chrono::milliseconds span) const {
    const auto now = machine.time().Now();
    if (span > std::chrono::duration_cast<std::chrono::milliseconds>(win16::EndOfLastClockYear() - now))
        throw std::invalid_argument(
            "machine time cannot pass the end of 2261, the last year the machine's clock holds");
    return now + span;
}

void Session::RunFor(std::chrono::milliseconds span, const std::function<bool()>& stop) {
    win16::TimerTable& timers = machine.user().timers();
    const auto end = After(span);
    win16::DispatchWaitingMessages();
    const win16::MessageQueue& queue = machine.user().queue();
    for (auto due = timers.NextDue(); due && *due <= end && !queue.QuitPosted(); due = timers.NextDue()) {
        if (stop && stop()) return;
        clock->AdvanceTo(*due);
        win16::DispatchWaitingMessages();
    }
    if (stop && stop()) return;
    clock->AdvanceTo(end);
    win16::DispatchWaitingMessages();
}

}  // namespace cli
