// USER's serial-port functions, as programs call them: a port opened by its name ("COM1"),
// read and written without waiting, set up with a DCB, its errors and events asked for.
#pragma once
#include "win16/types.h"

namespace win16 {

// The port's id (0 for COM1), or an IE_ error: IE_HARDWARE for a port the machine has not.
INT16 OpenComm(SEGPTR deviceName, UINT inQueue, UINT outQueue);
INT16 CloseComm(INT16 id);
// What has come in, at most `size` bytes; the negative of that count when an error is pending.
INT16 ReadComm(INT16 id, SEGPTR buffer, INT16 size);
// What the transmit queue took, the negative of that when it could not take all.
INT16 WriteComm(INT16 id, SEGPTR buffer, INT16 size);
INT16 GetCommState(INT16 id, SEGPTR dcb);
INT16 SetCommState(SEGPTR dcb);
// 0, or -1 for a text that is no port's settings.
INT16 BuildCommDCB(SEGPTR definition, SEGPTR dcb);
// The errors since last asked, cleared; the COMSTAT (when `status` is not null) says what waits.
INT16 GetCommError(INT16 id, SEGPTR status);
INT16 TransmitCommChar(INT16 id, INT16 character);
INT16 UngetCommChar(INT16 id, INT16 character);
// `queue` 0: what waits to go out, 1: what has come in.
INT16 FlushComm(INT16 id, INT16 queue);
LONG EscapeCommFunction(INT16 id, INT16 function);
INT16 SetCommBreak(INT16 id);
INT16 ClearCommBreak(INT16 id);
// The far address of the port's event word, which the events of `mask` set as they happen.
SEGPTR SetCommEventMask(INT16 id, UINT mask);
// The events of `mask` that have happened, cleared.
UINT GetCommEventMask(INT16 id, INT16 mask);

}  // namespace win16
