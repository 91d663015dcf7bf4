#include "vbapi/data_segment.h"

#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace vbapi {

SEGPTR GlobalAddress(WORD offset) { return win16::MAKESEGPTR(win16::Machine::Current().registers().ds, offset); }

WORD ReadGlobalWord(WORD offset) { return win16::FarReadWord(GlobalAddress(offset)); }
void WriteGlobalWord(WORD offset, WORD value) { win16::FarWriteWord(GlobalAddress(offset), value); }
DWORD ReadGlobalDword(WORD offset) { return win16::FarReadDword(GlobalAddress(offset)); }
void WriteGlobalDword(WORD offset, DWORD value) { win16::FarWriteDword(GlobalAddress(offset), value); }

}  // namespace vbapi
