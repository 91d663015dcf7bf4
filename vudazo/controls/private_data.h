// What the control procedures share: the fields of an instance's private data block, and a
// property read through the host into a local with a far address.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

WORD Field(SEGPTR block, WORD offset);
BYTE ByteField(SEGPTR block, WORD offset);
void SetField(SEGPTR block, WORD offset, WORD value);
// A 32-bit property, such as a colour, as HostGetProperty writes it.
DWORD LongProperty(ControlHandle control, INT16 property);

}  // namespace vudazo
