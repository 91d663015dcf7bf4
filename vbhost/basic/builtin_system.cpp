// The program and its surroundings: Command$ Environ$ Shell AppActivate SendKeys Err Erl Error$
// Beep DoEvents Randomize MsgBox InputBox$ (and Command, Environ, Error and InputBox, Variants).
#include <vector>

#include "vbhost/basic/builtins.h"
#include "vbhost/basic/number_text.h"
#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/runtime.h"
#include "vbhost/basic/variant_values.h"
#include "vbhost/source_text.h"
#include "win16/dos/dos.h"
#include "win16/kernel/lstr.h"
#include "win16/kernel/system_info.h"
#include "win16/local_time.h"
#include "win16/memory/far_memory.h"

namespace vbhost::basic {

namespace {

using Arguments = std::span<Scalar>;

constexpr win16::WORD kCommandTail = 0x80;

Scalar Nothing() { return int16_t{0}; }

std::string TextOf(const Scalar& value) { return VariantToText(value); }

win16::WORD ProgramSegment() {
    win16::CpuRegisters registers;
    registers.ax = 0x6200;
    win16::DOS3Call(registers);
    return registers.bx;
}

// The command tail of the program's segment prefix, without its leading blanks.
Scalar Command(Runtime&, Arguments) {
    win16::SEGPTR tail = win16::MAKESEGPTR(ProgramSegment(), kCommandTail);
    win16::BYTE length = win16::FarReadByte(tail);
    auto bytes = win16::FarBytes(win16::FarAdvance(tail, 1), length);
    std::string text(bytes.begin(), bytes.end());
    size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The NAME=value strings of the program's environment.
std::vector<std::string> EnvironmentStrings() {
    std::vector<std::string> strings;
    for (win16::SEGPTR at = win16::GetDOSEnvironment();;) {
        std::string text = win16::TextAt(at);
        if (text.empty()) return strings;
        at = win16::FarAdvance(at, static_cast<win16::WORD>(text.size() + 1));
        strings.push_back(std::move(text));
    }
}

// Environ$("PATH"): the value of that name, any case; Environ$(2): the second string whole.
Scalar Environ(Runtime&, Arguments arguments) {
    const std::vector<std::string> strings = EnvironmentStrings();
    if (const auto* name = std::get_if<std::string>(&arguments[0])) {
        for (const std::string& variable : strings) {
            const size_t equals = variable.find('=');
            if (equals != std::string::npos && SameName(std::string_view(variable).substr(0, equals), *name))
                return variable.substr(equals + 1);
        }
        return std::string();
    }
    const int32_t number = VariantToLong(arguments[0]);
    if (number < 1) Raise(ErrorNumber::kIllegalFunctionCall);
    return static_cast<size_t>(number) <= strings.size() ? strings[static_cast<size_t>(number) - 1] : std::string();
}

// Other programs cannot be started or typed into from here.
Scalar Refused(Runtime&, Arguments) { Raise(ErrorNumber::kIllegalFunctionCall); }

Scalar Err(Runtime& runtime, Arguments) { return runtime.errorNumber; }
Scalar Erl(Runtime& runtime, Arguments) { return runtime.errorLine; }
Scalar ErrorOf(Runtime& runtime, Arguments arguments) {
    int32_t number = arguments.empty() ? runtime.errorNumber : std::get<int32_t>(arguments[0]);
    if (number < 0 || number > 32767) Raise(ErrorNumber::kIllegalFunctionCall);
    return ErrorText(number);
}

Scalar Beep(Runtime& runtime, Arguments) {
    runtime.surroundings.Beep();
    return Nothing();
}

Scalar DoEvents(Runtime& runtime, Arguments) {
    int16_t forms = runtime.surroundings.DoEvents();
    runtime.Poll();
    return forms;
}

// Randomize without a seed takes the Timer's.
Scalar Randomize(Runtime& runtime, Arguments arguments) {
    double seed = arguments.empty() ? static_cast<float>(static_cast<double>(win16::MillisecondsSinceLocalMidnight(
                                                             runtime.host.machine().time().Now())) /
                                                         1000.0)
                                    : std::get<double>(arguments[0]);
    runtime.random.Randomize(seed);
    return Nothing();
}

Scalar SendKeys(Runtime& runtime, Arguments arguments) {
    const bool wait = arguments.size() > 1 && std::get<int16_t>(arguments[1]) != 0;
    runtime.surroundings.SendKeys(TextOf(arguments[0]), wait);
    runtime.Poll();  // waiting, the keys' events ran
    return Nothing();
}

Scalar MessageBox(Runtime& runtime, Arguments arguments) {
    int16_t buttons = arguments.size() > 1 ? std::get<int16_t>(arguments[1]) : int16_t{0};
    std::string title = arguments.size() > 2 ? std::get<std::string>(arguments[2]) : std::string();
    int16_t answer = runtime.surroundings.MessageBox(TextOf(arguments[0]), buttons, title);
    runtime.Poll();  // the box's message loop may have run events
    return answer;
}

Scalar InputBox(Runtime& runtime, Arguments arguments) {
    auto text = [&](size_t index) { return arguments.size() > index ? TextOf(arguments[index]) : std::string(); };
    std::string answer = runtime.surroundings.InputBox(text(0), text(1), text(2)).value_or(std::string());
    runtime.Poll();
    return answer;
}

constexpr ValueKind I = ValueKind::Integer, L = ValueKind::Long, S = ValueKind::String, V = ValueKind::Variant,
                    None = ValueKind::None;

const Builtin kSystem[] = {
    {"Command", V, false, "", Command},
    {"Environ", V, false, "V", Environ},
    {"Error", V, false, "l", ErrorOf},
    {"InputBox", V, false, "Vvvii", InputBox},
    {"Command$", S, false, "", Command},
    {"Environ$", S, false, "V", Environ},
    {"Shell", I, false, "Ti", Refused, true},
    {"AppActivate", None, false, "T", Refused},
    {"SendKeys", None, false, "Ti", SendKeys},
    {"Err", I, false, "", Err},
    {"Erl", L, false, "", Erl},
    {"Error$", S, false, "l", ErrorOf},
    {"Beep", None, false, "", Beep},
    {"DoEvents", I, false, "", DoEvents, true},
    {"Randomize", None, false, "d", Randomize},
    {"MsgBox", I, false, "Vit", MessageBox, true},
    {"InputBox$", S, false, "Vvvii", InputBox},
};

}  // namespace

std::span<const Builtin> SystemBuiltins() { return kSystem; }

}  // namespace vbhost::basic
