// How a program's run ended, as the command reports it.
#pragma once
#include <cstdint>
#include <string>

namespace vbhost::basic {

struct RunOutcome {
    enum class Ending : uint8_t {
        Finished,  // Sub Main returned, or the last event procedure did
        End,       // the End statement
        Stopped,   // told to stop from outside
        Error,     // a run-time error no On Error caught
        Fault,     // something no program can catch (a fault in a library call, Stop)
    };
    Ending ending = Ending::Finished;
    std::string file;
    int line = 0;
    int16_t number = 0;
    std::string message;

    // "FILE:LINE: run-time error N: text", or "FILE:LINE: message" for a fault.
    std::string ToText() const;
};

}  // namespace vbhost::basic
