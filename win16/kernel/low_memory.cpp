#include "win16/kernel/low_memory.h"

#include "win16/machine.h"

namespace win16 {

WORD Selector0000H() { return Machine::Current().bios().lowMemorySelector(); }

}  // namespace win16
