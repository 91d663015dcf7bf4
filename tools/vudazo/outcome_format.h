// How the results of calls and the values of variables are written, as text or as JSON; every
// output ends in a newline.
#pragma once
#include <string>

#include "vbhost/program.h"
#include "vbhost/value.h"
#include "win16/sound/sound_system.h"

namespace cli {

// Text: "NAME = result" (none for a procedure), then "name = value" for each ByRef parameter.
// JSON: {"result": R, "out": {"name": V, ...}}, R null for a procedure.
std::string FormatOutcome(const std::string& name, const vbhost::CallOutcome& outcome, bool json);
// Text: the value. JSON: {"NAME": V}, named as the line that asked named it.
std::string FormatValue(const std::string& name, const vbhost::Value& value, bool json);
// A line that failed, for JSON: {"error": "message"}.
std::string FormatError(const std::string& message);
// What the speaker plays, as it starts. Text: "beep" for MessageBeep's tone, "note VOICE HERTZ
// MS", "sound FILE" for a wave. JSON: {"beep": 1}, {"sound": {"voice": 1, "note": HERTZ, "ms":
// MILLISECONDS}}, {"sound": "FILE"} ("" for one from memory).
std::string FormatSound(const win16::SoundedNote& note, bool json);
// An event of a form's control: "event Clock1_Alarm", or {"event": "Clock1_Alarm"}.
std::string FormatEvent(const std::string& procedure, bool json);
// A page or a port's output written: "printed FILE", or {"printed": "FILE"}.
std::string FormatPrinted(const std::string& file, bool json);

}  // namespace cli
