#include "vbx/mci/mm_device.h"

#include <charconv>

#include "vbapi/private_data.h"
#include "vbx/shared/control_window.h"
#include "win16/kernel/caller_stack.h"
#include "win16/kernel/lstr.h"
#include "win16/mmsystem/mci_errors.h"
#include "win16/mmsystem/mci_strings.h"
#include "win16/user/messages.h"
#include "win16/user/windows.h"

namespace vbx::mci {

namespace {

constexpr WORD kAnswerBytes = 128;
constexpr DWORD kUnsupportedFunction = 274;
constexpr DWORD kMissingParameter = 273;

enum Button { kPrev, kNext, kPlay, kPause, kBack, kStep, kStop, kRecord, kEject };

std::string Alias(win16::HWND window) { return "MMC" + std::to_string(window); }

bool Same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// MCI's error, and its answer when asked for one.
DWORD Send(const std::string& command, std::string* answer = nullptr, win16::HWND notifyTo = 0) {
    StackText text(command);
    win16::StackLocal reply(kAnswerBytes);
    const DWORD error =
        win16::mciSendString(text.address(), answer ? reply.address() : 0, answer ? kAnswerBytes : 0, notifyTo);
    if (answer != nullptr) {
        const auto characters = error == 0 ? win16::TerminatedText(reply.address()) : std::span<BYTE>{};
        answer->assign(characters.begin(), characters.end());
    }
    return error;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The flags of this command, which hold for it alone.
std::string Flags(const MmControlData& data, bool notify) {
    std::string flags;
    if (data.Wait != 0) flags += " wait";
    if (notify) flags += " notify";
    return flags;
}

DWORD Open(ControlHandle control, const MmControlData& data, win16::HWND window) {
    if (data.DeviceID != 0) Send("close " + Alias(window));
    WriteBlock(control, offsetof(MmControlData, DeviceID), INT16{0});
    const std::string file = TextOf(data.FileName);
    const std::string type = TextOf(data.DeviceType);
    std::string command = "open " + (file.empty() ? type : Quoted(file));
    if (!file.empty() && !type.empty()) command += " type " + type;
    command += " alias " + Alias(window);
    if (data.Shareable != 0) command += " shareable";
    std::string answer;
    const DWORD error = Send(command + Flags(data, data.Notify != 0), &answer, window);
    if (error != 0) return error;
    INT16 id = 0;
    std::from_chars(answer.data(), answer.data() + answer.size(), id);
    WriteBlock(control, offsetof(MmControlData, DeviceID), id);
    MmControlData opened = data;
    opened.DeviceID = id;
    SetTimeFormat(opened, window);
    return 0;
}

DWORD Play(ControlHandle control, const MmControlData& data, win16::HWND window) {
    std::string command = "play " + Alias(window);
    if (data.fromGiven != 0) command += " from " + std::to_string(data.From);
    if (data.toGiven != 0) command += " to " + std::to_string(data.To);
    const DWORD error = Send(command + Flags(data, false));
    if (error == 0 && data.Notify != 0) WriteBlock(control, offsetof(MmControlData, playingNotifies), INT16{1});
    return error;
}

// Prev and Next go to the start and the end; a device that was playing plays on from there.
DWORD SeekTo(const MmControlData& data, win16::HWND window, const std::string& where) {
    const bool playing = ModeOf(data, window) == kModePlaying;
    const DWORD error = Send("seek " + Alias(window) + " to " + where + Flags(data, data.Notify != 0), nullptr, window);
    if (error == 0 && playing) return Send("play " + Alias(window));
    return error;
}

DWORD Carry(ControlHandle control, const MmControlData& data, win16::HWND window, std::string_view command) {
    const std::string alias = Alias(window);
    const std::string flags = Flags(data, data.Notify != 0);
    if (Same(command, "Open")) return Open(control, data, window);
    if (Same(command, "Sound")) return Send("sound " + TextOf(data.FileName) + flags, nullptr, window);
    if (data.DeviceID == 0) return win16::MCIERR_INVALID_DEVICE_ID;
    if (Same(command, "Close")) {
        const DWORD error = Send("close " + alias + flags, nullptr, window);
        if (error == 0) WriteBlock(control, offsetof(MmControlData, DeviceID), INT16{0});
        return error;
    }
    if (Same(command, "Play")) return Play(control, data, window);
    if (Same(command, "Pause"))
        return Send((ModeOf(data, window) == kModePaused ? "resume " : "pause ") + alias + flags, nullptr, window);
    if (Same(command, "Stop")) return Send("stop " + alias + flags, nullptr, window);
    if (Same(command, "Prev")) return SeekTo(data, window, "start");
    if (Same(command, "Next")) return SeekTo(data, window, "end");
    if (Same(command, "Seek")) {
        if (data.toGiven == 0) return kMissingParameter;
        return Send("seek " + alias + " to " + std::to_string(data.To) + flags, nullptr, window);
    }
    // What the waveform audio device cannot do.
    return kUnsupportedFunction;
}

bool IsCommand(std::string_view command) {
    for (const char* known : {"Open", "Close", "Play", "Pause", "Stop", "Back", "Step", "Prev", "Next", "Seek",
                              "Record", "Eject", "Sound", "Save"})
        if (Same(command, known)) return true;
    return false;
}

}  // namespace

void SetTimeFormat(const MmControlData& data, win16::HWND window) {
    constexpr LONG kBytes = 8, kSamples = 9;
    const char* format = data.TimeFormat == kBytes ? "bytes" : data.TimeFormat == kSamples ? "samples" : "ms";
    if (data.DeviceID != 0) Send("set " + Alias(window) + " time format " + format);
}

WORD CarryOut(ControlHandle control, win16::HWND window, std::string_view command) {
    if (!IsCommand(command)) return kInvalidPropertyValue;
    const auto data = ReadBlock<MmControlData>(control);
    const DWORD error = Carry(control, data, window, command);
    WriteBlock(control, offsetof(MmControlData, Error), static_cast<LONG>(error));
    for (size_t field : {offsetof(MmControlData, Wait), offsetof(MmControlData, Notify),
                         offsetof(MmControlData, fromGiven), offsetof(MmControlData, toGiven)})
        WriteBlock(control, field, INT16{0});
    win16::InvalidateRect(window, 0, 0);
    return 0;
}

LONG ModeOf(const MmControlData& data, win16::HWND window) {
    std::string answer;
    if (data.DeviceID == 0 || Send("status " + Alias(window) + " mode", &answer) != 0) return kModeNotOpen;
    if (answer == "playing") return kModePlaying;
    if (answer == "paused") return kModePaused;
    if (answer == "recording") return kModeRecording;
    if (answer == "seeking") return kModeSeeking;
    if (answer == "open") return kModeReady;
    return kModeStopped;
}

LONG StatusNumber(const MmControlData& data, win16::HWND window, std::string_view item) {
    std::string text;
    if (data.DeviceID == 0 || Send("status " + Alias(window) + " " + std::string(item), &text) != 0) return 0;
    LONG number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool Capable(const MmControlData& data, win16::HWND window, std::string_view item) {
    if (data.DeviceID == 0) return false;
    std::string answer;
    return Send("capability " + Alias(window) + " " + std::string(item), &answer) == 0 && answer == "true";
}

std::string ErrorText(LONG error) { return std::string(win16::MciErrorText(static_cast<DWORD>(error))); }

std::string NotifyText(INT16 notifyValue) {
    switch (notifyValue) {
    case 1: return "Command completed successfully";
    case 2: return "Command superseded by another command";
    case 4: return "Command aborted by user";
    case 8: return "Command failed";
    default: return "";
    }
}

bool ButtonEnabled(const MmControlData& data, win16::HWND window, int button) {
    if (data.AutoEnable == 0) return data.buttonEnabled[button] != 0;
    const LONG mode = ModeOf(data, window);
    if (mode == kModeNotOpen) return false;
    const bool running = mode == kModePlaying || mode == kModeRecording;
    switch (button) {
    case kPrev:
    case kNext: return true;
    case kPlay: return !running && Capable(data, window, "can play");
    case kRecord: return !running && Capable(data, window, "can record");
    case kPause: return running || mode == kModePaused;
    case kStop: return running || mode == kModePaused;
    case kBack:
    case kStep: return Capable(data, window, "can step");
    case kEject: return Capable(data, window, "can eject");
    default: return false;
    }
}

}  // namespace vbx::mci
