// KERNEL's file functions over DOS handles (_lopen, _lread, ...): thin over interrupt 21h, the
// caller's buffer handed to DOS as it is. Errors are HFILE_ERROR (or 0xFFFF counts), as in
// Windows.
#pragma once
#include "win16/kernel/open_file.h"
#include "win16/types.h"

namespace win16 {

// The low byte of `mode` is DOS's access and sharing mode, as OpenFile's.
HFILE _lopen(SEGPTR fileName, INT16 mode);
// Makes the file (emptied when it exists) with the DOS attributes, open for reading and writing.
HFILE _lcreat(SEGPTR fileName, INT16 attributes);
UINT _lread(HFILE file, SEGPTR buffer, UINT count);
// A count of 0 ends the file at the file pointer.
UINT _lwrite(HFILE file, SEGPTR buffer, UINT count);
// `origin` 0, 1, 2: from the start, the pointer, the end. The new position, or -1.
LONG _llseek(HFILE file, LONG offset, INT16 origin);
HFILE _lclose(HFILE file);

}  // namespace win16
