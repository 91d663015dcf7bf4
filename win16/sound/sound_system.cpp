#include "win16/sound/sound_system.h"

namespace win16 {

Sound::Sound(Machine& machine) : machine_(machine) { (void)machine_; }
Sound::~Sound() = default;

}  // namespace win16
