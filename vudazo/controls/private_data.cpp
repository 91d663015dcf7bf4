#include "vudazo/controls/private_data.h"

#include "vudazo/frame/host_services.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

WORD Field(SEGPTR block, WORD offset) { return win16::FarReadWord(win16::FarAdvance(block, offset)); }
BYTE ByteField(SEGPTR block, WORD offset) { return win16::FarReadByte(win16::FarAdvance(block, offset)); }
void SetField(SEGPTR block, WORD offset, WORD value) { win16::FarWriteWord(win16::FarAdvance(block, offset), value); }

DWORD LongProperty(ControlHandle control, INT16 property) {
    win16::StackLocal value(4);
    HostGetProperty(control, property, value.address());
    return win16::FarReadDword(value.address());
}

}  // namespace vudazo
