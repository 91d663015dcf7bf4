// How the machine's sound device is set up.
#pragma once
#include "win16/types.h"

namespace win16 {

struct SoundConfiguration {
    INT16 voices = 1;  // the PC speaker has one
    // Another program holds the device for this many OpenSound attempts, each refused.
    int refusedOpenAttempts = 0;
    // MessageBeep sounds on the speaker (and so in the WAV file); off, it is only recorded.
    bool beepsSound = true;
};

}  // namespace win16
