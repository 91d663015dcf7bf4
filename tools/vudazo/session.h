// One machine with the host and a program on it: the world that a call or a batch runs in, with
// the form it has loaded.
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>

#include "tools/vudazo/advancing_clock.h"
#include "tools/vudazo/options.h"
#include "vbhost/host.h"
#include "vbhost/program.h"
#include "win16/machine.h"

namespace cli {

struct Session {
    Session();
    // The machine as the options set it up; with --trace-dos every int 21h call goes to `trace`,
    // events of the form's controls go to `events` as they happen ({"event": "Clock1_Alarm"}),
    // and with --form the form is loaded and painted.
    Session(const MachineOptions& options, std::ostream& trace);
    Session(const Options& options, std::ostream& trace, std::ostream& events);
    // Names the folder the printer made, when it printed there.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Lets machine time pass as the program would spend it: the message loop runs at every moment
    // a timer falls due, without waiting for real time, until `stop` holds (asked after each).
    // Throws std::invalid_argument for a span that would take the clock past the last moment it
    // holds.
    void RunFor(std::chrono::milliseconds span, const std::function<bool()>& stop = {});
    // The moment `span` of machine time from now; throws std::invalid_argument as RunFor does.
    std::chrono::system_clock::time_point After(std::chrono::milliseconds span) const;
    // Every beep and note as it starts: "beep", {"beep": 1} (outcome_format.h).
    void PrintSoundsTo(std::ostream& out, bool json);
    // Every printed page as it is written: "printed FILE", {"printed": "FILE"}; at the end, to
    // `err`, the folder the pages went to when none was given.
    void PrintPagesTo(std::ostream& out, std::ostream& err, bool json);

    std::unique_ptr<AdvancingClock> ownedClock = std::make_unique<AdvancingClock>();
    AdvancingClock* clock = ownedClock.get();  // owned by the machine once it is made
    win16::Machine machine;
    vbhost::Host host{machine};
    vbhost::Program program{host};
    std::ostream* pagesReport = nullptr;
};

}  // namespace cli
