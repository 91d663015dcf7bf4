// The device an MMControl works: its commands (Open, Close, Play, Pause, Stop, Back, Step, Prev,
// Next, Seek, Record, Eject, Sound, Save) said to MCI as command strings under an alias of the
// control's own, and what MCI answers of it. Wait, Notify, From and To hold for the next command
// only; a command's MCI error goes into Error.
#pragma once
#include <string>
#include <string_view>

#include "vbx/mci/mm_control_class.h"
#include "win16/types.h"

namespace vbx::mci {

// Mode's values.
constexpr LONG kModeNotOpen = 524;
constexpr LONG kModeStopped = 525;
constexpr LONG kModePlaying = 526;
constexpr LONG kModeRecording = 527;
constexpr LONG kModeSeeking = 528;
constexpr LONG kModePaused = 529;
constexpr LONG kModeReady = 530;

// The buttons' commands, by button.
inline constexpr const char* kButtonCommands[kButtonCount] = {"Prev", "Next", "Play",   "Pause", "Back",
                                                              "Step", "Stop", "Record", "Eject"};

// 0, or Visual Basic's error for a command that is none of the control's.
WORD CarryOut(ControlHandle control, win16::HWND window, std::string_view command);

LONG ModeOf(const MmControlData& data, win16::HWND window);
// TimeFormat's milliseconds (0), bytes (8) or samples (9), for the device open.
void SetTimeFormat(const MmControlData& data, win16::HWND window);
// A status item's number ("length", "position"), 0 when the device gives none.
LONG StatusNumber(const MmControlData& data, win16::HWND window, std::string_view item);
// A capability ("can play"), false when the device gives none.
bool Capable(const MmControlData& data, win16::HWND window, std::string_view item);
std::string ErrorText(LONG error);
std::string NotifyText(INT16 notifyValue);

// The buttons that take a click now: as AutoEnable decides from the mode and what the device
// can do, or as the program's xxxEnabled say.
bool ButtonEnabled(const MmControlData& data, win16::HWND window, int button);

}  // namespace vbx::mci
