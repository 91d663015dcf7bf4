// MMSYSTEM's sndPlaySound, and what it tells of the machine's multimedia devices: one waveform
// output device, which the speaker plays, and nothing else.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr UINT SND_SYNC = 0x0000;
constexpr UINT SND_ASYNC = 0x0001;
constexpr UINT SND_NODEFAULT = 0x0002;
constexpr UINT SND_MEMORY = 0x0004;
constexpr UINT SND_LOOP = 0x0008;
constexpr UINT SND_NOSTOP = 0x0010;

// Plays a system sound that WIN.INI's [sounds] names, or else a .WAV file (with SND_MEMORY: the
// file's image at `sound`); a null `sound` stops the one playing. SND_SYNC returns when it has
// played, SND_ASYNC at once, and SND_LOOP with it plays it until the next call. A sound that is
// not found plays the system default instead unless SND_NODEFAULT says not to; either way the
// call answers 0 then, as it does with SND_NOSTOP while a sound plays.
BOOL sndPlaySound(SEGPTR sound, UINT flags);

UINT waveOutGetNumDevs();
UINT waveInGetNumDevs();
UINT midiOutGetNumDevs();
UINT midiInGetNumDevs();
UINT auxGetNumDevs();
UINT joyGetNumDevs();
// Version 1.01, in the high byte and the low byte.
WORD mmsystemGetVersion();
DWORD timeGetTime();

}  // namespace win16
