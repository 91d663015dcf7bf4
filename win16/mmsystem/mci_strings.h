// MCI's command strings (mciSendString): open, play, stop, pause, resume, seek, close, status,
// set, capability, info, sound and sysinfo, for the waveform audio device over .WAV files. A
// command naming a file that no device has open opens one for itself ("play C:\DING.WAV"),
// which closes once the command is done. The machine has no other MCI device.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr UINT MM_MCINOTIFY = 0x03B9;
constexpr WPARAM MCI_NOTIFY_SUCCESSFUL = 0x0001;

// 0, or an MCI error; the answer goes into the buffer (none when it is null or of no length).
// With "notify", MM_MCINOTIFY goes to the callback window once the command is done, at once for
// all but play, whose notice none is given.
DWORD mciSendString(SEGPTR command, SEGPTR answer, UINT answerLength, HWND callback);
// The same, without an answer; a failure is shown in a message box. Whether it succeeded.
BOOL mciExecute(SEGPTR command);

}  // namespace win16
