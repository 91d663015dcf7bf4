// The machine's SOUND state.
#pragma once
#include "win16/types.h"

namespace win16 {

class Machine;

class Sound {
public:
    explicit Sound(Machine& machine);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

private:
    Machine& machine_;
};

}  // namespace win16
