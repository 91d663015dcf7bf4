// The machine below Windows: the command line's arguments, the BIOS equipment list and floppy
// drives, the processor's speed, and MS-DOS called from a register record.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

INT16 ARGCNT();
HostString ARGVAR(INT16 n);

INT16 EQINFO(SEGPTR printers, SEGPTR serialPorts, SEGPTR floppyDrives);
INT16 FLOPPYTYPE(INT16 drive);
INT16 MHZ();

INT16 DOSINT(SEGPTR record);

}  // namespace vudazo
