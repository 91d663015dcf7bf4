// SpoolFile: a file already in the printer's own language, sent as it stands to the port the
// printer is on; it lands beside the printed pages as that port's file (lpt1-0001.prn).
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr INT16 SP_ERROR = -1;

// A job number above 0, or SP_ERROR when the file cannot be read or the port's file written.
INT16 SpoolFile(SEGPTR printer, SEGPTR port, SEGPTR job, SEGPTR file);

}  // namespace win16
