// What the control procedures share: the fields of an instance's private data block, laid out as
// its class's struct and reached only through the far pointer that HostDerefControl gives (read
// whole with win16::FarReadRecord); and a property read through the host into a local with a far
// address.
#pragma once
#include <cstddef>

#include "vbapi/host_services.h"
#include "vbapi/types.h"
#include "win16/memory/far_memory.h"

namespace vbapi {

// The far address of the field at `offset` (an offsetof of the class's struct), for a Windows
// call that fills it in.
inline SEGPTR FieldAddress(SEGPTR block, size_t offset) { return win16::FarAdvance(block, static_cast<WORD>(offset)); }

// `value` has the type of the field at `offset`.
template <typename Value>
void WriteField(SEGPTR block, size_t offset, Value value) {
    win16::FarWriteRecord(FieldAddress(block, offset), value);
}

// The control's whole block, as its class's struct.
template <typename Data>
Data ReadBlock(ControlHandle control) {
    return win16::FarReadRecord<Data>(HostDerefControl(control));
}
template <typename Value>
void WriteBlock(ControlHandle control, size_t offset, Value value) {
    WriteField(HostDerefControl(control), offset, value);
}

// A 32-bit property, such as a colour, as HostGetProperty writes it.
DWORD LongProperty(ControlHandle control, INT16 property);

}  // namespace vbapi
