// KERNEL's selector __0000H: real-mode memory from address 0, the BIOS data area at 400h.
#pragma once
#include "win16/types.h"

namespace win16 {

WORD Selector0000H();

}  // namespace win16
